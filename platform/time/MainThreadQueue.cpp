/*
 * Moves actions posted from other threads onto the frame loop in two stages: takePosted() collects
 * them under the mutex, and runTaken() later runs them without it. An action posted in between
 * stays in posted_ until the next collection.
 */
#include "platform/time/MainThreadQueue.h"

#include <iterator>

namespace careday {

namespace {
// Items keep a pointer to the kind name, so it needs static storage.
const std::string kQueueKind = "MainThreadQueue";
const std::string kActionLabel = "action";
}  // namespace

MainThreadQueue::MainThreadQueue(Game& game) : game_(game) {
    game.addStage(frame::kTakePosted, [this] { takePosted(); });
    game.addStage(frame::kQueuedActions, [this] { runTaken(); });
}

void MainThreadQueue::post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    posted_.push_back({std::move(action), nullptr, &kQueueKind, kActionLabel});
}

void MainThreadQueue::post(const Part& owner, std::string label, std::function<void()> action) {
    if (!action) return;
    // The life token and names are gathered now, because owner may be gone when the action runs.
    Item item{std::move(action), owner.lifetime().token(), &owner.kindName(), std::move(label)};
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(item));
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return posted_.size() + taken_.size();
}

void MainThreadQueue::takePosted() {
    std::lock_guard lock(mutex_);
    taken_.insert(taken_.end(), std::make_move_iterator(posted_.begin()), std::make_move_iterator(posted_.end()));
    posted_.clear();
}

void MainThreadQueue::runTaken() {
    if (taken_.empty()) return;
    // Actions may post more; those wait in posted_ for the next frame.
    std::vector<Item> now;
    // No lock is held while actions run, so they can call post() without deadlock.
    now.swap(taken_);
    for (auto& item : now) {
        // Tested just before each action, as an earlier one may have removed this owner.
        if (item.owner && !item.owner->alive) continue;
        try {
            item.action();
        } catch (const std::exception& e) {
            game_.reportFault(*item.kind, item.label, e.what());
        }
    }
}

}  // namespace careday
