// Slides a repeating picture sideways: for a mesh, a line, or a sprite that has a size.
uniform float _OffsetX;

vec4 Shade() { return Sample(v_uv + vec2(fract(_OffsetX), 0.0)) * v_color; }
