/*
 * Reaches the struck object and its transform through the collider, giving null when there is
 * none.
 */
#include "engine/Ray.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
