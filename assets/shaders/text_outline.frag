#version 300 es
// Outlined text, on glyph quads that were enlarged by the outline's width. The first pass draws
// all outlines and the second all letters, so that no outline covers the letter before it.
precision highp float;

uniform sampler2D u_Texture;
uniform int u_Pass;
uniform float u_PixelsPerUnit;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;

in vec4 v_Color;
in vec3 v_UvAndBleach;
// The glyph's own rectangle in texels: its minimum in xy and its maximum in zw.
in vec4 v_Channels;
out vec4 o_Color;

// As in font.cpp, which also says what a glyph's texel holds.
const float kNearnessPerTexel = 8.0;

void main() {
  vec2 size = vec2(textureSize(u_Texture, 0));
  vec2 uv = v_UvAndBleach.xy;
  float texelsPerPixel = length(dFdx(uv) * size);

  // Beyond the margin around its rectangle lie other glyphs.
  float margin = texture(u_Texture, v_Channels.xy / size).g * 255.0;
  float room = margin - 1.5;
  vec4 texel = texture(u_Texture, clamp(uv * size, v_Channels.xy - room, v_Channels.zw + room) / size);

  float away = (1.0 - texel.r) * 255.0 / kNearnessPerTexel;
  float width = min(_OutlineWidth * u_PixelsPerUnit * texelsPerPixel, margin - 1.0 - 0.5 * texelsPerPixel);
  float outline = clamp((width - away) / texelsPerPixel + 0.5, 0.0, 1.0);
  // Fading text must not show its outline through its letters.
  outline *= _OutlineColor.a * v_Color.a * (1.0 - texel.a) / max(1.0 - texel.a * v_Color.a, 0.001);

  o_Color = u_Pass == 0 ? vec4(_OutlineColor.rgb, 1.0) * outline : v_Color * texel.a;
}
