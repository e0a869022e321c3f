#pragma once
#include "platform/core/Game.h"
#include "platform/media/Picture.h"
#include "platform/media/SoundSource.h"

namespace careday {

// The girl scenes' music button: the pressed button shows soundOn and the
// music plays when isSound is set, soundOff and the music stops otherwise;
// then isSound flips. Not stored: every visit starts with the music on.
void switchMusic(Game& game, bool& isSound, const Picture& soundOn, const Picture& soundOff, SoundSource& music);

}  // namespace careday
