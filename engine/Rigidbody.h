#pragma once
// A simple rigid body: velocity and spin, gravity and drag, integrated once per frame.
// Only what the turning turret head and floating numbers need; there are no collisions.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

class Rigidbody : public ComponentT<Rigidbody> {
 public:
  Rigidbody() { wantsUpdate = true; }

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity;
  Vector3 angularVelocity;  // radians per second about each world axis

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  static constexpr float kGravity = -9.81f;

 protected:
  void Update() override;

 private:
  // Forces and torques gathered since the last step, applied over its duration.
  Vector3 pendingForce;
  Vector3 pendingTorque;
};

}  // namespace engine
