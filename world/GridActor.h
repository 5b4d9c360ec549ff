#pragma once
// What the tile grid knows of an actor standing on it: its anchor tile and footprint, its side
// and whether it flies, its hit points, whether it watches the tiles around it, and the event
// its tiles subscribe to. The actor kinds live in a higher folder and derive from this, so the
// grid's searches read these fields directly and reach the kinds only through the hooks.
#include <string>

#include "base/ActorMatrial.h"
#include "base/ActorType.h"
#include "presentation/AnimationOwner.h"
#include "world/GameActorEvent.h"
#include "world/TileActorList.h"

class GridActor : public AnimationOwner {
 public:
  ::ActorType ActorType() const { return actorType; }
  ActorMatrial Material() const { return material; }
  int HP() const { return hp; }
  int CurrHP() const { return curHP; }
  void CurrHP(int value) { curHP = value; }
  int SizeMinX() const { return sizeMinX; }
  int SizeMaxX() const { return sizeMaxX; }
  int SizeMinY() const { return sizeMinY; }
  int SizeMaxY() const { return sizeMaxY; }
  bool IsAir() const { return isAir; }
  bool IsObserver() const { return isObserver; }
  int ObserverRange() const { return observerRange; }
  // Actors with the same selected name are picked together (a row).
  const std::string& SelectedName() const { return selectedName; }

  virtual void Hit(int damage) = 0;
  // An actor this one watches came onto, or left, one of its watched tiles.
  virtual void ObservedEnter(GridActor* actor) = 0;
  virtual void ObservedExit(GridActor* actor) = 0;

  // Tells every tile the actor covers that it left; false when it stood on none.
  bool CallComeout() {
    if (Comeout.Empty()) return false;
    Comeout.Raise(this);
    return true;
  }

  // Every tile the actor covers is subscribed; raised when the actor leaves its tiles.
  GameActorEvent Comeout;
  // Its places in the lists of the tiles it covers, kept by the tiles.
  TileSlots tileSlots;
  int TileX = 0;  // anchor column
  int TileY = 0;  // anchor row

 protected:
  ActorMatrial material = ActorMatrial::skin;
  int hp = 1;
  int sizeMinX = 0;
  int sizeMaxX = 0;
  int sizeMinY = 0;
  int sizeMaxY = 0;
  bool isObserver = false;
  int observerRange = 5;
  std::string selectedName;
  ::ActorType actorType = ::ActorType::Player;
  bool isAir = false;
  int curHP = 0;
};
