/*
 * Gives an object a list of clips and one current clip, and drives a ClipRun from the game clock.
 * Attaching enrols the player in ClipSystem, whose stage steps the players once per run; play()
 * merely starts the run, and events and poses follow in that stage.
 */
#include "platform/media/ClipPlayer.h"

#include <algorithm>

#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"

namespace careday {

void ClipPlayer::describe(ClassBuilder<ClipPlayer>& c) {
    c.field("clips", &ClipPlayer::clips)
        .field("clip", &ClipPlayer::clip)
        .field("playOnStart", &ClipPlayer::playOnStart)
        .field("speed", &ClipPlayer::speed);
    c.method("play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::play))
        .method("playClip", &ClipPlayer::playClip)
        .method("setClip", &ClipPlayer::setClip)
        .method("stop", &ClipPlayer::stop);
}
CAREDAY_REGISTER(ClipPlayer);

const Clip* ClipPlayer::findClip(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name() == name) return &c;
    if (!clip.empty() && clip.name() == name) return &clip;
    return nullptr;
}

void ClipPlayer::onAttached() {
    // The starting clip joins the list so that it can still be found by name after setClip has
    // made another one current.
    if (!clip.empty() && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    if (clip.empty() && !clips.empty()) clip = clips.front();
    game().system<ClipSystem>().add(*this);
    if (playOnStart && object().shown()) play();
}

void ClipPlayer::onShownChanged(bool shown) {
    if (!shown) run_.stop();
    else if (playOnStart) play();
}

void ClipPlayer::play() {
    if (clip.empty()) throw ScriptFault("ClipPlayer on \"" + object().name() + "\" has no clip");
    if (object().removed() || !object().shown()) return;
    // Clips compare by name. Playing the running clip again does not restart it, but after setClip
    // chose another name the new clip starts from 0.
    if (run_.running() && run_.clip() == clip) return;
    run_.start(clip, game().time().time);
}

void ClipPlayer::play(const std::string& name) {
    setClip(name);
    play();
}

void ClipPlayer::setClip(const std::string& name) {
    const Clip* c = findClip(name);
    if (!c) throw ScriptFault("ClipPlayer on \"" + object().name() + "\" has no clip \"" + name + "\"");
    clip = *c;
}

void ClipPlayer::stop() { run_.stop(); }

void ClipPlayer::step(double now) {
    if (!enabled() || !object().shown()) {
        // Keeps the anchor at now, so the time spent switched off is not added in one jump later.
        run_.hold(now);
        return;
    }
    run_.step(*this, now, speed);
}

ClipSystem::ClipSystem(Game& game) : game_(&game) {
    game.addStage(frame::kClips, [this] { stepAll(); });
}

void ClipSystem::stepAll() {
    std::erase_if(players_, [](const Ref<ClipPlayer>& p) { return !p; });
    const double now = game_->time().time;
    // A step can run scripts that attach players and so grow players_; the loop goes over a copy,
    // and newcomers wait for the next run.
    const auto snapshot = players_;
    for (const auto& ref : snapshot)
        if (ClipPlayer* p = ref.tryGet(); p && !p->object().removed())
            game_->guard(p, "step", [&] { p->step(now); });
}

}  // namespace careday
