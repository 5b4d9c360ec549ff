#include "engine/sdl/BoxModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "engine/sdl/TextureCache.h"

namespace engine {
namespace {

// Faces as corner indices in order around the face: -x, +x, -y, +y, -z, +z.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
constexpr int kTop = 3, kBottom = 2;

ScreenPoint ToSdl(const CameraView& v, Vector3 world) {
  Vector3 s = v.WorldToScreen(world);
  return {s.x, static_cast<float>(v.height) - s.y};
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

float Light(Vector3 normal) {
  float d = Vector3::Dot(normal, -BoxModel::kSun);
  return 0.5f + 0.5f * std::max(0.0f, d);
}

// The eight corners of a local box from lo to hi.
void LocalCorners(const Transform& t, Vector3 lo, Vector3 hi, Vector3 out[8]) {
  for (int i = 0; i < 8; ++i)
    out[i] = t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
}

Vector3 Centroid(const Vector3* p, int n) {
  Vector3 c;
  for (int i = 0; i < n; ++i) c += p[i];
  return c / static_cast<float>(n);
}

struct BoxLook {
  Color side, top;
  TextureCache::Picture picture;
};

// Draws the faces that look toward the camera; returns which ones did.
std::array<bool, 6> DrawFaces(GeometryBatch& batch, const CameraView& view, const Vector3 c[8], const BoxLook& look) {
  std::array<bool, 6> visible{};
  Vector3 centre = Centroid(c, 8);
  batch.Use(look.picture.texture);
  for (int f = 0; f < 6; ++f) {
    Vector3 fc = (c[kFaces[f][0]] + c[kFaces[f][1]] + c[kFaces[f][2]] + c[kFaces[f][3]]) * 0.25f;
    Vector3 n = (fc - centre).Normalized();
    if (Vector3::Dot(n, view.forward) >= -1e-4f) continue;
    visible[static_cast<size_t>(f)] = true;
    ScreenPoint p[4];
    SDL_FPoint uv[4];
    for (int k = 0; k < 4; ++k) {
      int i = kFaces[f][k];
      p[k] = ToSdl(view, c[i]);
      // Side faces: picture upright (high y at the top); top and bottom: x across, z up.
      bool across = f < 2 ? (i & 4) != 0 : (i & 1) != 0;
      bool high = (f == kTop || f == kBottom) ? (i & 4) != 0 : (i & 2) != 0;
      uv[k] = {across ? look.picture.uv1.x : look.picture.uv0.x, high ? look.picture.uv0.y : look.picture.uv1.y};
    }
    Color base = f == kTop ? look.top : look.side;
    batch.Quad(p, uv, GeometryBatch::ToSdl(Shade(base, Light(n))));
  }
  return visible;
}

void DrawEdges(GeometryBatch& batch, const CameraView& view, const Vector3 c[8], const std::array<bool, 6>& visible,
               SDL_Color color) {
  batch.Use(nullptr);
  for (int a = 0; a < 8; ++a)
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (a & bit) continue;
      int b = a | bit;
      // The two faces along this edge are fixed by the two bits that do not change.
      bool shown = false;
      for (int other = 1; other < 8; other <<= 1) {
        if (other == bit) continue;
        int axis = other == 1 ? 0 : other == 2 ? 1 : 2;
        int face = axis * 2 + ((a & other) ? 1 : 0);
        shown = shown || visible[static_cast<size_t>(face)];
      }
      if (shown) batch.Line(ToSdl(view, c[a]), ToSdl(view, c[b]), 0.75f, color, color);
    }
}

// A band around the visible sides between heights t0 and t1 (0 the bottom, 1 the top).
void DrawBand(GeometryBatch& batch, const CameraView& view, const Vector3 c[8], const std::array<bool, 6>& visible,
              float t0, float t1, SDL_Color color) {
  batch.Use(nullptr);
  for (int f : {0, 1, 4, 5}) {
    if (!visible[static_cast<size_t>(f)]) continue;
    // Bottom corners of the face and the top corner above each.
    int lows[2], n = 0;
    for (int k = 0; k < 4; ++k)
      if (!(kFaces[f][k] & 2)) lows[n++] = kFaces[f][k];
    Vector3 b0 = c[lows[0]], b1 = c[lows[1]], u0 = c[lows[0] | 2], u1 = c[lows[1] | 2];
    const ScreenPoint p[4] = {ToSdl(view, Vector3::Lerp(b0, u0, t1)), ToSdl(view, Vector3::Lerp(b1, u1, t1)),
                              ToSdl(view, Vector3::Lerp(b1, u1, t0)), ToSdl(view, Vector3::Lerp(b0, u0, t0))};
    batch.Quad(p, color);
  }
}

// Monotone chain hull of points on the ground (x, z), counter-clockwise.
int Hull(std::array<Vector3, 16>& pts, int n, std::array<Vector3, 17>& out) {
  std::sort(pts.begin(), pts.begin() + n, [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  auto cross = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && cross(out[static_cast<size_t>(k - 2)], out[static_cast<size_t>(k - 1)], pts[static_cast<size_t>(i)]) <= 0) --k;
    out[static_cast<size_t>(k++)] = pts[static_cast<size_t>(i)];
  }
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && cross(out[static_cast<size_t>(k - 2)], out[static_cast<size_t>(k - 1)], pts[static_cast<size_t>(i)]) <= 0) --k;
    out[static_cast<size_t>(k++)] = pts[static_cast<size_t>(i)];
  }
  return k > 1 ? k - 1 : k;
}

}  // namespace

