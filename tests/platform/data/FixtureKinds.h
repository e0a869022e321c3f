#pragma once
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"

// Small script and part kinds that the scene files of these tests use.
namespace careday::test {

// A catalog sound by name, checked the way the media fields check theirs.
struct FixtureSound {
    std::string name;
};

}  // namespace careday::test

namespace careday {
template <>
struct FieldCodec<test::FixtureSound> {
    static void load(test::FixtureSound& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(test::FixtureSound& d, const test::FixtureSound& s, const RemapContext&) { d = s; }
};
}  // namespace careday

namespace careday::test {

// Each FixtureMover's label as it gets onCreate.
std::vector<std::string>& createdLabels();

class FixtureBox : public Part {
public:
    Vec2 size{1.0f, 1.0f};
    Rgba colour;
    int attachedCalls = 0;
    static void describe(ClassBuilder<FixtureBox>& c) {
        c.field("size", &FixtureBox::size).field("colour", &FixtureBox::colour);
    }

protected:
    void onAttached() override { ++attachedCalls; }
};

class FixtureMover : public ObjectScript {
public:
    std::string label;
    float speed = 0.0f;
    int count = 0;
    Vec3 home{0.0f};
    Ref<SceneObject> other;
    Ref<SceneObject> prefab;
    Ref<FixtureBox> box;
    Ref<FixtureMover> partner;
    std::vector<Ref<SceneObject>> list;
    BoundCall click;
    EditorEvent onDone;
    FixtureSound sound;
    std::vector<std::string> heard;  // what its bound methods were called with

    static void describe(ClassBuilder<FixtureMover>& c) {
        c.field("label", &FixtureMover::label)
            .field("speed", &FixtureMover::speed)
            .field("count", &FixtureMover::count)
            .field("home", &FixtureMover::home)
            .field("other", &FixtureMover::other)
            .field("prefab", &FixtureMover::prefab)
            .field("box", &FixtureMover::box)
            .field("partner", &FixtureMover::partner)
            .field("list", &FixtureMover::list)
            .field("click", &FixtureMover::click)
            .field("onDone", &FixtureMover::onDone)
            .field("sound", &FixtureMover::sound);
        c.method("Ping", &FixtureMover::Ping)
            .method("Say", &FixtureMover::Say)
            .method("LoadScene", &FixtureMover::LoadScene).takesSceneName()
            // What the data check asks is the registration, not the name.
            .method("Visit", &FixtureMover::LoadScene).takesSceneName()
            .method("LoadTray", &FixtureMover::Say)
            .method("Follow", &FixtureMover::Follow)
            .method("Pick", &FixtureMover::Pick);
    }
    void onCreate() override { createdLabels().push_back(label); }
    void Ping() { heard.push_back("Ping"); }
    void Say(std::string text) { heard.push_back("Say " + text); }
    void LoadScene(std::string name) { game().scenes().load(name); }
    void Follow(Ref<SceneObject> o) { heard.push_back("Follow " + o->name()); }
    void Pick(Ref<FixtureBox> b) { heard.push_back("Pick " + b->object().name()); }
};

}  // namespace careday::test
