#version 300 es
precision highp float;

uniform sampler2D u_Texture;

in vec4 v_Color;
in vec3 v_UvAndBleach;
out vec4 o_Color;

void main() {
  vec4 texel = texture(u_Texture, v_UvAndBleach.xy);
  o_Color = v_Color * vec4(mix(texel.rgb, texel.aaa, v_UvAndBleach.z), texel.a);
}
