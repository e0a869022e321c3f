/*
 * Ties a body part to the physics world: it registers the fields that scene data can set and
 * passes life-cycle changes on. Attaching lists the part with the world; switching it off, hiding
 * or removing it takes its Box2D body out at once. Nothing here brings a body back: the world's
 * next step does that once takesPart() holds.
 */
#include "platform/physics/PhysicsBody.h"

#include <array>

#include "platform/core/Game.h"
#include "platform/core/SceneObject.h"
#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/CatalogEntry.h"
#include "platform/physics/PhysicsWorld.h"

namespace careday {

namespace {
// static is a C++ keyword, so the data name "static" maps to the enumerator fixed.
constexpr std::array<EnumName<BodyKind>, 2> kBodyKindNames{{
    {"dynamic", BodyKind::dynamic},
    {"static", BodyKind::fixed},
}};
}  // namespace

void FieldCodec<BodyKind>::load(BodyKind& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    const nlohmann::json& j = data;
    loadNamedEnum(v, j, ctx, where, kBodyKindNames);
}

CAREDAY_REGISTER(PhysicsBody);

void PhysicsBody::describe(ClassBuilder<PhysicsBody>& c) {
    c.field("bodyType", &PhysicsBody::bodyType)
        .field("size", &PhysicsBody::size)
        .field("offset", &PhysicsBody::offset)
        .field("gravityFactor", &PhysicsBody::gravityFactor)
        .field("friction", &PhysicsBody::friction)
        .field("density", &PhysicsBody::density)
        .field("fixedRotation", &PhysicsBody::fixedRotation);
}

void PhysicsBody::stepTo(Vec2 worldPosition) {
    request_ = worldPosition;
    // The step applies the difference of the two points: asked for x = 5 while at 2, then placed
    // at 10 from outside, the object heads for 13.
    requestFrom_ = Vec2(object().position());
    requested_ = true;
}

Vec2 PhysicsBody::velocity() const {
    if (removed()) return Vec2(0.0f);
    return game().system<PhysicsWorld>().velocity(*this);
}

bool PhysicsBody::takesPart() const {
    if (!enabled() || removed()) return false;
    const SceneObject& o = object();
    return !o.removed() && !o.isTemplate() && o.shown();
}

void PhysicsBody::onAttached() { game().system<PhysicsWorld>().add(*this); }

void PhysicsBody::onEnabledChanged(bool on) {
    if (!on) game().system<PhysicsWorld>().drop(*this);
}

void PhysicsBody::onShownChanged(bool shown) {
    if (!shown) game().system<PhysicsWorld>().drop(*this);
}

void PhysicsBody::onRemoved() { game().system<PhysicsWorld>().drop(*this); }

}  // namespace careday
