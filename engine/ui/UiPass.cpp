/*
 * Walks each active root canvas depth first and turns its widgets into draw commands and pointer
 * targets. Run makes one Walker per canvas, which carries the scale and sorting order, while Visit
 * hands the rectangle and clip down from parent to child. Within an object the order matters: sort
 * the components, settle rectangle and clip, arrange the layout group and scroll the field, emit
 * the graphics, visit the children, then draw the caret. Layout happens even when no draw list is
 * given. The results borrow pointers to sprites, strings and graphics, so they must be used before
 * those change or go away.
 */
#include "engine/ui/UiPass.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/BlockSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {

// Rectangles that do not overlap give a size of 0, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The rectangle means something only while the flag is on. A clip that has shrunk to nothing stays
// on, which is different from having no clip.
struct Clip {
  Rect rect;
  bool on = false;
  Clip With(const Rect& r) const { return {on ? Intersect(rect, r) : r, true}; }
};

class Walker {
 public:
  // Graphics and buttons past this many widget components on one object are passed over; its
  // rectangle, mask, layout group and field are still found.
  static constexpr size_t kMaxParts = 16;

  Walker(UiDrawList* draws, std::vector<UiHitTarget>* hits, float scale, int order)
      : draws(draws), hits(hits), scale(scale), order(order) {}

  // Checking the object's own active flag is enough, because the children of an inactive object
  // are never reached.
  void Visit(GameObject* o, const Rect& parentRect, Clip clip, bool isRoot) {
    if (!o->activeSelf()) return;
    // One look at the components sorts out the widget parts this object has.
    RectTransform* rt = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    InputField* field = nullptr;
    // The widget components in order (an object rarely has more than a handful).
    UiBehaviour* parts[kMaxParts];
    size_t count = 0;
    for (auto& c : o->Components()) {
      // A disabled component counts as absent: a disabled Mask does not clip, and a disabled
      // RectTransform leaves the object with its parent's rectangle.
      auto* ui = c->enabled() ? dynamic_cast<UiBehaviour*>(c.get()) : nullptr;
      if (!ui) continue;
      if (count < kMaxParts) parts[count++] = ui;
      switch (ui->uiKind()) {
        case UiKind::RectTransform: if (!rt) rt = static_cast<RectTransform*>(ui); break;
        case UiKind::Mask: mask = static_cast<Mask*>(ui); break;
        case UiKind::LayoutGroup: layout = static_cast<LayoutGroup*>(ui); break;
        case UiKind::InputField: field = static_cast<InputField*>(ui); break;
        default: break;
      }
    }
    Rect r = rt && !isRoot ? rt->Place(parentRect, scale) : parentRect;
    Clip own = mask ? clip.With(r) : clip;
    // Arrange works in unscaled units, so 300 pixels at scale 1.5 are passed as 200. It runs
    // before the children are visited so that their Place calls see its outcome in this same walk.
    if (layout) layout->Arrange({r.width / scale, r.height / scale});
    // This sets the text's scroll offset, so it has to come before the children, where the text is
    // normally drawn.
    if (field) KeepCaretInView(*field);
    for (size_t i = 0; i < count; ++i) {
      UiBehaviour* ui = parts[i];
      switch (ui->uiKind()) {
        case UiKind::Button: static_cast<Button*>(ui)->RefreshLook(); break;
        case UiKind::Image: {
          auto& image = static_cast<Image&>(*ui);
          if (!mask || mask->showMaskGraphic) DrawImage(image, r, own);
          Hit(image, r, own);
          break;
        }
        case UiKind::BlockSet: {
          auto& set = static_cast<BlockSet&>(*ui);
          DrawBlocks(set, r, own);
          Hit(set, r, own);
          break;
        }
        case UiKind::Text: {
          auto& text = static_cast<Text&>(*ui);
          DrawText(text, r, own);
          Hit(text, r, own);
          break;
        }
        default: break;
      }
    }
    for (Transform* child : o->transform().Children()) Visit(child->gameObject(), r, own, false);
    // The caret comes after the children so that it lies over the text and can use the rectangle
    // DrawText stored for it.
    if (field) DrawCaret(*field, own);
  }

