#version 330 core
// Text pixel shader: the glyph atlas is white with coverage as alpha; the vertex colour
// tints it.

uniform sampler2D Texture0;

in vec4 GlyphColor;
in vec2 GlyphUv;

out vec4 FragColor;

void main() {
  FragColor = GlyphColor * texture(Texture0, GlyphUv);
}
