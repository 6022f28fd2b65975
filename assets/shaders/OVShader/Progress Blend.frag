// Turns the picture into a shape of the material's colour as _Progress goes from 0 to 1. Tweens overshoot, so it is
// held within that range.
uniform float _Progress;

vec4 Shade() {
  vec4 picture = Sample(v_uv);
  return mix(picture, v_color * picture.a, clamp(_Progress, 0.0, 1.0));
}
