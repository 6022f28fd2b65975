// A brush stamp, tinted by the material.
vec4 Shade() { return Sample(v_uv) * v_color; }
