#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Game.h"
#include "platform/media/SoundSource.h"
#include "platform/tween/Tweener.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

constexpr int kSecond = 60;  // frames of 1/60 s

// A child of the object by its path of names ("CategoryPanel/3").
inline Ref<SceneObject> childByPath(SceneObject& root, const std::string& path) {
    Ref<SceneObject> at = root.ref();
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        at = at->findChild(path.substr(from, to - from));
        if (!at) throw ScriptFault("no " + path + " under " + root.name());
        from = to + 1;
    }
    return at;
}

// Taps the UI widget at the middle of the object's rectangle.
inline void tapWidget(PointerDriver& pointer, const Ref<SceneObject>& target) {
    pointer.tap(Vec2(target->position()));
}

inline bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// A sound device that fails on one clip, as a broken driver would: its play
// throws something other than a script fault.
class FailingAudio : public AudioOutput {
public:
    explicit FailingAudio(std::string clip) : clip_(std::move(clip)) {}
    Voice play(const SoundDef& sound, float, bool) override {
        if (sound.name == clip_) throw std::runtime_error("the sound device is gone");
        return ++voices_;
    }
    void stop(Voice) override {}
    void setVolume(Voice, float) override {}

private:
    std::string clip_;
    Voice voices_ = 0;
};

// Makes the scene's drop sound fail from now on.
inline void breakDropSound(Game& game) {
    const std::string clip = SoundsManagerr::instance->DropSound->clip.name();
    game.system<SoundSystem>().setOutput(std::make_shared<FailingAudio>(clip));
}

inline bool tweening(Game& game, const Ref<SceneObject>& object) {
    return game.system<Tweener>().tweenCount(object) > 0;
}

}  // namespace careday::test
