/*
 * Plays a list of sprite pointers on a SpriteRenderer according to elapsed time. Resolve finds the
 * renderer and fills the list once per object; Awake, Restart and Step all go through it, so an
 * instance whose fields are set late catches up on its next call. Step adds up time and turns it
 * into an index, and Show touches the renderer only when that index changes.
 */
#include "presentation/SpriteFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace {

const engine::Sprite* FindByName(const std::vector<engine::Sprite>& sheet, const std::string& name) {
  for (const engine::Sprite& s : sheet)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace

void SpriteFrames::Awake() { Resolve(); }

void SpriteFrames::OnEnable() { Restart(); }

bool SpriteFrames::Resolve() {
  // A copy carries its source's state: it resolves once for its own object.
  if (resolvedFor == gameObject()) return usable;
  // Nothing named yet (made in code, fields still to come): try again on the next call.
  if (frameNames.empty() && framePrefix.empty() && frames.empty()) return false;
  // Set before the search, so a failed one is logged once and not repeated every frame; usable
  // then stays false for this object.
  resolvedFor = gameObject();
  usable = false;
  renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Debug::LogError("SpriteFrames on \"" + gameObject()->name + "\" has no SpriteRenderer next to it");
    return false;
  }
  if (!frames.empty()) return usable = true;  // a copy shares its source's pictures
  const std::vector<engine::Sprite>* sheet = engine::AssetPacks::LoadSpriteSheet(spritePack, spriteSheet);
  if (!sheet) {
    engine::Debug::LogError("SpriteFrames: no sheet \"" + spriteSheet + "\" in pack \"" + spritePack + "\"");
    return false;
  }
  for (const std::string& name : frameNames) {
    if (const engine::Sprite* s = FindByName(*sheet, name)) frames.push_back(s);
    else engine::Debug::LogError("SpriteFrames: no picture \"" + name + "\" in sheet \"" + spriteSheet + "\"");
  }
  // The list's size is also the next number to look for, so the first gap ends the run: with 0, 1
  // and 3 in the sheet, two pictures are taken.
  if (frameNames.empty() && !framePrefix.empty())
    while (const engine::Sprite* s = FindByName(*sheet, framePrefix + std::to_string(frames.size()))) frames.push_back(s);
  if (frames.empty()) {
    engine::Debug::LogError("SpriteFrames: no pictures for \"" + framePrefix + "\" in sheet \"" + spriteSheet + "\"");
    return false;
  }
  if (worldSize > 0) {
    const engine::Sprite& first = *frames.front();
    float unit = first.pixelsPerUnit > 0 ? first.pixelsPerUnit : 100;
    float side = std::max(first.rect.width, first.rect.height) / unit;
    // Only the first picture is measured: 200 × 100 pixels at 100 per unit is 2 units long, so a
    // worldSize of 3 sets the scale to 1.5.
    if (side > 0) transform().localScale = engine::Vector3::one() * (worldSize / side);
  }
  return usable = true;
}

void SpriteFrames::Restart() {
  elapsed = 0;
  finished = false;
  // No picture has index -1, so Show(0) gets past its early return and writes the renderer again.
  frameIndex = -1;
  if (Resolve()) Show(0);
}

void SpriteFrames::Show(int index) {
  if (index == frameIndex) return;
  frameIndex = index;
  if (renderer) renderer->sprite = index < 0 ? nullptr : frames[static_cast<size_t>(index)];
}

void SpriteFrames::Step(float deltaTime) {
  if (finished || !Resolve()) return;
  elapsed += deltaTime;
  const int count = static_cast<int>(frames.size());
  // At 12 pictures per second, 0.3 s gives floor(3.6) = 3; a rate of 0 or less holds picture 0.
  int index = framesPerSecond > 0 ? static_cast<int>(std::floor(elapsed * framesPerSecond)) : 0;
  if (isLoop) {
    // count is above 0 here, because Resolve returns true only with at least one picture.
    index %= count;
  } else if (index >= count) {
    finished = true;
    index = hideAtEnd ? -1 : count - 1;
  }
  Show(index);
}