 private:
  // Needs a draw list. The returned reference holds only until the next Add, which may move the
  // commands.
  UiDrawCommand& Add(UiDrawKind kind, const Rect& rect, const Clip& clip, Color color) {
    UiDrawCommand& d = draws->commands.emplace_back();
    d.kind = kind;
    d.rect = rect;
    d.clip = clip.rect;
    d.clipped = clip.on;
    d.color = color;
    return d;
  }

  // Neither size nor colour is checked, so a fully transparent graphic still catches the pointer.
  // Targets are appended in drawing order, later ones lying on top.
  void Hit(Graphic& g, const Rect& r, const Clip& clip) {
    if (!hits || !g.raycastTarget) return;
    hits->push_back({r, clip.rect, clip.on, &g, order});
  }

  void DrawImage(const Image& image, const Rect& r, const Clip& clip) {
    if (!draws) return;
    Color color = image.DrawColor();
    if (color.a <= 0 || r.width <= 0 || r.height <= 0 || image.MissingSprite()) return;
    const Sprite* sprite = image.sprite();
    if (!sprite) {
      Rect shown = r;
      if (image.type == ImageType::Filled) FillRects(image, shown, nullptr);
      if (shown.width > 0 && shown.height > 0) Add(UiDrawKind::Block, shown, clip, color);
      return;
    }
    Rect shown = r;
    Rect source = sprite->rect;
    if (image.preserveAspect && source.width > 0 && source.height > 0) {
      // The smaller ratio fits the whole picture inside: a 50x50 sprite in a 200x100 rectangle
      // gets k = 2 and is shown 100x100, moved 50 to the right.
      float k = std::min(r.width / source.width, r.height / source.height);
      shown = {r.x + (r.width - source.width * k) * 0.5f, r.y + (r.height - source.height * k) * 0.5f,
               source.width * k, source.height * k};
    }
    UiDrawKind kind = UiDrawKind::Picture;
    if (image.type == ImageType::Filled) {
      FillRects(image, shown, &source);
      if (shown.width <= 0 || shown.height <= 0) return;
    } else if (image.type == ImageType::Sliced && image.sliceBorder > 0) {
      kind = UiDrawKind::SlicedPicture;
    }
    UiDrawCommand& d = Add(kind, shown, clip, color);
    d.sprite = sprite;
    d.source = source;
    if (kind == UiDrawKind::SlicedPicture) {
      // Each border is held to half the size so that opposite borders cannot overlap. With
      // sliceBorder 20 and scale 2, a source 30 wide gets 15, and a shown width of 60 gets 30
      // instead of 40.
      d.sourceBorder = std::min({image.sliceBorder, source.width * 0.5f, source.height * 0.5f});
      d.border = std::min({image.sliceBorder * scale, shown.width * 0.5f, shown.height * 0.5f});
    }
  }

  void DrawBlocks(const BlockSet& set, const Rect& r, const Clip& clip) {
    if (!draws || r.width <= 0 || r.height <= 0) return;
    Color tint = set.DrawColor();
    for (const Block& b : set.blocks) {
      // Block areas are fractions of the set's rectangle, and whatever reaches outside it is cut
      // off. With r.x 10 and width 200, an area with x 0.5 and width 0.5 covers 110 to 210.
      Rect shown = Intersect(r, {r.x + b.area.x * r.width, r.y + b.area.y * r.height, b.area.width * r.width,
                                 b.area.height * r.height});
      Color c{b.color.r * tint.r, b.color.g * tint.g, b.color.b * tint.b, b.color.a * tint.a};
      if (shown.width > 0 && shown.height > 0 && c.a > 0) Add(UiDrawKind::Block, shown, clip, c);
    }
  }

