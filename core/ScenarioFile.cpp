/*
 * Turns a JSON list, given directly or read from a file, into actors standing at height 0. The
 * file form parses the text and hands over to the list form, which checks and places one entry at
 * a time. Both report bad input through the return value and the error text. The first bad entry
 * ends the run, and the actors placed before it stay in the world.
 */
#include "core/ScenarioFile.h"

#include <fstream>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "world/WorldManager.h"

bool ScenarioFile::PlaceScenario(const nlohmann::json& list, std::string& error) {
  if (!list.is_array()) return error = "a scenario is a list of actors", false;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& a = list[i];
    std::string where = "scenario actor " + std::to_string(i) + ": ";
    if (!a.is_object() || !a.contains("template") || !a["template"].is_string())
      return error = where + "needs a \"template\"", false;
    engine::Vector3 position;
    if (a.contains("tileX") || a.contains("tileY")) {
      // A missing key reads as JSON null here, so one tile coordinate without the other is refused
      // too.
      if (!a.value("tileX", nlohmann::json()).is_number_integer() || !a.value("tileY", nlohmann::json()).is_number_integer())
        return error = where + "\"tileX\" and \"tileY\" are whole numbers", false;
      // Tiles are half a unit apart with tile 50 at the origin: 53 gives 1.5 and 0 gives -25.
      position = {(a["tileX"].get<int>() - 50) * 0.5f, 0, (a["tileY"].get<int>() - 50) * 0.5f};
    } else {
      if (!a.value("x", nlohmann::json()).is_number() || !a.value("z", nlohmann::json()).is_number())
        return error = where + "needs \"x\" and \"z\" (or \"tileX\" and \"tileY\")", false;
      position = {a["x"].get<float>(), 0, a["z"].get<float>()};
    }
    int level = a.value("level", 1);
    std::string name = a["template"].get<std::string>();
    engine::GameObject* object =
        ActorManager::Instance()->ActiveActor("sactors", name, position, engine::Quaternion::identity());
    GameActor* actor = object ? object->GetComponent<GameActor>() : nullptr;
    if (!actor) return error = where + "no actor template \"" + name + "\" in sactors", false;
    actor->Init(level, 0);
    if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(actor, true);
  }
  return true;
}

bool ScenarioFile::PlaceScenarioFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) return error = "cannot read scenario " + path, false;
  // With exceptions off, a syntax error yields a discarded value, which the next line tests.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) return error = "scenario " + path + " is not valid JSON", false;
  return PlaceScenario(j, error);
}
