#version 330 core
// Sprite vertex shader: places the unit quad with its object matrices and picks the
// texture rectangle of the frame to show from the sheet grid.
//
// Matrices arrive as the engine stores them (row vectors, rows in memory order), which
// GLSL reads transposed, so M * v here is the engine's v * M.

layout(std140) uniform ObjectBuffer {
  mat4 World;
  mat4 InverseTransposeWorld;
  mat4 WorldViewProjection;
};

layout(std140) uniform AnimationBuffer {
  int FrameIndex;
  // Frame columns and rows of the sprite sheet; frames count row by row from the top-left.
  int SheetColumns;
  int SheetRows;
  int Unused;
};

layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec2 TexCoord;

out vec2 FrameUv;
out vec3 WorldNormal;

void main() {
  vec4 clip = WorldViewProjection * vec4(Position, 1.0);
  // The engine's depth runs 0..w; OpenGL's clip space runs -w..w.
  clip.z = 2.0 * clip.z - clip.w;
  gl_Position = clip;

  int columns = max(SheetColumns, 1);
  int rows = max(SheetRows, 1);
  int frame = max(FrameIndex, 0);
  vec2 cell = vec2(float(frame % columns), float((frame / columns) % rows));
  FrameUv = (cell + TexCoord) / vec2(float(columns), float(rows));
  WorldNormal = (InverseTransposeWorld * vec4(Normal, 0.0)).xyz;
}
