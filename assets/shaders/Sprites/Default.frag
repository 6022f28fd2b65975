vec4 Shade() { return Sample(v_uv) * v_color; }
