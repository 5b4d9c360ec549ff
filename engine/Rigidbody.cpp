/*
 * Gathers pushes between frames and integrates them in Update. Force and Acceleration wait in the
 * pending sums to be scaled by the frame time, while Impulse and VelocityChange alter the
 * velocities at once; Force and Impulse are also divided by mass. The transform moves with the
 * velocities left after gravity and drag.
 */
#include "engine/Rigidbody.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  float m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force: pendingForce += force / m; break;
    case ForceMode::Acceleration: pendingForce += force; break;
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  float m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force: pendingTorque += torque / m; break;
    case ForceMode::Acceleration: pendingTorque += torque; break;
    case ForceMode::Impulse: angularVelocity += torque / m; break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
  }
}

void Rigidbody::Update() {
  float dt = Time::deltaTime();
  if (isKinematic || dt <= 0) {
    // Dropped rather than kept, so forces gathered while kinematic or paused do not burst out
    // later.
    pendingForce = pendingTorque = Vector3{};
    return;
  }
  velocity += pendingForce * dt;
  angularVelocity += pendingTorque * dt;
  pendingForce = pendingTorque = Vector3{};
  if (useGravity) velocity.y += kGravity * dt;
  // Drag as a per-second damping that cannot reverse the motion on a long frame.
  auto damp = [dt](float d) { return d > 0 ? 1.0f / (1.0f + d * dt) : 1.0f; };
  // With drag 2 and a 0.5 s frame the factor is 1 / (1 + 1) = 0.5.
  velocity = velocity * damp(drag);
  angularVelocity = angularVelocity * damp(angularDrag);

  Transform& t = transform();
  t.SetPosition(t.position() + velocity * dt);
  float spin = angularVelocity.Magnitude();
  // Multiplying on the left turns about world axes; the threshold skips a spin too small to give a
  // usable axis.
  if (spin > 1e-6f) t.SetRotation(Quaternion::AngleAxis(spin * dt * kRad2Deg, angularVelocity) * t.rotation());
}

}  // namespace engine
