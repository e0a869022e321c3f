/*
 * Turns holding, release and overlap into object moves and log lines that the tests compare with
 * fixed text.
 */
#include "tests/app/DragTool.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Game.h"
#include "platform/input/PointerInput.h"

namespace careday::test {

CAREDAY_REGISTER(DragTool);

void DragTool::onHold() {
    // Only x and y follow the pointer; z is kept, so a drag does not change the object's depth.
    const Vec3 at = game().system<PointerInput>().pointerWorld();
    object().setPosition(Vec3(at.x, at.y, object().position().z));
}

void DragTool::onRelease() {
    const Vec3 p = object().position();
    char line[96];
    // A line over 95 characters is cut here.
    std::snprintf(line, sizeof line, "DragTool: %s let go at %.1f, %.1f", object().name().c_str(), p.x, p.y);
    game().log().line(line);
}

void DragTool::onFrame() {
    if (game().system<PointerInput>().keyPressed(Key::Space)) game().app().quit();
}

void DragTool::onOverlapBegin(Ref<SceneObject> other) {
    if (other->name() == target) game().log().line("DragTool: " + object().name() + " touched " + target);
}

}  // namespace careday::test
