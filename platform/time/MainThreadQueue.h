#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Game.h"

namespace careday {

// Actions handed over from any thread (the ad service's notices) to run on
// the main thread, in the Timers stage of the next frame that begins after the post:
// never in the frame that posted them. They go on across scene loads.
//
// post() is safe from any thread. Getting the queue (game.system<...>()) is
// not: take the reference on the main thread and hand that over.
class MainThreadQueue : public GameSystem {
public:
    explicit MainThreadQueue(Game& game);

    // A fault in the action ends only it: "ScriptFault in MainThreadQueue.action: ...".
    void post(std::function<void()> action);
    // Skipped when owner has left play by then; a fault names owner's kind and
    // label. owner must stay alive during this call.
    void post(const Part& owner, std::string label, std::function<void()> action);

    // Posted and not yet run.
    std::size_t pending() const;

private:
    struct Item {
        std::function<void()> action;
        LifeTokenPtr owner;  // empty: no owner
        const std::string* kind = nullptr;
        std::string label;
    };
    void takePosted();
    void runTaken();

    Game& game_;
    mutable std::mutex mutex_;
    std::vector<Item> posted_;  // guarded by mutex_
    std::vector<Item> taken_;   // main thread only: this frame's share
};

}  // namespace careday
