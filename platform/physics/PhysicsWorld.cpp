/*
 * Runs the Box2D simulation behind the body parts. A step first takes out bodies that no longer
 * take part, brings the others in line with their objects, lets the solver run, writes placements
 * back and only then tells scripts about the touches noted during the solve. Entries are sorted by
 * creation index, which the fixtures carry as user data, so a contact leads back to its part by
 * binary search. Each entry remembers the last placement shared with its object; a difference from
 * it means a move from outside.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/ObjectScript.h"
#include "platform/core/SceneObject.h"

namespace careday {

namespace {
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Degrees per radian: objects turn in degrees, Box2D in radians, so 90 / kDegrees is about 1.5708.
constexpr float kDegrees = 57.29577951308232f;
constexpr std::string_view kBump = "onBump";

b2Vec2 b2(Vec2 v) { return b2Vec2(v.x, v.y); }
Vec2 vec(const b2Vec2& v) { return Vec2(v.x, v.y); }
}  // namespace

struct PhysicsWorld::Impl : public b2ContactListener {
    // One per added part, kept until a step finds the part gone. body and fixture belong to the
    // Box2D world and are null while the part is out of it.
    struct Entry {
        Ref<PhysicsBody> part;
        std::uint64_t key = 0;
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        // The placement the body last gave its object (or took from it).
        Vec2 placedAt{0.0f};
        float placedTurn = 0.0f;
        float angle = 0.0f;  // radians, as the body was last given or left it
        // The box the fixture was made for, in world units.
        Vec2 half{0.0f};
        Vec2 centre{0.0f};
        float friction = 0.0f;
        float density = 0.0f;
        // The request carried out in this step: its direction.
        bool moving = false;
        // Unit length; read only while moving is true.
        Vec2 along{0.0f};
    };

    // Gravity for a factor of 1; prepare() scales it per body.
    b2World world{b2Vec2(0.0f, PhysicsBody::kGravity)};
    std::vector<Entry> entries;  // creation order
    std::vector<std::pair<std::uint64_t, std::uint64_t>> began;

    Impl() {
        // A body at rest must still feel a gravity factor that comes back.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
    }
    ~Impl() override { world.SetContactListener(nullptr); }

    // Box2D calls this inside Step(), while the world is locked and bodies can be neither made nor
    // destroyed, so the pair is only noted. Two static bodies make no contact and never get here.
    void BeginContact(b2Contact* contact) override {
        const std::uint64_t a = contact->GetFixtureA()->GetUserData().pointer;
        const std::uint64_t b = contact->GetFixtureB()->GetUserData().pointer;
        // Smaller key first, so (7, 3) and (3, 7) both become (3, 7) and duplicates can be dropped
        // later.
        began.emplace_back(std::min(a, b), std::max(a, b));
    }

    // Relies on entries being sorted by key; null when the key is not listed. The pointer holds
    // only until entries changes.
    Entry* find(std::uint64_t key) {
        auto it = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const Entry& e, std::uint64_t k) { return e.key < k; });
        return it != entries.end() && it->key == key ? &*it : nullptr;
    }
    const Entry* find(std::uint64_t key) const { return const_cast<Impl*>(this)->find(key); }

    // Does nothing for an entry already out. DestroyBody frees the fixture too, so both pointers
    // are cleared together. The velocity is lost with the body: one that enters again starts from
    // rest.
    void leave(Entry& e) {
        if (!e.body) return;
        world.DestroyBody(e.body);
        e.body = nullptr;
        e.fixture = nullptr;
        e.moving = false;
    }

    static Vec2 placeOf(const SceneObject& o) { return Vec2(o.position()); }
    static float turnOf(const SceneObject& o) { return o.rotation().z; }

    // The fixture matches the part's box at the object's world scale.
    void shape(Entry& e, PhysicsBody& p) {
        const Vec3 scale = p.object().worldScale();
        // Box2D takes half extents: a size of 2 at scale -1.5 gives 1.5. The centre below keeps
        // its sign, so a mirrored object has its offset mirrored too.
        const Vec2 half(std::fabs(p.size.x * scale.x) * 0.5f, std::fabs(p.size.y * scale.y) * 0.5f);
        const Vec2 centre(p.offset.x * scale.x, p.offset.y * scale.y);
        // An unchanged box keeps its fixture and so its contacts. Replacing the fixture ends them,
        // and a pair still touching then begins anew in the next solve and bumps again.
        if (e.fixture && half == e.half && centre == e.centre && p.friction == e.friction && p.density == e.density)
            return;
        if (e.fixture) e.body->DestroyFixture(e.fixture);
        e.half = half;
        e.centre = centre;
        e.friction = p.friction;
        e.density = p.density;
        b2PolygonShape box;
        // Box2D keeps a skin around polygons: a box far below it has none left.
        box.SetAsBox(std::max(half.x, b2_linearSlop), std::max(half.y, b2_linearSlop), b2(centre), 0.0f);
        b2FixtureDef def;
        def.shape = &box;
        def.friction = p.friction;
        def.density = p.density;
        def.userData.pointer = static_cast<uintptr_t>(e.key);
        // Box2D clones the shape, so the local one may go out of scope.
        e.fixture = e.body->CreateFixture(&def);
    }

    // Notes the object's placement as already shared, so the prepare() that follows in the same
    // step sees no move from outside and leaves the new body's motion alone.
    void enter(Entry& e, PhysicsBody& p) {
        const SceneObject& o = p.object();
        b2BodyDef def;
        def.type = p.bodyType == BodyKind::dynamic ? b2_dynamicBody : b2_staticBody;
        e.placedAt = placeOf(o);
        e.placedTurn = turnOf(o);
        def.position = b2(e.placedAt);
        e.angle = e.placedTurn / kDegrees;
        def.angle = e.angle;
        def.fixedRotation = p.fixedRotation;
        def.userData.pointer = static_cast<uintptr_t>(e.key);
        e.body = world.CreateBody(&def);
        e.fixture = nullptr;
        shape(e, p);
    }

    // Before the solve: follow the object, take the request.
    void prepare(Entry& e, PhysicsBody& p, float dt) {
        SceneObject& o = p.object();
        const Vec2 at = placeOf(o);
        const float turn = turnOf(o);
        // Exact comparison is enough, because the remembered values were read back from the object
        // itself.
        const bool moved = at != e.placedAt;
        const bool turned = turn != e.placedTurn;
        if (moved || turned) {
            // On a mere move the stored radians are used again, so the angle is not rounded
            // through degrees and back.
            if (turned) e.angle = turn / kDegrees;
            e.body->SetTransform(b2(at), e.angle);
            if (moved) e.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            if (turned) e.body->SetAngularVelocity(0.0f);
            e.placedAt = at;
            e.placedTurn = turn;
        }
        e.body->SetFixedRotation(p.fixedRotation);
        e.body->SetGravityScale(p.gravityFactor);
        shape(e, p);
        e.moving = false;
        if (!p.requested_) return;
        // Used up here, even when the move turns out to have no length.
        p.requested_ = false;
        const Vec2 move = p.request_ - p.requestFrom_;
        if (p.bodyType == BodyKind::fixed) {
            o.setPosition(Vec3(at + move, o.position().z));
            // Read back rather than assumed, so that the next step does not take this move for one
            // from outside.
            e.placedAt = placeOf(o);
            e.body->SetTransform(b2(e.placedAt), e.angle);
            return;
        }
        const float length = std::sqrt(move.x * move.x + move.y * move.y);
        // Written as a negation so that NaN is turned away as well. Zero or infinite lengths also
        // leave the body's own motion as it is.
        if (!(length > 0.0f) || !std::isfinite(length)) return;
        e.moving = true;
        e.along = move / length;
        const Vec2 own = vec(e.body->GetLinearVelocity());
        // The body's motion less its part along the move. With a velocity of (1, -3) and a move of
        // (0.1, 0) in a step of 0.02, across is (0, -3) and the body sets off at (5, -3).
        const Vec2 across = own - e.along * (own.x * e.along.x + own.y * e.along.y);
        e.body->SetLinearVelocity(b2(move / dt + across));
    }

    // After the solve: the object takes the body's placement.
    void finish(Entry& e, PhysicsBody& p) {
        if (e.moving) {
            // The move's share goes; the body keeps its own motion across it.
            const Vec2 v = vec(e.body->GetLinearVelocity());
            e.body->SetLinearVelocity(b2(v - e.along * (v.x * e.along.x + v.y * e.along.y)));
            e.moving = false;
        }
        if (p.bodyType != BodyKind::dynamic) return;
        SceneObject& o = p.object();
        const Vec2 at = vec(e.body->GetPosition());
        if (at != e.placedAt) {
            const Vec3 was = o.position();
            o.setPosition(Vec3(at, was.z));
        }
        // Converted only when the solver has turned the body, so an untouched turn picks up no
        // rounding. The object's x and y tilt are kept.
        if (e.body->GetAngle() != e.angle) {
            Vec3 euler = o.rotation();
            euler.z = e.body->GetAngle() * kDegrees;
            o.setRotation(euler);
            e.angle = e.body->GetAngle();
        }
        // What the object reads now is the body's: a placement it cannot take
        // exactly (under a scaled parent) is no move from outside.
        e.placedAt = placeOf(o);
        e.placedTurn = turnOf(o);
    }
};

PhysicsWorld::PhysicsWorld(Game& game) : game_(&game), impl_(std::make_unique<Impl>()) {
    // The stage holds a bare this, so the world must still exist whenever the stage runs.
    game.addStage(frame::kBodies, [this] { step(); });
}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Only lists the part; the next step that finds it taking part makes its Box2D body. Inserting by
// key keeps the order find() needs even when parts are attached out of creation order.
void PhysicsWorld::add(PhysicsBody& body) {
    Impl::Entry e;
    e.part = body.refAs<PhysicsBody>();
    e.key = body.creationIndex();
    auto at = std::upper_bound(impl_->entries.begin(), impl_->entries.end(), e.key,
                               [](std::uint64_t k, const Impl::Entry& x) { return k < x.key; });
    impl_->entries.insert(at, std::move(e));
}

// The entry itself stays listed, so dropping a body inside a bump callback shifts no other
// entries.
void PhysicsWorld::drop(const PhysicsBody& body) {
    if (Impl::Entry* e = impl_->find(body.creationIndex())) impl_->leave(*e);
}

Vec2 PhysicsWorld::velocity(const PhysicsBody& body) const {
    const Impl::Entry* e = impl_->find(body.creationIndex());
    return e && e->body ? vec(e->body->GetLinearVelocity()) : Vec2(0.0f);
}

int PhysicsWorld::bodiesInWorld() const { return impl_->world.GetBodyCount(); }

void PhysicsWorld::step() {
    Impl& w = *impl_;
    const float dt = game_->time().physicsStep;
    // Removed parts leave; the rest enter or follow their objects.
    for (auto& e : w.entries)
        if (!e.part.present() || !e.part->takesPart()) w.leave(e);
    // Must come after the loop above: an entry erased with its body still in the world would leave
    // that body behind with nothing pointing to it.
    w.entries.erase(std::remove_if(w.entries.begin(), w.entries.end(),
                                   [](const Impl::Entry& e) { return !e.part.present(); }),
                    w.entries.end());
    for (auto& e : w.entries) {
        PhysicsBody& p = e.part.get();
        if (!p.takesPart()) {
            // A request made while out of the world is discarded, not saved for the return.
            p.requested_ = false;
            continue;
        }
        if (!e.body) w.enter(e, p);
        w.prepare(e, p, dt);
    }

    w.began.clear();
    w.world.Step(dt, kVelocityIterations, kPositionIterations);

    for (auto& e : w.entries)
        if (e.body) w.finish(e, e.part.get());

    // Bumps, in the bodies' creation order. A callback may hide or remove
    // either side: it then hears nothing more.
    auto bumps = std::move(w.began);
    w.began.clear();
    // Touches noted as (2, 5), (1, 9), (2, 5) are told as (1, 9), (2, 5): sorting brings repeats
    // together and unique leaves one of each.
    std::sort(bumps.begin(), bumps.end());
    bumps.erase(std::unique(bumps.begin(), bumps.end()), bumps.end());
    for (const auto& [ka, kb] : bumps) {
        const Impl::Entry* ea = w.find(ka);
        const Impl::Entry* eb = w.find(kb);
        if (!ea || !eb) continue;
        // Copies of the refs, because a callback may add a part, and that insertion can move the
        // entries ea and eb point into.
        const Ref<PhysicsBody> a = ea->part, b = eb->part;
        auto bothIn = [&] { return a.present() && b.present() && a->takesPart() && b->takesPart(); };
        if (!bothIn()) continue;
        const Ref<SceneObject> oa = a->objectRef(), ob = b->objectRef();
        auto tell = [&](const Ref<SceneObject>& receiver, const Ref<SceneObject>& other) {
            const SceneObject* o = receiver.tryGet();
            if (!o) return;
            // Scripts added by a callback wait for the next bump.
            const std::size_t total = o->parts().size();
            // bothIn() is asked again before each script, so a callback that hides either body
            // silences the rest of this pair in both directions. parts() is fetched afresh each
            // time, since a callback may grow the list.
            for (std::size_t i = 0; i < total && bothIn(); ++i) {
                Part* part = o->parts()[i].get();
                if (part->removed()) continue;
                auto* script = dynamic_cast<ObjectScript*>(part);
                if (!script) continue;
                game_->guard(script, kBump, [&] { script->onBump(other); });
            }
        };
        tell(oa, ob);
        tell(ob, oa);
    }
}

}  // namespace careday
