#version 300 es
// Vertices arrive in screen pixels and texels; colours are premultiplied.

// From pixels to clip space in xy, and from texels to texture coordinates in zw.
uniform vec4 u_Scales;

layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec3 a_UvAndBleach;
// A material's extra channels, or else the vertex's clearance.
layout(location = 3) in vec4 a_Channels;

out vec4 v_Color;
out vec3 v_UvAndBleach;
out vec4 v_Channels;

void main() {
  gl_Position = vec4(a_Position * u_Scales.xy - 1.0, 0.0, 1.0);
  v_Color = a_Color;
  v_UvAndBleach = a_UvAndBleach * vec3(u_Scales.zw, 1.0);
  v_Channels = a_Channels;
}
