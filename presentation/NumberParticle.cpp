/*
 * Launches a floating label and fades it out frame by frame. InitNumber and InitMiss pick text and
 * colour for Start, which finds the camera, fills the label and gives the body a single impulse.
 * Update then turns the object and shrinks Alpha, the opacity both steps share, until it destroys
 * the object.
 */
#include "presentation/NumberParticle.h"

#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Runtime.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"

void NumberParticle::Awake() {
  if (engine::Transform* child = transform().Find("NumberLabel")) label = child->gameObject()->GetComponent<engine::TextMesh>();
  body = gameObject()->GetComponent<engine::Rigidbody>();
  // The number is pushed off by its body; one is added when the template has none.
  if (!body) {
    body = gameObject()->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
  }
}

void NumberParticle::InitNumber(int number, int type) {
  std::string text = std::to_string(number);
  // A loss already has its minus sign from to_string. Zero gets no sign and takes the loss
  // colours, since only number > 0 counts as a gain.
  if (number > 0) text.insert(text.begin(), '+');
  engine::Color color = number > 0 ? (type == 0 ? engine::Color{0, 1, 0, 1} : engine::Color{0, 0, 1, 1})
                                   : (type == 0 ? engine::Color{1, 0, 0, 1} : engine::Color{0.9f, 0, 0.9f, 1});
  Start(text.c_str(), color);
}

void NumberParticle::InitMiss() { Start("Miss", {1, 0, 0, 1}); }

void NumberParticle::Start(const char* text, engine::Color color) {
  if (!body) Awake();  // made and started before its first frame
  Target = engine::Runtime::Get().Find("MainCamera");
  engine::Transform& tf = transform();
  if (Target) tf.SetRotation(engine::Quaternion::LookRotation(Target->transform().position() - tf.position()));
  if (label) {
    label->text = text;
    label->color = color;
    label->color.a = Alpha;
  }
  float s = DefaultForceScatter;
  engine::Vector3 scatter{engine::Random::Range(-s, s), engine::Random::Range(-s, s), engine::Random::Range(-s, s)};
  body->AddForce(DefaultForce + scatter, engine::ForceMode::Impulse);
}

void NumberParticle::Update() {
  if (!Target) return;
  float dt = engine::Time::deltaTime();
  engine::Transform& tf = transform();
  if (!JustOnStart) {
    engine::Quaternion facing = engine::Quaternion::LookRotation(Target->transform().position() - tf.position());
    tf.SetRotation(engine::Quaternion::Slerp(tf.rotation(), facing, Speed * dt));
  }
  float f = FadeSpeed * dt;
  // With FadeSpeed 1, a two-second frame would give f = 2 and push Alpha below zero; the clamp
  // stops it at exactly 0.
  f = f < 0 ? 0 : (f > 1 ? 1 : f);
  // Each frame removes a share of what is left: at f = 0.1 Alpha goes 1, 0.9, 0.81. It only creeps
  // towards zero, hence the cut-off at 0.005 below.
  Alpha = Alpha + (0 - Alpha) * f;
  if (label) label->color.a = Alpha;
  if (Alpha < 0.005f) engine::Destroy(gameObject());
}
