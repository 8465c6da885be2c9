#version 330 core
// Particle vertex shader: particle corners arrive already in view space, so only the
// projection is applied (engine matrix order: M * v here is the engine's v * M).

layout(std140) uniform FrameBuffer {
  mat4 Projection;
};

layout(location = 0) in vec3 Position;
layout(location = 1) in vec4 Color;
layout(location = 2) in vec2 TexCoord;

out vec4 ParticleColor;
out vec2 ParticleUv;

void main() {
  vec4 clip = Projection * vec4(Position, 1.0);
  clip.z = 2.0 * clip.z - clip.w;
  gl_Position = clip;
  ParticleColor = Color;
  ParticleUv = TexCoord;
}
