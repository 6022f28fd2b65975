// The texture holds each letter's distance field; the parameter fattens the letter by that many ems.
uniform float _EmsPerValue;
uniform float _EmsPerPage;

vec4 Shade() {
  float emsInside = (textureLod(u_texture, v_uv, 0.0).r - 0.5) * _EmsPerValue + v_parameter;
  float emsPerPixel = length(vec4(dFdx(v_uv), dFdy(v_uv))) * 0.7071 * _EmsPerPage;
  return v_color * clamp(emsInside / emsPerPixel + 0.5, 0.0, 1.0);
}