void BoxModel::Corners(const MeshRenderer& mesh, Vector3 out[8]) {
  Vector3 half = mesh.size * 0.5f;
  if (mesh.shape == MeshRenderer::Shape::Quad) half.z = 0;
  LocalCorners(mesh.transform(), mesh.center - half, mesh.center + half, out);
}

Vector3 BoxModel::Anchor(const MeshRenderer& mesh) {
  Vector3 c[8];
  Corners(mesh, c);
  if (mesh.shape == MeshRenderer::Shape::Quad) return Centroid(c, 8);
  // The lowest face's centre, whichever way the box is turned.
  Vector3 centre = Centroid(c, 8), best = centre;
  for (const auto& face : kFaces) {
    Vector3 fc = (c[face[0]] + c[face[1]] + c[face[2]] + c[face[3]]) * 0.25f;
    if (fc.y < best.y) best = fc;
  }
  return best;
}

void BoxModel::ScreenBounds(const CameraView& view, const MeshRenderer& mesh, float& minX, float& minY, float& maxX,
                            float& maxY) {
  Vector3 c[8];
  Corners(mesh, c);
  minX = minY = 1e30f;
  maxX = maxY = -1e30f;
  auto take = [&](const Vector3* pts) {
    for (int i = 0; i < 8; ++i) {
      ScreenPoint s = ToSdl(view, pts[i]);
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
  };
  take(c);
  if (mesh.shape != MeshRenderer::Shape::Quad && mesh.look >= 2) {
    // The roof cap reaches a fifth of the height above the top.
    Vector3 half = mesh.size * 0.5f;
    Vector3 cap[8];
    LocalCorners(mesh.transform(), mesh.center - half, mesh.center + half + Vector3{0, mesh.size.y * 0.2f, 0}, cap);
    take(cap);
  }
  // Edge lines stand out by under a pixel; a little more keeps rounding on the safe side.
  minX -= 2, minY -= 2, maxX += 2, maxY += 2;
}

bool BoxModel::IsGroundMarker(const MeshRenderer& mesh) {
  if (mesh.shape != MeshRenderer::Shape::Quad) return false;
  const Transform& t = mesh.transform();
  Vector3 n = t.rotation() * Vector3::forward();
  return std::fabs(n.y) > 0.9f && t.TransformPoint(mesh.center).y < 0.25f;
}

void BoxModel::Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view, const MeshRenderer& mesh) {
  if (mesh.shape == MeshRenderer::Shape::Quad) DrawQuad(batch, textures, view, mesh);
  else DrawBox(batch, textures, view, mesh);
}

void BoxModel::DrawBox(GeometryBatch& batch, TextureCache& textures, const CameraView& view, const MeshRenderer& mesh) {
  Vector3 c[8];
  Corners(mesh, c);
  BoxLook look;
  look.side = mesh.materials.empty() ? Color{0.6f, 0.6f, 0.62f, 1} : mesh.materials[0].color;
  look.top = mesh.materials.size() > 1 ? mesh.materials[1].color : Shade(look.side, 1.12f);
  look.top.a = look.side.a;
  if (!mesh.materials.empty()) look.picture = textures.Find(mesh.materials[0].texture);
  auto visible = DrawFaces(batch, view, c, look);
  if (mesh.look >= 1) DrawBand(batch, view, c, visible, 0.62f, 0.74f, GeometryBatch::ToSdl(Shade(look.side, 0.42f)));
  SDL_Color edge{18, 20, 24, static_cast<Uint8>(150 * std::clamp(look.side.a, 0.0f, 1.0f))};
  DrawEdges(batch, view, c, visible, edge);
  if (mesh.look >= 2) {
    // A roof cap: a smaller, lighter block on top.
    Vector3 half = mesh.size * 0.5f;
    Vector3 lo = mesh.center + Vector3{-half.x * 0.62f, half.y, -half.z * 0.62f};
    Vector3 hi = mesh.center + Vector3{half.x * 0.62f, half.y + mesh.size.y * 0.2f, half.z * 0.62f};
    Vector3 cap[8];
    LocalCorners(mesh.transform(), lo, hi, cap);
    BoxLook capLook{Shade(look.top, 1.08f), Shade(look.top, 1.18f), {}};
    auto capVisible = DrawFaces(batch, view, cap, capLook);
    DrawEdges(batch, view, cap, capVisible, edge);
  }
}

