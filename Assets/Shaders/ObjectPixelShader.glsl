#version 330 core
// Sprite pixel shader: the frame's texel faded by the material's Alpha. The artwork is
// drawn as painted, so the light block and the lighting terms of the material are
// uploaded but not applied.

struct Light {
  vec4 Position;
  vec4 Direction;
  vec4 Color;
  float SpotAngle;
  float ConstantAttenuation;
  float LinearAttenuation;
  float QuadraticAttenuation;
  int LightType;
  int Enabled;
  int Padding0;
  int Padding1;
};

layout(std140) uniform MaterialBuffer {
  vec4 Emissive;
  vec4 Ambient;
  vec4 Diffuse;
  vec4 Specular;
  float SpecularPower;
  int UseTexture;
  int Unlit;
  float Alpha;
};

layout(std140) uniform LightBuffer {
  vec4 EyePosition;
  vec4 GlobalAmbient;
  Light Lights[8];
};

uniform sampler2D Texture0;

in vec2 FrameUv;
in vec3 WorldNormal;

out vec4 FragColor;

void main() {
  vec4 color = UseTexture != 0 ? texture(Texture0, FrameUv) : Diffuse;
  color.a *= Alpha;
  // Fully transparent texels leave nothing behind, not even depth, so the particles and
  // text drawn after the sprites still show through a sprite's empty corners.
  if (color.a < 0.5 / 255.0) discard;
  FragColor = color;
}
