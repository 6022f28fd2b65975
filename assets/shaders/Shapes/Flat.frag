vec4 Shade() { return v_color; }
