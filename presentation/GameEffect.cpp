/*
 * Carries one effect instance from creation to release. Init records its local placement, MyUpdate
 * ages it and moves it after its target, and DeleteEffect either destroys it or hands it to the
 * manager under its key. OnDisable writes the recorded placement back, so Init has to come first.
 */
#include "presentation/GameEffect.h"

#include "presentation/AnimationOwner.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "presentation/SpriteFrames.h"

void GameEffect::Follow(engine::Transform* target) { follow = target ? target->gameObject() : nullptr; }

engine::Transform* GameEffect::FollowTarget() const {
  engine::GameObject* o = follow.get();
  return o ? &o->transform() : nullptr;
}

void GameEffect::Init(const std::string& key_, AnimationOwner* owner_) {
  key = key_;
  owner = owner_;
  // A reused instance must not keep following whatever it followed last time.
  follow = nullptr;
  // Recorded before the switch-off below, because OnDisable restores from these two fields.
  localRotation = transform().localRotation;
  localPosition = transform().localPosition;
  gameObject()->SetActive(false);
}

void GameEffect::OnDisable() {
  currentTime = 0;
  transform().localRotation = localRotation;
  transform().localPosition = localPosition;
}

void GameEffect::MyUpdate() {
  engine::Transform* target = FollowTarget();
  engine::Transform& tf = transform();
  if (IsKeepEffect) {
    if (!target) return;
    // The offset is added in world axes, not turned with the target: offset (0, 1, 0) and target
    // (2, 0, 0) give (2, 1, 0) whichever way it faces.
    tf.SetPosition(localPosition + target->position());
  } else {
    // Zero also skips the following below, not just the ageing.
    if (LifeTime == 0) return;
    currentTime += engine::Time::deltaTime();
    if (currentTime >= LifeTime) {
      DeleteEffect();
      return;
    }
    if (!target) return;
    tf.SetPosition(target->position());
  }
  tf.SetRotation(localRotation * target->rotation());
}

void GameEffect::DeleteEffect() {
  if (IsDelete) {
    EffectManager::Instance()->Forget(this);
    engine::Destroy(gameObject());
    return;
  }
  EffectManager::Instance()->DisableEffect(key, gameObject());
}

void GameEffect::PrepareLooks() {
  if (looksFor == gameObject()) return;
  looksFor = gameObject();
  looks.clear();
  gameObject()->GetComponentsInChildren(looks, true);
  for (SpriteFrames* look : looks) look->Resolve();
}

void GameEffect::StepLooks(float deltaTime) {
  PrepareLooks();
  for (SpriteFrames* look : looks)
    if (look->gameObject()->activeInHierarchy() && look->enabled()) look->Step(deltaTime);
}