void BoxModel::DrawQuad(GeometryBatch& batch, TextureCache& textures, const CameraView& view, const MeshRenderer& mesh) {
  const Material* m = mesh.material();
  Color color = m ? m->color : Color::white();
  TextureCache::Picture pic = m ? textures.Find(m->texture) : TextureCache::Picture{};
  Vector2 tiling = m ? m->mainTextureScale : Vector2{1, 1};
  float tx = std::max(std::fabs(tiling.x), 1e-3f), ty = std::max(std::fabs(tiling.y), 1e-3f);
  int nx = std::min(static_cast<int>(std::ceil(tx - 1e-4f)), 64), ny = std::min(static_cast<int>(std::ceil(ty - 1e-4f)), 64);
  const Transform& t = mesh.transform();
  Vector3 half = mesh.size * 0.5f;
  // Local point at fractions (fx, fy) of the quad, from its bottom-left.
  auto at = [&](float fx, float fy) {
    return ToSdl(view, t.TransformPoint(mesh.center + Vector3{-half.x + fx * mesh.size.x, -half.y + fy * mesh.size.y, 0}));
  };
  SDL_Color col = GeometryBatch::ToSdl(color);
  batch.Use(pic.texture);
  float du = pic.uv1.x - pic.uv0.x, dv = pic.uv1.y - pic.uv0.y;
  // One copy of the picture per tiling cell; a part cell at the far edge shows part of it.
  // A cell large on the screen is drawn in smaller pieces (see GroundLayer: SDL's software
  // rasteriser fails on large turned triangles).
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      float x0 = static_cast<float>(i), x1 = std::min(static_cast<float>(i + 1), tx);
      float y0 = static_cast<float>(j), y1 = std::min(static_cast<float>(j + 1), ty);
      ScreenPoint a = at(x0 / tx, y0 / ty), b = at(x1 / tx, y1 / ty), c = at(x1 / tx, y0 / ty);
      float span = std::max(std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - a.x, c.y - a.y));
      int k = std::clamp(static_cast<int>(std::ceil(span / 256)), 1, 16);
      for (int pj = 0; pj < k; ++pj)
        for (int pi = 0; pi < k; ++pi) {
          // This piece's share of the cell, in tiling units and in picture fractions.
          float fx0 = static_cast<float>(pi) / k, fx1 = static_cast<float>(pi + 1) / k;
          float fy0 = static_cast<float>(pj) / k, fy1 = static_cast<float>(pj + 1) / k;
          float px0 = x0 + (x1 - x0) * fx0, px1 = x0 + (x1 - x0) * fx1;
          float py0 = y0 + (y1 - y0) * fy0, py1 = y0 + (y1 - y0) * fy1;
          const ScreenPoint p[4] = {at(px0 / tx, py1 / ty), at(px1 / tx, py1 / ty), at(px1 / tx, py0 / ty),
                                    at(px0 / tx, py0 / ty)};
          float u0 = pic.uv0.x + du * (px0 - x0), u1 = pic.uv0.x + du * (px1 - x0);
          float v0 = pic.uv1.y - dv * (py1 - y0), v1 = pic.uv1.y - dv * (py0 - y0);
          const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
          batch.Quad(p, uv, col);
        }
    }
}

void BoxModel::DrawShadow(GeometryBatch& batch, const CameraView& view, const MeshRenderer& mesh, int quality) {
  if (mesh.shape != MeshRenderer::Shape::Box || !mesh.castShadows || quality <= 0) return;
  Vector3 c[8];
  Corners(mesh, c);
  std::array<Vector3, 16> ground{};
  int n = 0;
  for (const Vector3& p : c) {
    if (p.y < -0.01f) continue;  // below the ground: no shadow to throw
    float k = p.y / -kSun.y;
    ground[static_cast<size_t>(n++)] = {p.x + kSun.x * k, 0.002f, p.z + kSun.z * k};
  }
  if (n < 3) return;
  std::array<Vector3, 17> hull{};
  int h = Hull(ground, n, hull);
  if (h < 3) return;
  Vector3 centre = Centroid(hull.data(), h);
  float alpha = std::clamp(mesh.material() ? mesh.material()->color.a : 1.0f, 0.0f, 1.0f);
  batch.Use(nullptr);
  auto fan = [&](float grow, float a) {
    SDL_Color col{0, 0, 0, static_cast<Uint8>(255 * a * alpha)};
    ScreenPoint mid = ToSdl(view, centre);
    for (int i = 0; i < h; ++i) {
      Vector3 p0 = centre + (hull[static_cast<size_t>(i)] - centre) * grow;
      Vector3 p1 = centre + (hull[static_cast<size_t>((i + 1) % h)] - centre) * grow;
      batch.Triangle(mid, ToSdl(view, p0), ToSdl(view, p1), col);
    }
  };
  if (quality >= 2) {
    // Soft edges: a few wider, fainter copies under a lighter core.
    fan(1.10f, 0.07f);
    fan(1.05f, 0.09f);
    fan(1.0f, 0.20f);
  } else {
    fan(1.0f, 0.36f);
  }
}

}  // namespace engine
