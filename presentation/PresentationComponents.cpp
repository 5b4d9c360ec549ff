/*
 * Registers component types under the names templates use, each with its settable fields given as
 * pairs of name and member pointer. RegisterPresentationComponents is the entry point: it passes
 * the registry to RegisterRenderers for engine types, then adds the sprite, effect and sound
 * types, calling RegisterKeyFrameComponents for a further group. The quoted strings belong to the
 * template format, so a renamed C++ member must keep its old string or existing templates no
 * longer match. Run-time state, such as SAnimation's timer and renderer pointer, has no field
 * here.
 */
#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "presentation/EffectEvent.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"
#include "presentation/KeyFrameComponents.h"
#include "presentation/NumberParticle.h"
#include "presentation/PresentationFields.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"
#include "presentation/SAnimationWarrior.h"
#include "presentation/SoundItem.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteFrames.h"
#include "presentation/SpriteManager.h"

namespace {

// The engine's drawing components that presentation templates carry.
void RegisterRenderers(engine::ComponentRegistry& registry) {
  using namespace engine;
  // The picture is described by pack, sheet and picture name. The sprite pointer that
  // SAnimation::Show writes at run time is not a field.
  registry.Register<SpriteRenderer>("SpriteRenderer")
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("spritePack", &SpriteRenderer::spritePack)
      .Field("spriteSheet", &SpriteRenderer::spriteSheet)
      .Field("spriteName", &SpriteRenderer::spriteName);
  registry.Register<LineRenderer>("LineRenderer")
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
  registry.Register<TextMesh>("TextMesh")
      .Field("text", &TextMesh::text)
      .Field("color", &TextMesh::color)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("bold", &TextMesh::bold);
  registry.Register<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic);
  registry.Register<ParticleSystem>("ParticleSystem")
      .Field("shape", &ParticleSystem::shape)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("radius", &ParticleSystem::radius)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("seed", &ParticleSystem::seed)
      .Field("additive", &ParticleSystem::additive);
}

}  // namespace

// SAnimation and SAnimationController name exactly this function as a friend, which is what lets
// it take the addresses of their protected members. Moving those two registrations into a helper,
// or changing this signature, stops the code compiling unless the friend declarations change too.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  RegisterRenderers(registry);

  registry.Register<SpriteManager>("SpriteManager");
  // The elements of animEvents are records rather than plain values; the ReadAny overload for
  // SAnimEventInfo in PresentationFields.h reads them.
  registry.Register<SAnimation>("SAnimation")
      .Field("animName", &SAnimation::animName)
      .Field("nextAnimName", &SAnimation::nextAnimName)
      .Field("animSetName", &SAnimation::animSetName)
      .Field("isLoop", &SAnimation::isLoop)
      .Field("level", &SAnimation::level)
      .Field("speed", &SAnimation::speed)
      .Field("animEvents", &SAnimation::animEvents);
  // The warrior type declares no data of its own. Its fields are those of SAnimation, named here
  // as the base by its registered string.
  registry.Register<SAnimationWarrior>("SAnimationWarrior").Base("SAnimation");
  // The controller's copy constructor carries over just this field, so a new setting has to be
  // added there as well as here.
  registry.Register<SAnimationController>("SAnimationController").Field("degreeStep", &SAnimationController::degreeStep);

  registry.Register<EffectManager>("EffectManager");
  registry.Register<GameEffect>("GameEffect")
      .Field("IsKeepEffect", &GameEffect::IsKeepEffect)
      .Field("LifeTime", &GameEffect::LifeTime)
      .Field("IsDelete", &GameEffect::IsDelete);
  registry.Register<EffectEvent>("EffectEvent")
      .Field("EffectName", &EffectEvent::EffectName)
      .Field("effectInfos", &EffectEvent::effectInfos);
  registry.Register<NumberParticle>("NumberParticle")
      .Field("Target", &NumberParticle::Target)
      .Field("Speed", &NumberParticle::Speed)
      .Field("JustOnStart", &NumberParticle::JustOnStart)
      .Field("DefaultForce", &NumberParticle::DefaultForce)
      .Field("DefaultForceScatter", &NumberParticle::DefaultForceScatter)
      .Field("Alpha", &NumberParticle::Alpha)
      .Field("FadeSpeed", &NumberParticle::FadeSpeed);

  registry.Register<SoundManager>("SoundManager");
  // SoundIndex is a slot number, counted from 0 to 16 in SoundManager; SoundItem::OnEnable hands
  // it to PlayFX.
  registry.Register<SoundItem>("SoundItem").Field("SoundIndex", &SoundItem::SoundIndex);
  RegisterKeyFrameComponents(registry);
  // The frame list, renderer and clock stay unregistered because they belong to one instance:
  // Resolve finds the first two, and Step moves the clock.
  registry.Register<SpriteFrames>("SpriteFrames")
      .Field("spritePack", &SpriteFrames::spritePack)
      .Field("spriteSheet", &SpriteFrames::spriteSheet)
      .Field("framePrefix", &SpriteFrames::framePrefix)
      .Field("frameNames", &SpriteFrames::frameNames)
      .Field("framesPerSecond", &SpriteFrames::framesPerSecond)
      .Field("isLoop", &SpriteFrames::isLoop)
      .Field("hideAtEnd", &SpriteFrames::hideAtEnd)
      .Field("worldSize", &SpriteFrames::worldSize);
}
