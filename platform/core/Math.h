#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Left-handed, y up, z forward, x right. A positive angle about y turns +z toward +x.
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

// Euler angles in degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);
// The inverse of fromEuler, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
// The y Euler angle in [0, 360).
float yawOf(Quat rotation);
// Turns +z toward `forward`, keeping `up` as up as far as possible. A zero direction gives identity.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);
// The signed difference b - a in (-180, 180].
float deltaAngle(float a, float b);

Vec3 lerp(Vec3 a, Vec3 b, float t);

}  // namespace engine
