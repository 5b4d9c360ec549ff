#pragma once
// A floating number (damage, healing, "Miss"): pushed off by its physics body, turning to
// the camera and fading out, then gone.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class TextMesh;
class Rigidbody;
}  // namespace engine

class NumberParticle : public engine::ComponentT<NumberParticle> {
 public:
  NumberParticle() { wantsUpdate = true; }

  // Shows number ("+" before a gain) in the colour of its type, and sets it going.
  void InitNumber(int number, int type);
  void InitMiss();

  engine::GameObject* Target = nullptr;  // what it turns to (the main camera)
  float Speed = 5;                       // turning rate
  bool JustOnStart = false;              // turn only when started
  engine::Vector3 DefaultForce{0, 0.5f, 0};
  float DefaultForceScatter = 0.5f;
  float Alpha = 1;
  float FadeSpeed = 1;

  engine::TextMesh* Label() const { return label; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Start(const char* text, engine::Color color);
  engine::TextMesh* label = nullptr;
  engine::Rigidbody* body = nullptr;
};
