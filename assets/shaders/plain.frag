#version 300 es
precision highp float;

in vec4 v_Color;
// The pixels from here to each of the four sides that are to be smoothed.
in vec4 v_Channels;
out vec4 o_Color;

void main() {
  vec4 inside = clamp(v_Channels, 0.0, 1.0);
  float coverage = (inside.x + inside.y - 1.0) * (inside.z + inside.w - 1.0);
  o_Color = v_Color * coverage;
}
