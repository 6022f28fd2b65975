// A picture with the vertices' colour laid over it in the same pass, as a translucent shape drawn over it would be,
// as far as the picture covers: drawn over what lies beneath, the colour is laid over both.
vec4 Shade() {
  vec4 picture = Sample(v_uv);
  return picture * (1.0 - v_color.a) + v_color * picture.a;
}