  // The share fillAmount of the rectangle (and of the picture, whose rows run top-down).
  static void FillRects(const Image& image, Rect& shown, Rect* source) {
    // Screen y runs up while texture y runs down, so the vertical cases move opposite edges.
    // Filling a quarter from the start keeps the bottom 25 of 100 screen pixels, and for a 40-row
    // source moves its y down by 30 to keep the last 10 rows.
    float f = image.ClampedFill();
    bool fromEnd = image.fillOrigin == FillOrigin::End;
    if (image.fillMethod == FillMethod::Horizontal) {
      float w = shown.width * f;
      if (fromEnd) shown.x += shown.width - w;
      shown.width = w;
      if (source) {
        float sw = source->width * f;
        if (fromEnd) source->x += source->width - sw;
        source->width = sw;
      }
    } else {
      float h = shown.height * f;
      if (fromEnd) shown.y += shown.height - h;
      shown.height = h;
      if (source) {
        float sh = source->height * f;
        if (!fromEnd) source->y += source->height - sh;  // the bottom rows of the picture
        source->height = sh;
      }
    }
  }

  struct LinePlacement {
    float x0 = 0, top = 0, step = 0;
  };

  // Where the first line starts and how far apart lines are, for the text's alignment.
  LinePlacement Place(const Text& text, const TextLayoutResult& layout, const Rect& r) const {
    LinePlacement p;
    p.step = layout.lineHeight * text.lineSpacing;
    // The row of the alignment: 0 is top, 1 middle and 2 bottom. Value 5 gives 5 / 3 = 1 here and
    // 5 % 3 = 2 in LineX, so middle right.
    int v = static_cast<int>(text.alignment) / 3;
    float top = r.y + r.height;
    if (v == 1) top -= (r.height - layout.height) * 0.5f;
    else if (v == 2) top = r.y + layout.height;
    p.top = top;
    p.x0 = r.x - text.scrollX;
    return p;
  }

  static float LineX(const Text& text, const Rect& r, float x0, float width) {
    int h = static_cast<int>(text.alignment) % 3;
    if (h == 1) return x0 + (r.width - width) * 0.5f;
    if (h == 2) return x0 + r.width - width;
    return x0;
  }

