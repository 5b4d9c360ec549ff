/*
 * Turns JSON records nested in component templates into animation events and effect entries. Each
 * ReadAny first insists on an object, then reads its keys through Member, and enumerations through
 * ReadEnum. The first failure stops the chain and leaves its reason in why, while fields read
 * before it stay written in out.
 */
#include "presentation/PresentationFields.h"

#include <array>
#include <string_view>

namespace {

using nlohmann::json;

// An enumeration written as its number or as one of its names (matched exactly).
template <typename E, size_t N>
bool ReadEnum(const json& j, E& out, const std::array<std::string_view, N>& names, std::string& why) {
  if (j.is_number_integer()) {
    out = static_cast<E>(j.get<int>());
    return true;
  }
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // The position in the table becomes the enumeration value: "Attack" is entry 3 of kEventNames
    // and yields 3.
    for (size_t i = 0; i < N; ++i)
      if (names[i] == s) return out = static_cast<E>(i), true;
    why = "unknown name \"" + s + "\"";
    return false;
  }
  why = "expected a number or a name";
  return false;
}

// Reads key of object j into out when present; missing keys keep their defaults.
template <typename M>
bool Member(const json& j, const char* key, M& out, const engine::RefResolver& refs, std::string& why) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (engine::fields::ReadAny(*it, out, refs, why)) return true;
  // Each level puts its key in front, so the final message reads as a path to the faulty value.
  why = std::string(key) + ": " + why;
  return false;
}

// Needed before any lookup: find on a JSON value that is not an object just returns end(), so a
// bare 5 would otherwise pass as a record full of defaults.
bool ExpectObject(const json& j, std::string& why) {
  if (j.is_object()) return true;
  why = "expected an object";
  return false;
}

// Order matters here and in kMaterialNames: ReadEnum casts the index, so entries must follow the
// numbering of the enumeration.
constexpr std::array<std::string_view, 5> kEventNames{"EffectEnable", "EffectTargetEnable", "EffectFire", "Attack",
                                                      "AnimEnd"};
constexpr std::array<std::string_view, 4> kMaterialNames{"skin", "iron", "stone", "wood"};

}  // namespace

bool ReadAny(const json& j, SAnimation::SAnimEventInfo& out, const engine::RefResolver& refs, std::string& why) {
  if (!ExpectObject(j, why) || !Member(j, "Frame", out.Frame, refs, why) || !Member(j, "Index", out.Index, refs, why))
    return false;
  auto it = j.find("Event");
  if (it != j.end() && !ReadEnum(*it, out.Event, kEventNames, why)) return why = "Event: " + why, false;
  return true;
}

bool ReadAny(const json& j, EffectEvent::EffectInfo::MaterialInfo& out, const engine::RefResolver& refs,
             std::string& why) {
  if (!ExpectObject(j, why) || !Member(j, "EffectKey", out.EffectKey, refs, why)) return false;
  auto it = j.find("Material");
  if (it != j.end() && !ReadEnum(*it, out.Material, kMaterialNames, why)) return why = "Material: " + why, false;
  return true;
}

bool ReadAny(const json& j, EffectEvent::EffectInfo& out, const engine::RefResolver& refs, std::string& why) {
  return ExpectObject(j, why) && Member(j, "EffectKey", out.EffectKey, refs, why) &&
         Member(j, "MaterialEffests", out.MaterialEffests, refs, why) && Member(j, "Attach", out.Attach, refs, why) &&
         Member(j, "IsAttach", out.IsAttach, refs, why) && Member(j, "IsFollow", out.IsFollow, refs, why);
}
