#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace careday::FeedingSlots {

// Every food of the feeding scene sits at the origin of its parent: its slot
// in the list, or its place on the table or in a panel. Both managers send
// foods back there alike.

// A linear move, in world space, onto the parent's world position.
void moveToSlot(Ref<SceneObject> obj, float time);

// The food's HitBox off, its drag frozen, and a 0.3 s move onto its slot,
// where it stays until something re-arms it.
void freezeInSlot(Ref<SceneObject> obj);

}  // namespace careday::FeedingSlots
