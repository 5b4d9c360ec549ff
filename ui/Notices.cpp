/*
 * Keeps a log of notices for the current game and passes each new one on to the player. Every way
 * of raising a notice ends in Add, which stores the entry and then hands it to the installed
 * shower, or to a message box when there is none and the lobby window exists. The log, the shower
 * and its owner sit in one State taken from the game context.
 */
#include "ui/Notices.h"

#include "base/GameContext.h"
#include "engine/Runtime.h"
#include "localization/LTNotice.h"
#include "ui/GUIController.h"
#include "ui/Window_MessageBox.h"

namespace {

struct State {
  std::deque<Notices::Entry> log;
  Notices::Shower shower;
  const void* owner = nullptr;
};

// The notices of the running game, held by the game context.
State& Current() { return GameContext::Current().Data<State>(); }

void Add(Notices::Entry entry) {
  State& s = Current();
  // Dropping the oldest before the push keeps the log within kLogLimit: at 10000 entries, one
  // leaves and one joins.
  if (s.log.size() >= Notices::kLogLimit) s.log.pop_front();
  s.log.push_back(entry);
  if (s.shower) {
    s.shower(s.log.back());
  } else if (GUIController::Exists() && GUIController::Instance()->GetWindow(WindowKey::Lobby)) {
    // The lobby has no notice stack: a press there that cannot be done still says why.
    Window_MessageBox::Ask(s.log.back().text, Window_MessageBox::OK, nullptr);
  }
}

}  // namespace

void Notices::Raise(std::string_view key, std::string text) {
  Add({engine::Runtime::Get().frameCount(), std::string(key), std::move(text), std::nullopt});
}

void Notices::RaiseAt(std::string_view key, std::string text, engine::Vector3 place) {
  Add({engine::Runtime::Get().frameCount(), std::string(key), std::move(text), place});
}

void Notices::NotEnough(ResourcesType currency, int price) {
  std::string_view key = currency == ResourcesType::Energy ? "NotEnoughEnergy" : "NotEnoughMetal";
  Raise(key, LTNotice::Phrase(key, std::to_string(price)));
}

const std::deque<Notices::Entry>& Notices::Log() { return Current().log; }
void Notices::ClearLog() { Current().log.clear(); }
void Notices::ShowWith(const void* owner, Shower shower) {
  Current().owner = owner;
  Current().shower = std::move(shower);
}

void Notices::StopShowing(const void* owner) {
  // A stack that closes after another has taken over must not remove the newer shower, so a stale
  // owner changes nothing.
  if (Current().owner != owner) return;
  Current().owner = nullptr;
  Current().shower = nullptr;
}
