#include "presentation/SoundItem.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "presentation/SoundManager.h"

void SoundItem::Awake() { audio = gameObject()->GetComponent<engine::AudioSource>(); }

void SoundItem::OnEnable() {
  if (!audio) audio = gameObject()->GetComponent<engine::AudioSource>();
  if (SoundManager* manager = SoundManager::I()) manager->PlayFX(SoundIndex, audio);
}

void SoundItem::OnDisable() {
  // An effect going back to its pool falls silent; its place in the slot frees next frame.
  if (audio) audio->SetEnabled(false);
}
