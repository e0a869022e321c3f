/*
 * Turns a press on a girl's button into a selection. GirlSelect parses the pressed object's name
 * into current, and that number picks both the burst to play and the entry of girls that grows, so
 * button names must follow the order of girls. The same handler then unlocks the next button. The
 * other handlers load a fixed scene at once or leave the music to switchMusic.
 */
#include "shell/menus/selectionGirl.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/MusicSwitch.h"

namespace careday {

Ref<selectionGirl> selectionGirl::instance;

void selectionGirl::describe(ClassBuilder<selectionGirl>& c) {
    c.field("girls", &selectionGirl::girls)
        .field("adLoadBg", &selectionGirl::adLoadBg)
        .field("E0", &selectionGirl::E0)
        .field("E1", &selectionGirl::E1)
        .field("E2", &selectionGirl::E2)
        .field("E3", &selectionGirl::E3)
        .field("E4", &selectionGirl::E4)
        .field("E5", &selectionGirl::E5)
        .field("result", &selectionGirl::result)
        .field("SoundOn", &selectionGirl::SoundOn)
        .field("SoundOff", &selectionGirl::SoundOff)
        .field("bgSound", &selectionGirl::bgSound)
        .field("nextBtn", &selectionGirl::nextBtn)
        .method("GirlSelect", &selectionGirl::GirlSelect)
        .method("sceneChange", &selectionGirl::sceneChange)
        .method("GoToMainPage", &selectionGirl::GoToMainPage)
        .method("GoToSelectionPage", &selectionGirl::GoToSelectionPage)
        .method("SoundSwitch", &selectionGirl::SoundSwitch);
}
CAREDAY_REGISTER(selectionGirl);

void selectionGirl::onFirstFrame() { instance = refAs<selectionGirl>(); }

// Accepts any number: 0 to 4 give E0 to E4, while 5, 9 and -1 all give E5. The table holds member
// pointers, so the result refers to this object's own field.
Ref<EffectEmitter>& selectionGirl::burstOf(int girl) {
    const bool own = girl >= 0 && static_cast<std::size_t>(girl) < kBursts.size() - 1;
    return this->*kBursts[own ? static_cast<std::size_t>(girl) : kBursts.size() - 1];
}

// Stricter than burstOf, it throws for a number with no entry: with five girls, 4 is the last that
// works, and 5 or -1 raises the fault. The sign is tested before the cast to an unsigned index.
Ref<SceneObject> selectionGirl::girlAt(int girl) const {
    if (girl < 0 || static_cast<std::size_t>(girl) >= girls.size())
        throw ScriptFault("girl " + std::to_string(girl) + " is not in girls (" + std::to_string(girls.size()) +
                          " entries)");
    return girls[static_cast<std::size_t>(girl)];
}

void selectionGirl::GirlSelect() {
    Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    // A button whose name is no number ends here, before anything changes.
    current = IndexNamedButton::parse(pressed->name());
    game().log().line(std::to_string(current));
    burstOf(current)->play();
    // The chosen girl is shrunk along with the rest, so one chosen earlier falls back from 0.67 to
    // 0.6 without being tracked.
    for (const Ref<SceneObject>& girl : girls)
        tweenScale(girl, TweenArgs()
                             .target(kOtherGirlScale)
                             .ease(EaseKind::easeOutCubic)
                             .loop(LoopKind::none)
                             .time(kShrinkTime));
    // Started later in the same frame, this replaces her shrink.
    tweenScale(girlAt(current), TweenArgs()
                                    .target(kChosenGirlScale)
                                    .ease(EaseKind::easeOutCubic)
                                    .loop(LoopKind::none)
                                    .time(kGrowTime));
    game().log().line(kChosenLine + std::to_string(current));
    // Reached only when girlAt has found the girl; a number outside girls throws above and leaves
    // the button as it was. Nothing here locks it again, so a later change of girl keeps it
    // clickable.
    nextBtn->find<UiButton>()->clickable = true;
    nextBtn->find<ScaleHelper2>()->setEnabled(true);
}

// Does not look at current; the next button's clickable flag is what GirlSelect uses to open this
// way.
void selectionGirl::sceneChange() { game().scenes().load(kSalonScene); }

void selectionGirl::GoToMainPage() { game().scenes().load(kHomeScene); }

void selectionGirl::GoToSelectionPage() { game().scenes().load(kPageScene); }

void selectionGirl::SoundSwitch() { switchMusic(game(), isSound, SoundOn, SoundOff, bgSound.get()); }

}  // namespace careday
