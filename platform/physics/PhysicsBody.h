#pragma once
#include <string>

#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"

namespace careday {

struct DataValue;

// A dynamic body falls under gravity and is pushed by contacts; a static one
// (ground, walls) stays where its object is put.
enum class BodyKind { dynamic, fixed };
template <>
struct FieldCodec<BodyKind> {
    static void load(BodyKind& v, const DataValue& j, LoadContext& ctx, const std::string& where);
    static void copy(BodyKind& d, const BodyKind& s, const RemapContext&) { d = s; }
};

// A 2D box body of the physics world (Box2D), stepped with the fixed physics
// step before the overlap pass. Between steps the object's placement is the
// body's: after each step a dynamic body writes its world x, y and turn back
// to its object. An object placed from outside (a tween, a script) since then
// takes its body along at the next step: a move sets the body there at rest
// (the mover holds it; it falls from rest when let go), a turn sets its angle
// and stops its spin; either leaves the other motion alone.
//
// Bodies whose boxes begin to touch raise onBump on every script of both
// objects (switched on or not), each told the other object, in the bodies'
// creation order. A body takes part while switched on, on a shown object in
// play; hidden, switched off or removed it leaves the world at once and comes
// back where its object is when it takes part again.
class PhysicsBody : public Part {
public:
    static constexpr float kGravity = -9.81f;  // world units per second squared, times gravityFactor

    BodyKind bodyType = BodyKind::dynamic;
    // The box in the object's own space, centred on the object plus offset;
    // the object's world scale applies, its tilt turns the body.
    Vec2 size{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};
    float gravityFactor = 1.0f;  // read at every step
    float friction = 0.6f;
    float density = 1.0f;
    bool fixedRotation = false;  // contacts never turn it

    static void describe(ClassBuilder<PhysicsBody>& c);

    // Moves the body to this world x and y over the next physics step. On a
    // dynamic body the move goes through the solver, so a wall stops it, and
    // comes on top of its own motion across the move (its fall): when the
    // step is over, its motion along the move is gone again, so a body asked
    // no more stands (and still falls). A static body is set there. A newer
    // request before the step replaces the older; a step takes one request.
    // The request is kept as the way from where the object is now: an
    // object placed elsewhere before the step moves that way from there.
    void stepTo(Vec2 worldPosition);
    bool hasRequest() const { return requested_; }
    Vec2 requestedPosition() const { return request_; }

    // The body's own velocity, world units per second (zero while out of the world).
    Vec2 velocity() const;
    // Takes part now: switched on, on a shown object in play.
    bool takesPart() const;

protected:
    void onAttached() override;
    void onEnabledChanged(bool on) override;
    void onShownChanged(bool shown) override;
    void onRemoved() override;

private:
    friend class PhysicsWorld;
    Vec2 request_{0.0f};
    Vec2 requestFrom_{0.0f};
    bool requested_ = false;
};

}  // namespace careday
