/*
 * Draws what one camera sees of a scanned scene through a single geometry batch. Draw fixes the
 * view first, since every projection and culling helper reads it, then puts down the ground, its
 * markers and the shadows. Sprites, meshes, lines, texts and particle systems become items with a
 * depth, are sorted far to near, and pass through PlanOrder, which may rearrange them using their
 * screen bounds before DrawItem draws them. An item holds only a kind and an index, into
 * spriteQuads for sprites and into the scene's own list for the others, so these lists must not
 * change during a Draw.
 */
#include "engine/sdl/WorldRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/QualitySettings.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/sdl/BoxModel.h"
#include "engine/sdl/SceneScan.h"

namespace engine {
namespace {

// Sprites of a higher sorting order are drawn over others standing at about the same place.
constexpr float kSortingOrderDepth = 0.05f;
// World texts float over what stands at their feet.
constexpr float kTextDepthBias = 0.5f;
// The dark copy under a world text, down and right.
constexpr float kTextShadowOffset = 1.5f;
// Fewer pixels than this outside the view still count as on screen (half-visible sprites).
constexpr float kCullMargin = 2.0f;

// The culling mask has 32 bits. A layer outside 0 to 31 has no bit to test, and shifting by it
// would be undefined, so such objects count as visible.
bool Visible(const Camera& camera, const Component& c) {
  int layer = c.gameObject()->layer;
  return layer < 0 || layer >= 32 || (camera.cullingMask & (1 << layer)) != 0;
}

// The horizontal part of a direction, made unit length (x, z).
Vector3 Flat(Vector3 v) { return Vector3{v.x, 0, v.z}.Normalized(); }

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer) : textures(renderer), batch(renderer) {}

// WorldToScreen measures y from the bottom and SDL from the top, hence the flip. The z it drops is
// the depth, which callers that sort take from WorldToScreen themselves.
ScreenPoint WorldRenderer::ToSdl(Vector3 world) const {
  Vector3 s = view.WorldToScreen(world);
  return {s.x, static_cast<float>(view.height) - s.y};
}

// True when the rectangle overlaps the view widened by the margin: in a 1280 wide view a left edge
// at 1281 still passes and one at 1283 does not.
bool WorldRenderer::OnScreen(float minX, float minY, float maxX, float maxY) const {
  return maxX >= -kCullMargin && maxY >= -kCullMargin && minX <= static_cast<float>(view.width) + kCullMargin &&
         minY <= static_cast<float>(view.height) + kCullMargin;
}

// Builds one quad for each sprite in view, with spriteOf holding the matching index into
// scene.sprites. The two lists grow together because DrawShadows uses them side by side. Sprites
// with visible pixels also get an item for sorting.
void WorldRenderer::GatherSprites(const SceneScan& scene, const Camera& camera) {
  spriteQuads.clear();
  spriteOf.clear();
  const float ppu = view.PixelsPerUnit();
  const float h = static_cast<float>(view.height);
  for (size_t i = 0; i < scene.sprites.size(); ++i) {
    const SpriteRenderer& r = *scene.sprites[i];
    const Sprite* sp = r.sprite;
    if (!Visible(camera, r)) continue;
    // An alpha of 0.004 is about one step of 255, so anything at or below it would hardly show.
    if (!sp || !sp->texture || r.color.a <= 0.004f || sp->rect.width <= 0 || sp->rect.height <= 0) continue;
    const Transform& t = r.transform();
    Vector3 s = view.WorldToScreen(t.position());
    if (s.z < 0) continue;  // behind the camera
    Vector3 scale = t.lossyScale();
    float unit = (sp->pixelsPerUnit > 0 ? sp->pixelsPerUnit : 100);
    // Frame pixels become world units and then screen pixels: 64 pixels at 100 per unit, scale 1
    // and 50 screen pixels per unit give 32. The sign of the scale is dropped here, and a negative
    // x is handled as a mirror further down.
    float sw = sp->rect.width / unit * std::fabs(scale.x) * ppu, sh = sp->rect.height / unit * std::fabs(scale.y) * ppu;
    // The pivot is a fraction of the frame from its bottom-left. With height 720, s.y 100, pivot.y
    // 0 and sh 32, bottom is 100, so the quad runs from top 588 to lower 620 in SDL's coordinates.
    float left = s.x - sp->pivot.x * sw, bottom = s.y - sp->pivot.y * sh;
    float top = h - (bottom + sh), lower = h - bottom;
    if (!OnScreen(left, top, left + sw, lower)) continue;
    // Neighbouring sprites often share a page, so the lookup is repeated only when the page
    // changes. A page that failed to upload is remembered as null too, and its sprites are skipped
    // below.
    if (sp->texture.get() != lastPage) {
      lastPage = sp->texture.get();
      lastPageTexture = textures.Get(*lastPage);
    }
    if (!lastPageTexture) continue;
    SpriteQuad q;
    q.texture = lastPageTexture;
    const float pw = static_cast<float>(lastPage->width()), ph = static_cast<float>(lastPage->height());
    // Whole source pixels, as a copy of the frame would take them.
    const int fx = static_cast<int>(std::floor(sp->rect.x)), fy = static_cast<int>(std::floor(sp->rect.y));
    const int fw = static_cast<int>(std::floor(sp->rect.width)), fh = static_cast<int>(std::floor(sp->rect.height));
    q.wu0 = static_cast<float>(fx) / pw;
    q.wv0 = static_cast<float>(fy) / ph;
    q.wu1 = static_cast<float>(fx + fw) / pw;
    q.wv1 = static_cast<float>(fy + fh) / ph;
    // flipX and a negative x scale each mirror the sprite, so having both cancels out.
    const bool flipped = r.flipX != (scale.x < 0);
    if (flipped) std::swap(q.wu0, q.wu1);
    // The untrimmed rectangle is kept beside the trimmed one: DrawShadows takes the blob's width
    // from it, and drawnSprites records it.
    q.whole = {left, top, sw, sh};
    q.color = GeometryBatch::ToSdl(r.color);
    // A page without a see-through pixel, drawn at full strength, covers what lies under it.
    q.blend = q.color.a == 255 && textures.IsOpaque(lastPageTexture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // A frame with nothing to show still throws its shadow, so it stays on the list.
    if (Trim(q, fx, fy, fw, fh, flipped))
      items.push_back({s.z - static_cast<float>(r.sortingOrder) * kSortingOrderDepth,
                       static_cast<std::uint32_t>(spriteQuads.size()), Kind::Sprite});
    // The item above took spriteQuads.size() as its index, so the quad has to be appended after
    // it, and on every path that reaches here.
    spriteQuads.push_back(q);
    spriteOf.push_back(static_cast<std::uint32_t>(i));
  }
}

// Narrows the quad to the visible part of the frame, moving the screen rectangle and the texture
// coordinates by the same amounts so the picture stays in place. It reads lastPage, which must
// already be this sprite's page. On false, dst and the trimmed coordinates are left unset.
bool WorldRenderer::Trim(SpriteQuad& q, int fx, int fy, int fw, int fh, bool flipped) {
  const SpriteTrim::Box& b = trim.Of(*lastPage, fx, fy, fw, fh);
  if (b.Empty()) return false;
  const float pw = static_cast<float>(lastPage->width()), ph = static_cast<float>(lastPage->height());
  const float w = static_cast<float>(fw), h = static_cast<float>(fh);
  // Fractions of the frame across and down; a flipped frame shows its right side on the left.
  float a0 = static_cast<float>(b.x0) / w, a1 = static_cast<float>(b.x1) / w;
  // Mirroring swaps and inverts the span: columns 16 to 40 of a 64 wide frame are 0.25 to 0.625,
  // and 0.375 to 0.75 when flipped.
  if (flipped) std::tie(a0, a1) = std::make_pair(1 - a1, 1 - a0);
  const float d0 = static_cast<float>(b.y0) / h, d1 = static_cast<float>(b.y1) / h;
  q.dst = {q.whole.x + a0 * q.whole.w, q.whole.y + d0 * q.whole.h, (a1 - a0) * q.whole.w, (d1 - d0) * q.whole.h};
  q.u0 = static_cast<float>(fx + b.x0) / pw;
  q.u1 = static_cast<float>(fx + b.x1) / pw;
  // Only the ends are exchanged, as the box is still measured in the page's unflipped pixels.
  if (flipped) std::swap(q.u0, q.u1);
  q.v0 = static_cast<float>(fy + b.y0) / ph;
  q.v1 = static_cast<float>(fy + b.y1) / ph;
  return true;
}

void WorldRenderer::DrawSprite(const SpriteQuad& q) {
  batch.Use(q.texture, q.blend);  // the same page as the sprite before: the batch goes on
  const SDL_FRect& d = q.dst;
  // Corners run clockwise from the top-left, and uv must list them in the same order.
  const ScreenPoint p[4] = {{d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}};
  const SDL_FPoint uv[4] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
  batch.Quad(p, uv, q.color);
}

void WorldRenderer::DrawShadows(const SceneScan& scene, int quality) {
  // Boxes throw their own outline; sprites on the ground get a blob under their feet.
  for (const MeshRenderer* m : scene.meshes)
    if (m->shape == MeshRenderer::Shape::Box) {
      BoxModel::DrawShadow(batch, view, *m, quality);
      ++stats.shadows;
    }
  // The blob texture is chosen after the box shadows because they draw through the same batch. One
  // Use then serves every sprite shadow.
  SDL_Texture* blob = textures.Get(quality >= 2 ? Pattern::ShadowSoft : Pattern::ShadowHard);
  if (!blob) return;
  batch.Use(blob);
  const Vector3 across = Flat(view.right), away = Flat(view.forward);
  const Vector3 fall = Flat(BoxModel::kSun);
  // This walks the quads rather than the items, so frames without visible pixels are included and
  // sprites culled by GatherSprites are not.
  for (size_t q = 0; q < spriteQuads.size(); ++q) {
    const SpriteRenderer& r = *scene.sprites[spriteOf[q]];
    // Sprites raised above others by their sorting order, and those more than half transparent,
    // throw no blob.
    if (r.sortingOrder > 0 || r.color.a < 0.5f) continue;
    const Transform& t = r.transform();
    Vector3 pos = t.position();
    // Only sprites from just below the ground up to 3 units high get a shadow.
    if (pos.y < -0.05f || pos.y > 3) continue;
    float width = spriteQuads[q].whole.w / view.PixelsPerUnit();
    // Sprite frames leave room around the figure: the blob is about the figure's width.
    float radius = std::clamp(width * (quality >= 2 ? 0.34f : 0.25f), 0.05f, 2.0f);
    // Higher up, the shadow is smaller and fainter.
    float lift = std::clamp(1 - pos.y * 0.35f, 0.3f, 1.0f);
    // Size shrinks more gently than strength: at height 1, lift is 0.65 and the radius is
    // multiplied by 0.895.
    radius *= 0.7f + 0.3f * lift;
    Vector3 foot{pos.x, 0.003f, pos.z};
    // The blob slides along the ground in the direction of kSun, further for higher sprites:
    // radius 0.5 at height 1 moves it 0.1 + 0.3 = 0.4 units.
    foot += fall * (radius * 0.2f + pos.y * 0.3f);
    Vector3 a = across * radius, b = away * (radius * 0.7f);
    const ScreenPoint p[4] = {ToSdl(foot - a + b), ToSdl(foot + a + b), ToSdl(foot + a - b), ToSdl(foot - a - b)};
    // At quality 2 and lift 0.65 an opaque sprite gets 160 * 0.65 = 104. The colour's alpha is
    // capped at 1 so the product stays within a byte.
    Uint8 alpha = static_cast<Uint8>((quality >= 2 ? 160 : 130) * lift * std::min(1.0f, r.color.a));
    batch.Quad(p, SDL_Color{0, 0, 0, alpha});
    ++stats.shadows;
  }
}

DrawOrder::Bounds WorldRenderer::LineBounds(const LineRenderer& line) const {
  // The box around the points, widened by the line's glow.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Vector3& p : line.positions) {
    ScreenPoint s = ToSdl(p);
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
  }
  // DrawLine passes the glow as 0.5 * 2.6 = 1.3 times the line's width, so 1.5 covers it, and the
  // extra pixel covers the minimum width of very thin lines.
  float pad = std::max(std::fabs(line.startWidth), std::fabs(line.endWidth)) * view.PixelsPerUnit() * 1.5f + 1;
  return {minX - pad, minY - pad, maxX + pad, maxY + pad};
}

bool WorldRenderer::LineOnScreen(const LineRenderer& line) const {
  DrawOrder::Bounds b = LineBounds(line);
  return OnScreen(b.minX, b.minY, b.maxX, b.maxY);
}

// Colour and width change along the line by distance travelled, not by point number, so unevenly
// spaced points still give an even gradient.
void WorldRenderer::DrawLine(const LineRenderer& line) {
  const auto& pts = line.positions;
  if (pts.size() < 2) return;
  float total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += Vector3::Distance(pts[i - 1], pts[i]);
  const float ppu = view.PixelsPerUnit();
  auto colorAt = [&](float k) {
    Color c{line.startColor.r + (line.endColor.r - line.startColor.r) * k,
            line.startColor.g + (line.endColor.g - line.startColor.g) * k,
            line.startColor.b + (line.endColor.b - line.startColor.b) * k,
            line.startColor.a + (line.endColor.a - line.startColor.a) * k};
    return c;
  };
  auto widthAt = [&](float k) { return line.startWidth + (line.endWidth - line.startWidth) * k; };
  // A faint wide glow first, then the bright core over it.
  for (int pass = 0; pass < 2; ++pass) {
    batch.Use(nullptr, pass == 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    float along = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
      float seg = Vector3::Distance(pts[i - 1], pts[i]);
      // Segments of length 3 and 1 cover 0 to 0.75 and 0.75 to 1. When all points coincide the
      // total is 0, and fixed ends of 0 and 1 avoid the division.
      float k0 = total > 0 ? along / total : 0, k1 = total > 0 ? (along + seg) / total : 1;
      along += seg;
      // Half the mean width in pixels: 0.2 units at 50 pixels per unit gives 5, which the glow
      // pass widens to 13.
      float w = (widthAt(k0) + widthAt(k1)) * 0.5f * ppu * 0.5f;
      Color c0 = colorAt(k0), c1 = colorAt(k1);
      if (pass == 0) {
        w *= 2.6f;
        c0.a *= 0.35f;
        c1.a *= 0.35f;
      }
      batch.Line(ToSdl(pts[i - 1]), ToSdl(pts[i]), std::max(w, 0.75f), GeometryBatch::ToSdl(c0), GeometryBatch::ToSdl(c1));
    }
  }
}

// Fetches the text's picture and centres it on the object's screen position at its own pixel size.
// PlanOrder and DrawText both go through here, so the planned bounds match what is drawn. False
// means there is nothing to draw, because of no source, no text, no picture or a place off screen.
bool WorldRenderer::TextQuad(const TextMesh& text, TextImage& img, ScreenPoint p[4]) {
  if (!textSource || text.text.empty()) return false;
  const Transform& t = text.transform();
  Vector3 scale = t.lossyScale();
  float lineWorld = text.characterSize * static_cast<float>(text.fontSize) * 0.1f * std::fabs(scale.y);
  // Character size 1, font size 10 and scale 1 make a line one unit high, or 50 pixels at 50 per
  // unit. The clamp to 6 to 160 keeps far texts legible and near ones from asking for huge
  // pictures.
  int pixelSize = static_cast<int>(std::lround(std::clamp(lineWorld * view.PixelsPerUnit(), 6.0f, 160.0f)));
  img = textSource(text.text, pixelSize, text.bold);
  if (!img.texture || img.width <= 0 || img.height <= 0) return false;
  ScreenPoint c = ToSdl(t.position());
  float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  p[0] = {c.x - w / 2, c.y - h / 2};
  p[1] = {c.x + w / 2, c.y - h / 2};
  p[2] = {c.x + w / 2, c.y + h / 2};
  p[3] = {c.x - w / 2, c.y + h / 2};
  return OnScreen(p[0].x, p[0].y, p[2].x, p[2].y);
}

void WorldRenderer::DrawText(const TextMesh& text) {
  TextImage img;
  ScreenPoint p[4];
  if (!TextQuad(text, img, p)) return;
  // A dark copy just below and right keeps the number readable on any ground.
  batch.Use(img.texture);
  // The shadow's alpha follows the text's, so both fade out together.
  Color shadow{0, 0, 0, text.color.a * 0.7f};
  const ScreenPoint s[4] = {{p[0].x + kTextShadowOffset, p[0].y + kTextShadowOffset},
                            {p[1].x + kTextShadowOffset, p[1].y + kTextShadowOffset},
                            {p[2].x + kTextShadowOffset, p[2].y + kTextShadowOffset},
                            {p[3].x + kTextShadowOffset, p[3].y + kTextShadowOffset}};
  batch.Quad(s, GeometryBatch::ToSdl(shadow));
  batch.Quad(p, GeometryBatch::ToSdl(text.color));
}

// Where each sampled particle lands on the screen and how far its glow reaches.
template <class Visit>
void WorldRenderer::EachParticle(const ParticleSystem& system, Visit&& visit) {
  // The scratch list is shared by all systems, so a visitor must not sample another system while
  // this loop runs.
  particleScratch.clear();
  ParticleSampler::Sample(system, particleScratch);
  const Transform& t = system.transform();
  // The origin and the three axes are transformed once, and each particle is then a plain weighted
  // sum of them.
  Vector3 o = t.TransformPoint({}), ex = t.TransformPoint(Vector3::right()) - o;
  Vector3 ey = t.TransformPoint(Vector3::up()) - o, ez = t.TransformPoint(Vector3::forward()) - o;
  // Particles are drawn as squares, so an uneven scale is averaged: axes of length 1, 1 and 4 give
  // 2.
  float sizeScale = (ex.Magnitude() + ey.Magnitude() + ez.Magnitude()) / 3;
  const float ppu = view.PixelsPerUnit();
  for (const Particle& p : particleScratch) {
    Vector3 w = o + ex * p.position.x + ey * p.position.y + ez * p.position.z;
    ScreenPoint c = ToSdl(w);
    float r = std::max(p.size * sizeScale * ppu * 0.5f, 0.75f);
    // Planning and drawing share this test, so the bounds take in exactly the particles that will
    // be drawn.
    if (!OnScreen(c.x - r, c.y - r, c.x + r, c.y + r) || p.color.a <= 0.004f) continue;
    visit(p, c, r);
  }
}

DrawOrder::Bounds WorldRenderer::ParticleBounds(const ParticleSystem& system) {
  DrawOrder::Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
  EachParticle(system, [&b](const Particle&, ScreenPoint c, float r) {
    b.minX = std::min(b.minX, c.x - r), b.minY = std::min(b.minY, c.y - r);
    b.maxX = std::max(b.maxX, c.x + r), b.maxY = std::max(b.maxY, c.y + r);
  });
  // The bounds start inside out, and stay that way when no particle was visited.
  if (b.minX > b.maxX) return {0, 0, 0, 0};  // nothing shows
  return {b.minX - 1, b.minY - 1, b.maxX + 1, b.maxY + 1};
}

void WorldRenderer::DrawParticles(const ParticleSystem& system) {
  SDL_Texture* glow = textures.Get(Pattern::Glow);
  if (!glow) return;
  bool started = false;  // a system with nothing to show leaves the batch going
  EachParticle(system, [&](const Particle& p, ScreenPoint c, float r) {
    if (!started) batch.Use(glow, system.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    started = true;
    const ScreenPoint q[4] = {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
    batch.Quad(q, GeometryBatch::ToSdl(p.color));
    ++stats.particles;
  });
}

void WorldRenderer::Draw(const SceneScan& scene, const Camera& camera, int width, int height) {
  stats = {};
  batch.ResetStats();
  textures.SyncFiltering();
  // Everything below projects through this view, so it has to be set before the ground or any item
  // is handled.
  view = CameraView::Of(camera, width, height);
  batch.SetViewport(width, height);
  const Color bg = camera.backgroundColor;
  const SDL_Color background{static_cast<Uint8>(std::clamp(bg.r, 0.0f, 1.0f) * 255),
                             static_cast<Uint8>(std::clamp(bg.g, 0.0f, 1.0f) * 255),
                             static_cast<Uint8>(std::clamp(bg.b, 0.0f, 1.0f) * 255), 255};
  // The ground covers the whole output, so nothing needs clearing first.
  ground.Draw(batch, textures, view, background);
  // Ground markers are drawn here and left out of the sorted meshes below, so shadows and all
  // items come over them.
  for (const MeshRenderer* m : scene.meshes)
    if (Visible(camera, *m) && BoxModel::IsGroundMarker(*m)) BoxModel::Draw(batch, textures, view, *m);

  items.clear();
  GatherSprites(scene, camera);
  // DrawShadows reads the quads GatherSprites has just built, and runs before any item is drawn so
  // that shadows lie under all of them.
  if (int quality = QualitySettings::drawnShadows(); quality > 0) DrawShadows(scene, quality);

  for (size_t i = 0; i < scene.meshes.size(); ++i) {
    const MeshRenderer& m = *scene.meshes[i];
    if (!Visible(camera, m) || BoxModel::IsGroundMarker(m)) continue;
    items.push_back({view.WorldToScreen(BoxModel::Anchor(m)).z, static_cast<std::uint32_t>(i), Kind::Mesh});
  }
  for (size_t i = 0; i < scene.lines.size(); ++i) {
    const LineRenderer& l = *scene.lines[i];
    if (!Visible(camera, l) || l.positions.size() < 2 || !LineOnScreen(l)) continue;
    // A line has a single depth, that of the point halfway between its first and last points.
    // Points in between do not affect its place in the order.
    Vector3 mid = (l.positions.front() + l.positions.back()) * 0.5f;
    items.push_back({view.WorldToScreen(mid).z, static_cast<std::uint32_t>(i), Kind::Line});
  }
  for (size_t i = 0; i < scene.texts.size(); ++i)
    if (Visible(camera, *scene.texts[i]))
      items.push_back({view.WorldToScreen(scene.texts[i]->transform().position()).z - kTextDepthBias,
                       static_cast<std::uint32_t>(i), Kind::Text});
  for (size_t i = 0; i < scene.particles.size(); ++i)
    if (Visible(camera, *scene.particles[i]) && scene.particles[i]->IsAlive())
      items.push_back({view.WorldToScreen(scene.particles[i]->transform().position()).z,
                       static_cast<std::uint32_t>(i), Kind::Particles});

  // Back to front; equal depths keep the scene's order so nothing flickers.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    // std::sort does not keep equal elements in order by itself. Kind and index together are
    // unique, so they settle every tie the same way each frame.
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.index < b.index;
  });
  PlanOrder(scene);
  drawnSprites.clear();
  for (const Item& it : ordered) DrawItem(scene, it);
  // Geometry may still be waiting in the batch, so it is flushed before the draw calls are read.
  batch.Flush();
  stats.drawCalls = batch.DrawCalls();
  stats.groundRedraws = ground.Redraws();
}

// Hands each item's screen bounds and run key to DrawOrder, far to near, and copies the items out
// in the order it returns. That order refers to items by position, so every item must be added
// exactly once, even one that draws nothing, or the later indices would point at the wrong items.
void WorldRenderer::PlanOrder(const SceneScan& scene) {
  order.Begin(view.width, view.height);
  for (const Item& it : items) {
    switch (it.kind) {
      case Kind::Sprite: {
        const SpriteQuad& q = spriteQuads[it.index];
        // Runs are told apart by page and blending.
        std::uint64_t run = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(q.texture)) << 1 |
                            (q.blend == SDL_BLENDMODE_NONE ? 1u : 0u);
        // The trimmed rectangle is used, so the transparent room around a figure does not count as
        // overlap.
        order.Add(run, {q.dst.x, q.dst.y, q.dst.x + q.dst.w, q.dst.y + q.dst.h});
        break;
      }
      case Kind::Mesh: {
        DrawOrder::Bounds b{};
        BoxModel::ScreenBounds(view, *scene.meshes[it.index], b.minX, b.minY, b.maxX, b.maxY);
        order.Add(0, b);
        break;
      }
      case Kind::Line:
        order.Add(0, LineBounds(*scene.lines[it.index]));
        break;
      case Kind::Text: {
        // Texts are cached by the text source, so asking for the picture twice costs a lookup.
        TextImage img;
        ScreenPoint p[4];
        // The box reaches further right and down to take in the dark copy DrawText adds, with a
        // pixel to spare on each side.
        if (TextQuad(*scene.texts[it.index], img, p))
          order.Add(0, {p[0].x - 1, p[0].y - 1, p[2].x + kTextShadowOffset + 1, p[2].y + kTextShadowOffset + 1});
        else
          order.Add(0, {0, 0, 0, 0});  // draws nothing
        break;
      }
      case Kind::Particles:
        // Sampling is cheap next to drawing and gives the same particles again when drawn.
        order.Add(0, ParticleBounds(*scene.particles[it.index]));
        break;
    }
  }
  ordered.clear();
  for (std::uint32_t i : order.Order()) ordered.push_back(items[i]);
}

void WorldRenderer::DrawItem(const SceneScan& scene, const Item& it) {
  switch (it.kind) {
    case Kind::Sprite: {
      const SpriteQuad& q = spriteQuads[it.index];
      DrawSprite(q);
      // The record holds the whole frame and its coordinates, not the trimmed part that was drawn,
      // in the order the sprites went down.
      drawnSprites.push_back({q.texture, q.whole, q.wu0, q.wv0, q.wu1, q.wv1});
      ++stats.sprites;
      break;
    }
    case Kind::Mesh:
      BoxModel::Draw(batch, textures, view, *scene.meshes[it.index]);
      ++stats.meshes;
      break;
    case Kind::Line:
      DrawLine(*scene.lines[it.index]);
      ++stats.lines;
      break;
    case Kind::Text:
      DrawText(*scene.texts[it.index]);
      ++stats.texts;
      break;
    case Kind::Particles:
      // No counter here, unlike the other kinds: DrawParticles counts each particle as it draws
      // it.
      DrawParticles(*scene.particles[it.index]);
      break;
  }
}

}  // namespace engine