  void DrawText(Text& text, const Rect& r, const Clip& clip) {
    // Stored before the early returns, because DrawCaret reads it even when the text has no lines.
    text.laidOutRect = r;
    const TextLayoutResult& layout = text.LayoutFor(r, scale);
    if (!draws) return;
    Color color = text.DrawColor();
    if (color.a <= 0 || layout.lines.empty()) return;
    LinePlacement p = Place(text, layout, r);
    Clip c = text.clipToRect ? clip.With(r) : clip;
    const std::string& font = text.LaidOutFont();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      // A line may hang below the rectangle by a quarter of its height. With line height 20 and
      // step 20 from the top of a 50 high rectangle, the third line would end at -10, below the
      // limit of -5, so drawing stops there.
      float lineTop = p.top - static_cast<float>(i) * p.step;
      // Lines that do not fit are left out, but never the first.
      if (i > 0 && text.verticalOverflow == VerticalWrapMode::Truncate &&
          lineTop - layout.lineHeight < r.y - layout.lineHeight * 0.25f)
        break;
      const TextLine& line = layout.lines[i];
      if (line.text.empty()) continue;
      Rect box{LineX(text, r, p.x0, line.width), lineTop - layout.lineHeight, line.width, layout.lineHeight};
      UiDrawCommand& d = Add(UiDrawKind::TextLine, box, c, color);
      // Borrowed from the text's layout, so the command is good only until that text is laid out
      // again.
      d.line = &line.text;
      d.font = &font;
      d.px = text.LaidOutPixelSize();
      d.style = text.fontStyle;
      // Rounded to whole pixels but never to nothing: width 1 at scale 0.3 still gives 1, and
      // width 2 at scale 1.3 gives 3.
      d.outline = text.outlineWidth > 0 ? std::max(1, static_cast<int>(static_cast<float>(text.outlineWidth) * scale + 0.5f)) : 0;
      d.outlineColor = text.outlineColor;
      d.outlineColor.a *= color.a;
    }
  }

  // Width of the field's text up to the caret, in screen pixels.
  static float CaretOffset(const InputField& field, const Text& t) {
    std::string_view all(field.text);
    // The caret position counts code points, so it is turned into a byte offset before the text is
    // cut.
    std::string_view before = all.substr(0, utf8::OffsetOf(all, static_cast<size_t>(field.caretPosition())));
    return FontMetrics::Current().TextWidth(t.LaidOutFont(), t.LaidOutPixelSize(), t.fontStyle, before);
  }

  void KeepCaretInView(InputField& field) {
    Text* t = field.textComponent;
    if (!t) return;
    Rect tr = RectTransform::ScreenRectOf(t->gameObject());
    t->clipToRect = true;
    t->LayoutFor(tr, scale);
    float full = FontMetrics::Current().TextWidth(t->LaidOutFont(), t->LaidOutPixelSize(), t->fontStyle, field.text);
    if (full <= tr.width) {
      t->scrollX = 0;
      return;
    }
    float caretX = CaretOffset(field, *t);
    float margin = field.caretWidth * scale;
    // Scrolls only as far as needed. For a width of 100, margin 2 and caret at 150, the offset
    // becomes 52; moving the caret back to 30 then makes it 30. The final clamp stops the text
    // from scrolling past its end after a deletion.
    if (caretX - t->scrollX > tr.width - margin) t->scrollX = caretX - tr.width + margin;
    if (caretX - t->scrollX < 0) t->scrollX = caretX;
    t->scrollX = std::clamp(t->scrollX, 0.0f, std::max(0.0f, full - tr.width + margin));
  }

  void DrawCaret(const InputField& field, const Clip& clip) {
    if (!draws || !field.CaretVisible() || !field.textComponent) return;
    const Text& t = *field.textComponent;
    const Rect& r = t.laidOutRect;
    const TextLayoutResult& layout = t.LayoutFor(r, scale);
    LinePlacement p = Place(t, layout, r);
    float lineHeight = layout.lineHeight;
    float width = layout.lines.empty() ? 0 : layout.lines.front().width;
    if (layout.lines.empty()) {  // an empty field: the caret stands where the text would start
      int v = static_cast<int>(t.alignment) / 3;
      // A layout without lines has height 0, so Place cannot centre the caret. Here a 40 high
      // rectangle with line height 20 gets its top at 30, leaving 10 above and below.
      p.top = v == 0 ? r.y + r.height : v == 1 ? r.y + (r.height + lineHeight) * 0.5f : r.y + lineHeight;
    }
    float x = LineX(t, r, p.x0, width) + CaretOffset(field, t);
    float w = std::max(1.0f, field.caretWidth * scale);
    Add(UiDrawKind::Block, {x, p.top - lineHeight, w, lineHeight}, clip.With(r), field.caretColor);
  }

  UiDrawList* draws;
  std::vector<UiHitTarget>* hits;
  float scale;
  int order;
};

}  // namespace

void UiPass::Run(UiDrawList* draws, std::vector<UiHitTarget>* hits) {
  // Static so that its storage can be kept between calls, which means that calls must not overlap.
  static std::vector<Canvas*> canvases;
  Canvas::RootCanvases(canvases);
  if (draws) draws->Clear();
  if (hits) hits->clear();
  Vector2 screen = Canvas::ScreenSize();
  for (Canvas* canvas : canvases) {
    if (!canvas->isActiveAndEnabled()) continue;
    Walker walker(draws, hits, canvas->ScaleFactor(), canvas->sortingOrder);
    // The root starts with the whole screen and no clip.
    walker.Visit(canvas->gameObject(), {0, 0, screen.x, screen.y}, {}, true);
  }
}

}  // namespace engine
