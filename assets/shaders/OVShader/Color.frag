// A picture tinted by the material's colour, whose alpha fades it.
vec4 Shade() { return Sample(v_uv) * v_color; }
