#version 300 es
precision highp float;

uniform sampler2D u_Texture;

in vec4 v_Color;
in vec3 v_UvAndBleach;
// The pixels from here to each of the four sides that are to be smoothed.
in vec4 v_Channels;
out vec4 o_Color;

void main() {
  vec4 inside = clamp(v_Channels, 0.0, 1.0);
  float coverage = (inside.x + inside.y - 1.0) * (inside.z + inside.w - 1.0);
  vec4 texel = texture(u_Texture, v_UvAndBleach.xy);
  o_Color = v_Color * coverage * vec4(mix(texel.rgb, texel.aaa, v_UvAndBleach.z), texel.a);
}
