#pragma once
// The base of every widget component. Each one says what kind it is, so the layout pass can
// sort an object's components with one type check each instead of one per widget kind.
#include "engine/Component.h"

namespace engine {

enum class UiKind { Canvas, RectTransform, Image, Text, Button, ScrollRect, InputField, Mask, LayoutGroup, BlockSet };

class UiBehaviour : public Component {
 public:
  UiKind uiKind() const { return kind; }

 protected:
  explicit UiBehaviour(UiKind kind) : kind(kind) { runsWhilePaused = true; }
  UiBehaviour(const UiBehaviour&) = default;

 private:
  UiKind kind;
};

}  // namespace engine
