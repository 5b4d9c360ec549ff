#pragma once
// How the records nested in presentation components are written in templates:
//   animation event   {"Frame": 15, "Index": 0, "Event": "AnimEnd"}   (Event: name or number)
//   effect entry      {"EffectKey": "Hit_Blood", "Attach": {"ref": "Muzzle"}, "IsAttach": true,
//                      "IsFollow": false, "MaterialEffests": [{"Material": "iron", "EffectKey": "Hit_Spark"}]}
//                     (Material: name or number)
// The template reader finds these by the record types.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "presentation/EffectEvent.h"
#include "presentation/SAnimation.h"

bool ReadAny(const nlohmann::json& j, SAnimation::SAnimEventInfo& out, const engine::RefResolver& refs, std::string& why);
bool ReadAny(const nlohmann::json& j, EffectEvent::EffectInfo& out, const engine::RefResolver& refs, std::string& why);
bool ReadAny(const nlohmann::json& j, EffectEvent::EffectInfo::MaterialInfo& out, const engine::RefResolver& refs,
             std::string& why);
