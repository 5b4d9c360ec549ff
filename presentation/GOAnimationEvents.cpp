// The timed side events of a key-frame animation.
#include <memory>

#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "presentation/GOAnimation.h"
#include "presentation/TimedDestroy.h"

void GOAnimation::SoundEvent::Call() {
  // Without a length nothing would ever take the object away again.
  float seconds = audio.Length();
  if (seconds <= 0) return;
  auto source = std::make_unique<engine::AudioSource>();
  source->clipPack = audio.pack;
  source->clip = audio.name;
  source->clipLength = seconds;
  source->loop = false;
  source->playOnAwake = true;  // plays as soon as it joins the scene
  engine::GameObject* go = engine::GameObject::Create("Audio: " + audio.name);
  go->AddComponent(std::move(source));
  TimedDestroy::After(go, seconds);
}

void GOAnimation::ParticleEvent::Call() {
  const engine::GameObject* original = particle.get();
  if (!original) {
    engine::Debug::LogError("GOAnimation.ParticleEvent particle null");
    return;
  }
  engine::GameObject* copy = engine::Runtime::Get().Instantiate(*original);
  copy->transform().localPosition = spawnPos;
  for (engine::Transform* child : copy->transform().Children()) child->localScale = {scale, scale, scale};
  TimedDestroy::After(copy, lifeTime);
}

void GOAnimation::CallbackEvent::Call() {
  if (onCallback && parent) onCallback(*parent, msg);
}
