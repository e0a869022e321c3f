/*
 * Applies isSound to the pressed button's picture and to the music before flipping it, so between
 * presses the flag tells what the next press will do.
 */
#include "shell/sound/MusicSwitch.h"

#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

void switchMusic(Game& game, bool& isSound, const Picture& soundOn, const Picture& soundOff, SoundSource& music) {
    UiPicture& button = game.system<UiSelection>().pressed->find<UiPicture>().get();
    if (isSound) {
        button.picture = soundOn;
        music.play();
    } else {
        button.picture = soundOff;
        music.stop();
    }
    isSound = !isSound;
}

}  // namespace careday
