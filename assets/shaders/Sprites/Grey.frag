// 0 is full colour, 1 is grey.
uniform float _EffectAmount;

vec4 Shade() {
  vec4 color = Sample(v_uv);
  vec3 grey = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
  return vec4(mix(color.rgb, grey, _EffectAmount), color.a) * v_color;
}
