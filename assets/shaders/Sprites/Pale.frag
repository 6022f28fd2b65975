// Takes only a hint of the colour that it is given.
vec4 Shade() { return Sample(v_uv) * mix(vec4(v_color.a), v_color, 0.12); }
