#version 330 core
// Text vertex shader: glyph corners arrive in back-buffer pixels (y down) and are mapped
// straight to clip space at depth 0, in front of everything the scene drew.

layout(std140) uniform TextBuffer {
  vec4 PixelToClip;  // xy: scale, zw: offset
};

layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 TexCoord;
layout(location = 2) in vec4 Color;

out vec4 GlyphColor;
out vec2 GlyphUv;

void main() {
  // Depth 0 after the engine's 0..1 depth convention (z' = 2z - w in OpenGL).
  gl_Position = vec4(Position * PixelToClip.xy + PixelToClip.zw, -1.0, 1.0);
  GlyphColor = Color;
  GlyphUv = TexCoord;
}
