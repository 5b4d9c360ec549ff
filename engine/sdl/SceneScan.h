#pragma once
// What the backend draws and plays this frame: the cameras, sprites, box models, lines, world
// texts, particles and audio sources of active objects whose components are enabled, each in
// the order they were made. Read from each kind's live list, so that objects which draw
// nothing (most of a crowd's) cost nothing here; the lists keep their memory from frame to
// frame.
#include <vector>

namespace engine {

class AudioSource;
class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

class SceneScan {
 public:
  std::vector<Camera*> cameras;
  std::vector<SpriteRenderer*> sprites;
  std::vector<MeshRenderer*> meshes;
  std::vector<LineRenderer*> lines;
  std::vector<TextMesh*> texts;
  std::vector<ParticleSystem*> particles;
  std::vector<AudioSource*> audio;

  void Collect();
  // The camera that draws the world: the enabled one with the lowest depth, or none.
  Camera* MainCamera() const;
};

}  // namespace engine
