#include "presentation/KeyFrameComponents.h"

#include "engine/ComponentRegistry.h"
#include "presentation/GOAnimation.h"

// Key-frame animation is driven from code: a template may carry the component, but its queue,
// callbacks and clocks are made at run time, so it has no template fields.
void RegisterKeyFrameComponents(engine::ComponentRegistry& registry) { registry.Register<GOAnimation>("GOAnimation"); }
