// Ripples of light over the colour, about one to each unit of the texture coordinates. The first two floats bend them,
// and the third moves them on.
uniform float _CustomTime;
uniform float _CustomTime2;
uniform float _CustomTime3;

const float TURN = 6.2831853;
const float BRIGHTNESS = 0.3;

vec4 Shade() {
  vec2 at = v_uv * TURN;
  float across = sin(at.x + _CustomTime * TURN + sin(at.y * 0.7));
  float ripple = sin(at.y * 2.0 + across * (0.9 + 0.5 * _CustomTime2) + _CustomTime3 * TURN);
  float light = smoothstep(0.8, 0.9, ripple * (0.8 + 0.2 * across));
  return mix(v_color, v_color.aaaa, light * BRIGHTNESS);
}
