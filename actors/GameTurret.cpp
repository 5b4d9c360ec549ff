/*
 * Turns the head toward the aim, reloads, then runs the search-and-fire states, in that order each
 * frame. TurnHead leaves the remaining angle in targetAngle, and the Aim state holds its fire
 * until that is below turretFireAngle. A target found in Idle is thus measured in the next frame
 * before it can be fired at.
 */
#include "actors/GameTurret.h"

#include <cmath>

#include "engine/Rigidbody.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/SAnimationController.h"
#include "rules/GameDatas.h"
#include "world/WorldManager.h"

namespace {

// The head turns about the vertical only: it aims along the ground.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void GameTurret::TurnHead(GameActor& target) {
  engine::Transform& head = emitter ? emitter->transform() : transform();
  engine::Vector3 direction = Flat(target.transform().position() - head.position());
  if (direction.SqrMagnitude() < 1e-12f) return;  // standing on it
  engine::Vector3 forward = Flat(head.forward());
  if (rotationSpeed > 0 && emitter) {
    float cosAngle = engine::Vector3::Dot(forward.Normalized(), direction.Normalized());
    // Rounding can push the dot product just past 1, where acos gives NaN and the fire test would
    // fail.
    cosAngle = cosAngle > 1 ? 1 : (cosAngle < -1 ? -1 : cosAngle);
    targetAngle = std::acos(cosAngle) * engine::kRad2Deg;
    engine::Vector3 axis = engine::Vector3::Cross(forward.Normalized(), direction.Normalized());
    // Facing straight away the cross product vanishes: turn about the vertical instead of
    // standing still with its back to the target.
    if (axis.SqrMagnitude() < 1e-8f && targetAngle > 90) axis = engine::Vector3::up();
    // The axis is not normalized, so its length is the sine of the angle: at 30 degrees the torque
    // is 0.5 * 30 = 15 times rotationSpeed, and it fades to zero as the head lines up.
    if (auto* body = emitter->GetComponent<engine::Rigidbody>()) body->AddTorque(axis * targetAngle * rotationSpeed);
  } else {
    // This branch turns at once and leaves targetAngle as it was, 0 from the start, so the angle
    // does not delay the shot.
    head.SetRotation(engine::Quaternion::LookRotation(direction));
  }
}

void GameTurret::MyUpdate() {
  AdvanceAnimation();
  if (IsReserveActor) return;

  GameActor* target = aim.get();
  if (target && IsPresent(target) && target->CurrHP() > 0) TurnHead(*target);
  // The sprite shows the way the head points.
  if (sAnimator && emitter) sAnimator->Rotation(emitter->transform().forward());

  // An animation that ended in AdvanceAnimation leaves its remainder here; it counts toward the
  // reload once.
  float dt = engine::Time::deltaTime() + remainderTime;
  remainderTime = 0;
  if (!isLoad) {
    currShootingDelay -= dt;
    if (currShootingDelay <= 0) isLoad = true;
  }

  switch (currState) {
    case States::Idle: {
      GameActor* found = SearchEnemy();
      aim = found;
      if (found && found->CurrHP() >= 1) currState = States::Aim;
      break;
    }
    case States::Aim:
      if (!target || !IsPresent(target) || target->CurrHP() <= 0) {
        aim = nullptr;
        currState = States::Idle;
      } else if (isLoad && std::fabs(targetAngle) < GameDatas::Tables().turretFireAngle) {
        GameActor* one[1] = {target};
        Action("Attack", one);
        currShootingDelay += shootingDelay;
        isLoad = false;
      }
      break;
    case States::Action:
      ActionAnimationLost();
      break;
    default:
      break;
  }
}
