// Keeps what lies inside the unit circle of the texture coordinates, fading over the last pixel.
vec4 Shade() {
  vec2 slope = 2.0 * vec2(dot(v_uv, dFdx(v_uv)), dot(v_uv, dFdy(v_uv)));
  float pixelsInside = (1.0 - dot(v_uv, v_uv)) * inversesqrt(dot(slope, slope) + 1e-12);
  return v_color * clamp(pixelsInside, 0.0, 1.0);
}
