// The drawing data the renderer reads: model materials from templates, and where the
// particles of an effect are at a given age.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSampler.h"
#include "engine/ParticleSystem.h"

namespace {

TEST(MeshRendererFields, MaterialsAndTheirTilingComeFromTemplates) {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  engine::RegisterMeshRenderer(registry);
  const engine::ComponentType* type = registry.Find("MeshRenderer");
  ASSERT_NE(type, nullptr);
  auto made = registry.Create("MeshRenderer");
  auto* mesh = dynamic_cast<engine::MeshRenderer*>(made.get());
  ASSERT_NE(mesh, nullptr);
  std::string why;
  engine::RefResolver refs;
  // Sets a field by its template name, through the same setter a template would use. A refused
  // value returns false and leaves the reason in why. The result of FindField is used unchecked,
  // so the name must be a registered field.
  auto set = [&](const char* field, const nlohmann::json& value) {
    return type->FindField(field)->set(*mesh, value, refs, why);
  };
  // Enum fields are given as numbers here: 1 is Shape::Quad.
  ASSERT_TRUE(set("shape", 1));
  ASSERT_TRUE(set("materials", nlohmann::json::parse(R"([{"name": "Green", "color": [0, 1, 0, 0.5],
      "texture": "Grid", "tiling": [3, 2]}])"))) << why;
  EXPECT_EQ(mesh->shape, engine::MeshRenderer::Shape::Quad);
  ASSERT_NE(mesh->material(), nullptr);
  EXPECT_EQ(mesh->material()->texture, "Grid");
  EXPECT_EQ(mesh->material()->GetTextureScale("_MainTex"), (engine::Vector2{3, 2}));
  // The HUD resizes the footprint grid through the material's "_MainTex" tiling.
  mesh->material()->SetTextureScale("_maintex", {1, 4});
  // Property names match without regard to case, so "_maintex" above changed the main tiling. A
  // different property must leave that at {1, 4}.
  mesh->material()->SetTextureScale("_BumpMap", {9, 9});
  EXPECT_EQ(mesh->material()->mainTextureScale, (engine::Vector2{1, 4}));
  // A misspelt key is refused with its name rather than ignored.
  EXPECT_FALSE(set("materials", nlohmann::json::parse(R"([{"colour": [1, 0, 0, 1]}])")));
  EXPECT_NE(why.find("colour"), std::string::npos);
  EXPECT_FALSE(set("materials", nlohmann::json::parse(R"([{"tiling": "wide"}])")));
}

// Twelve particles that live 0.5 s, growing from 0.1 to 0.3 and fading from opaque white to
// transparent red. The tests choose their ages around that 0.5 s.
engine::ParticleSystem Burst() {
  engine::ParticleSystem s;
  s.burstCount = 12;
  s.startLifetime = 0.5f;
  s.duration = 0.5f;
  s.startSpeed = 2;
  s.startSize = 0.1f;
  s.endSize = 0.3f;
  s.startColor = {1, 1, 1, 1};
  s.endColor = {1, 0, 0, 0};
  return s;
}

TEST(ParticleSamplerTest, ABurstFliesOutFadesAndIsGone) {
  engine::ParticleSystem s = Burst();
  // Ages 0.05 and 0.4 lie within the lifetime, 0.6 lies past it. The last sample goes back to 0.4
  // and must equal the earlier one, so a sample may depend on the settings and the age but not on
  // previous calls.
  std::vector<engine::Particle> early, late, gone, again;
  engine::ParticleSampler::Sample(s, 0.05f, early);
  engine::ParticleSampler::Sample(s, 0.4f, late);
  engine::ParticleSampler::Sample(s, 0.6f, gone);
  engine::ParticleSampler::Sample(s, 0.4f, again);
  ASSERT_EQ(early.size(), 12u);
  ASSERT_EQ(late.size(), 12u);
  EXPECT_TRUE(gone.empty());
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_GT(late[i].position.Magnitude(), early[i].position.Magnitude());
    EXPECT_LT(late[i].color.a, early[i].color.a);
    EXPECT_GT(late[i].size, early[i].size);
    EXPECT_EQ(late[i].position, again[i].position) << "the same age shows the same particles";
  }
  // Nothing but the seed differs from the late sample, so a changed position can come from nowhere
  // else.
  s.seed = 2;
  std::vector<engine::Particle> other;
  engine::ParticleSampler::Sample(s, 0.4f, other);
  EXPECT_NE(other[0].position, late[0].position);
}

TEST(ParticleSamplerTest, ShapesLoopingAndEmission) {
  engine::ParticleSystem s = Burst();
  s.shape = engine::ParticleSystem::Shape::Cone;
  s.coneAngle = 10;
  // With radius 0 the particles start at one point, so their position shows their direction. A
  // path 10 degrees off the axis has z about 5.67 times its sideways distance (1 / tan 10°), which
  // leaves room above the factor 4.
  s.radius = 0;
  std::vector<engine::Particle> cone;
  engine::ParticleSampler::Sample(s, 0.3f, cone);
  for (const auto& p : cone) EXPECT_GT(p.position.z, 4 * std::hypot(p.position.x, p.position.y)) << "along +z";

  s.shape = engine::ParticleSystem::Shape::Ring;
  s.radius = 1;
  // Without speed the particles stay where they are born, so the ring itself can be measured:
  // distance 1 from the centre in the x-z plane, at height 0.
  s.startSpeed = 0;
  std::vector<engine::Particle> ring;
  engine::ParticleSampler::Sample(s, 0.1f, ring);
  for (const auto& p : ring) {
    EXPECT_NEAR(std::hypot(p.position.x, p.position.z), 1, 1e-4f);
    EXPECT_FLOAT_EQ(p.position.y, 0);
  }

  // A looping effect goes on; emission adds particles over the cycle.
  s.loop = true;
  // With cycles of 0.5 s, age 10.26 is 0.26 s into the 21st cycle. At 20 per second about five
  // particles have been emitted by then, on top of the burst of 12.
  s.emissionRate = 20;
  std::vector<engine::Particle> later;
  engine::ParticleSampler::Sample(s, 10.26f, later);
  EXPECT_GT(later.size(), 12u);
  EXPECT_TRUE(s.IsAlive());
  // A burst far beyond the limit is cut to kMaxParticles, which bounds the size of the output.
  s.burstCount = 100000;
  std::vector<engine::Particle> capped;
  engine::ParticleSampler::Sample(s, 0.1f, capped);
  EXPECT_EQ(capped.size(), static_cast<size_t>(engine::ParticleSampler::kMaxParticles));
}

}  // namespace
