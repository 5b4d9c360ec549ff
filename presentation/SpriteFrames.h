#pragma once
// Plays a numbered run of pictures from a sprite sheet on the object's SpriteRenderer over
// an effect's life: an explosion's frames, a hit's sparks, a flash. The owning effect steps
// it in its per-frame update; it restarts each time the effect is switched on again.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}

class SpriteFrames : public engine::ComponentT<SpriteFrames> {
 public:
  // Advances the clock by deltaTime and shows the picture for the new time.
  void Step(float deltaTime);
  // Back to the first picture.
  void Restart();
  // Finds the pictures and the renderer of this instance (a copy may carry its source's);
  // done on its creation, or earlier for an instance made ahead of its first use.
  bool Resolve();

  int FrameIndex() const { return frameIndex; }  // -1 once a one-shot run has ended
  size_t FrameCount() const { return frames.size(); }
  bool Finished() const { return finished; }

  std::string spritePack = "effects";
  std::string spriteSheet = "Effects";
  std::string framePrefix;               // pictures framePrefix + "0", "1", ... while they exist
  std::vector<std::string> frameNames;   // or exactly these pictures, in order
  float framesPerSecond = 12;
  bool isLoop = false;
  bool hideAtEnd = true;  // a one-shot run leaves nothing behind; else it holds its last picture
  float worldSize = 0;    // the pictures' longer side in world units; 0 keeps the sheet's size

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Show(int index);

  std::vector<const engine::Sprite*> frames;
  engine::SpriteRenderer* renderer = nullptr;
  float elapsed = 0;
  int frameIndex = -1;
  bool finished = false;
  const engine::GameObject* resolvedFor = nullptr;
  bool usable = false;
};
