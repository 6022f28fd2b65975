// A picture with the vertices' colour laid over it in the same pass, as a translucent shape drawn over it would be.
vec4 Shade() { return Sample(v_uv) * (1.0 - v_color.a) + v_color; }
