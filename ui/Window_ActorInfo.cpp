#include "ui/Window_ActorInfo.h"

#include "actors/GameActor.h"

void Window_ActorInfo::Init(engine::Transform* parent) { WindowBase::Init(parent); }

void Window_ActorInfo::SetActor(GameActor* actor, int /*depth*/, bool shop) {
  isShop = shop;
  selectedActor = actor;
}

void Window_ActorInfo::OnNext() {}
void Window_ActorInfo::OnBack() {}
void Window_ActorInfo::OnClose() {}
void Window_ActorInfo::Update() {}
GameActor* Window_ActorInfo::SelectedActor() const { return selectedActor.get(); }
std::string Window_ActorInfo::IconKey(const GameActor& actor) { return actor.ActorName(LanguageKey::English); }
