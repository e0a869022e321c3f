#include "shell/ads/ExitPanel.h"

#include "platform/core/Game.h"
#include "platform/core/Types.h"
#include "platform/input/PointerInput.h"

namespace careday {

CAREDAY_REGISTER(ExitPanel);

namespace {
// The panel's two places, parent-relative: the scene data keeps x 1700 out of view.
const Vec3 kInView{0.0f, 0.0f, 0.0f};
const Vec3 kAside{1700.0f, 0.0f, 0.0f};
constexpr int kPanelChild = 0;
}  // namespace

void ExitPanel::describe(ClassBuilder<ExitPanel>& c) {
    c.method("No", &ExitPanel::No).method("ExitApplication", &ExitPanel::ExitApplication);
}

void ExitPanel::onCreate() {
    const auto self = refAs<ExitPanel>();
    if (instance_ && instance_ != self) {
        game().destroy(objectRef());
        return;
    }
    object().detach();
    instance_ = self;
    game().keepAcrossScenes(objectRef());
    // The keys are sampled from the next frame on; have the input there from now.
    game().system<PointerInput>();
}

void ExitPanel::onFrame() {
    if (!game().system<PointerInput>().keyPressed(Key::Back)) return;
    auto panel = object().childAt(kPanelChild);
    panel->setShown(true);
    panel->setLocalPosition(kInView);
}

void ExitPanel::No() {
    auto panel = object().childAt(kPanelChild);
    panel->setShown(true);
    panel->setLocalPosition(kAside);
}

void ExitPanel::ExitApplication() { game().app().quit(); }

}  // namespace careday
