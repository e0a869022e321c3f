#include "shell/motion/Ballon.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Game.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "shell/menus/MainManager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
// World units per frame, along the balloon's own axes; not scaled by frame time.
const Vec3 kRiseStep{0.0f, 0.02f, 0.0f};
constexpr float kStartY = -6.0f;  // just below the bottom of the view
constexpr float kLife = 10.0f;    // an untapped balloon goes this long after its spawn

// The same turn the scene graph makes of Euler degrees (z, then x, then y).
glm::quat turnOf(const Vec3& euler) {
    const Vec3 r = glm::radians(euler);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Ref<SceneObject> mainMenuBurst() { return MainManager::instance->BlastParticle; }
}  // namespace

void Ballon::sendUp(Game& game, Ref<SceneObject> prefab, float minX, float maxX) {
    const float x = game.random().rangeFloat(minX, maxX);
    Ref<SceneObject> balloon = game.spawn(prefab, Vec3(x, kStartY, 0.0f));
    game.destroy(balloon, kLife);
}

std::vector<Ballon::BurstRow>& Ballon::rows() {
    // Looked at one by one, every row; the make-up scenes and the salon add theirs.
    static std::vector<BurstRow> table{{"MainMenu", &mainMenuBurst}};
    return table;
}

bool Ballon::addBurstRow(BurstRow row) {
    rows().push_back(row);
    return true;
}

const std::vector<Ballon::BurstRow>& Ballon::burstRows() { return rows(); }

void Ballon::describe(ClassBuilder<Ballon>&) {}
CAREDAY_REGISTER(Ballon);

void Ballon::onFrame() {
    SceneObject& self = object();
    const Vec3 euler = self.rotation();
    const Vec3 step = euler == Vec3(0.0f) ? kRiseStep : turnOf(euler) * kRiseStep;
    if (!self.parent())
        self.setLocalPosition(self.localPosition() + step);
    else
        self.setPosition(self.position() + step);
}

void Ballon::onPress() {
    SoundsManagerr::instance->TouchSound->play();
    const std::string& scene = game().scenes().activeName();
    for (const BurstRow& row : burstRows()) {
        if (scene != row.scene) continue;
        Ref<SceneObject> burst = row.effectObject();
        burst->setPosition(object().position());
        burst->find<EffectEmitter>()->play();
    }
    game().destroy(objectRef());
}

}  // namespace careday
