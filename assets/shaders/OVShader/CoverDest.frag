// The material's colour alone, whatever the texture holds.
vec4 Shade() { return v_color; }
