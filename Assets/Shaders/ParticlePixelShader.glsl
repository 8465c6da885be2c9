#version 330 core
// Particle pixel shader: the vertex colour times the "particles" texture at the
// particle's own rectangle.

uniform sampler2D Texture0;

in vec4 ParticleColor;
in vec2 ParticleUv;

out vec4 FragColor;

void main() {
  FragColor = ParticleColor * texture(Texture0, ParticleUv);
}
