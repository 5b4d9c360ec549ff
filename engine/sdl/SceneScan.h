#pragma once
// One walk over the running scene per frame that gathers what the backend draws and plays:
// the cameras, sprites, box models, lines, world texts, particles and audio sources of active
// objects whose components are enabled. Component kinds are recognised by their dynamic type
// through a small cache, so the walk costs a few nanoseconds per component, and the lists
// keep their memory from frame to frame.
#include <unordered_map>
#include <vector>

namespace engine {

class AudioSource;
class Camera;
class Component;
class GameObject;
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

 private:
  enum class Kind { Other, Camera, Sprite, Mesh, Line, Text, Particles, Audio };
  Kind KindOf(Component& c);
  void Visit(const GameObject& object);
  // By the address of the type's type_info: cheaper to hash than its name.
  std::unordered_map<const void*, Kind> kinds;
};

}  // namespace engine
