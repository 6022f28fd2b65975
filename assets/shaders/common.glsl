// Stands before every .frag file, which defines Shade. All colours have premultiplied alpha.
precision highp float;

in vec2 v_uv;
flat in float v_mipLevel;
flat in float v_parameter;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;

vec4 Sample(vec2 uv) { return textureLod(u_texture, uv, v_mipLevel); }

vec4 Shade();

void main() {
  o_color = Shade();
#ifdef MASK
  if (o_color.a < 0.5) discard;
#endif
}
