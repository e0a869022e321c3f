#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Types.h"
#include "platform/physics/PhysicsBody.h"

namespace careday {

// The Box2D world of the physics bodies, stepped once per fixed physics step
// before the overlap pass: bodies follow moves from outside, requests are
// carried out, the world steps, dynamic bodies write their placement back,
// then bumps are told. Everything runs in a fixed order (the bodies'
// creation order), so the same inputs give the same positions.
class PhysicsWorld : public GameSystem {
public:
    explicit PhysicsWorld(Game& game);
    ~PhysicsWorld() override;

    void add(PhysicsBody& body);
    // The body leaves the world now (hidden, switched off, removed).
    void drop(const PhysicsBody& body);
    // The body's velocity; zero while it is out of the world.
    Vec2 velocity(const PhysicsBody& body) const;
    // Bodies in the world now.
    int bodiesInWorld() const;

    // One step; the game calls it from its physics step.
    void step();

private:
    struct Impl;
    Game* game_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace careday
