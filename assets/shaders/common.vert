// Vertices arrive already projected, so that one draw call can hold any number of objects.
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_texture;
layout(location = 2) in vec4 a_color;

uniform int u_firstMipLevel;

out vec2 v_uv;
flat out float v_mipLevel;
flat out float v_parameter;
out vec4 v_color;

void main() {
  gl_Position = a_position;
  v_uv = a_texture.xy;
  v_mipLevel = a_texture.z - float(u_firstMipLevel);
  v_parameter = a_texture.w;
  v_color = a_color;
}
