/*
 * Runs the coin game on the object this script sits on. Every frame sets the slider from how far
 * the object still is from the end, measured against the distance taken at the first frame.
 * Overlaps go through a small table to collect or reachEnd, and solid bumps reach reachEnd
 * directly. Both paths meet in tempInt, which collect raises and reachEnd compares with the
 * winning count.
 */
#include "scenes/riding/CollectCoins.h"

#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/tween/Tweener.h"

namespace careday {

namespace {
constexpr const char* kCoinTag = "tool";
constexpr const char* kEndName = "end";
// At 4 a coin, 75 coins make the 300 needed to win; 74 give 296 and lose.
constexpr int kCoinWorth = 4;
constexpr int kWinningCount = 300;
// Repeats kWinningCount as text, so the two must change together.
constexpr const char* kCountSuffix = "/300";
// A collected coin flies up and away, and is gone a little after.
const Vec3 kCoinFlight{-10.0f, 10.0f, 0.0f};
constexpr float kCoinFlightTime = 0.5f;
// Outlasts the 0.5 s flight by 0.2 s, so the coin still exists while its tween runs.
constexpr float kCoinLife = 0.7f;
}  // namespace

const std::array<CollectCoins::OverlapRow, 2> CollectCoins::kOverlapRows{{
    {true, kCoinTag, &CollectCoins::collect},
    {false, kEndName, &CollectCoins::reachEnd},
}};

void CollectCoins::describe(ClassBuilder<CollectCoins>& c) {
    c.field("statusSlider", &CollectCoins::statusSlider)
        .field("end", &CollectCoins::end)
        .field("distance", &CollectCoins::distance)
        .field("ZRot", &CollectCoins::ZRot)
        .field("tempInt", &CollectCoins::tempInt)
        .field("CoinsText", &CollectCoins::CoinsText)
        .field("coinsSound", &CollectCoins::coinsSound)
        .field("win", &CollectCoins::win)
        .field("lose", &CollectCoins::lose);
}
CAREDAY_REGISTER(CollectCoins);

void CollectCoins::onFirstFrame() { distance = glm::distance(object().position(), end->position()); }

void CollectCoins::onFrame() {
    // Starting at the end, the whole way is done: no division by nothing.
    if (distance <= 0.0f) {
        statusSlider->setValue(1.0f);
        return;
    }
    // With 50 units at the start and 20 left, the bar stands at 1 - 20/50 = 0.6.
    statusSlider->setValue(1.0f - glm::distance(object().position(), end->position()) / distance);
}

void CollectCoins::onOverlapBegin(Ref<SceneObject> other) {
    for (const OverlapRow& row : kOverlapRows) {
        // Each row is tried, with no stop at the first match.
        const std::string& key = row.byTag ? other->tag() : other->name();
        if (key == row.match) (this->*row.handler)(other);
    }
}

void CollectCoins::onBump(Ref<SceneObject> other) {
    if (other->name() == kEndName) reachEnd(other);
}

void CollectCoins::collect(Ref<SceneObject> coin) {
    tweenMove(coin, TweenArgs()
                        .target(coin->localPosition() + kCoinFlight)
                        .ease(EaseKind::linear)
                        .loop(LoopKind::none)
                        .time(kCoinFlightTime)
                        .local());
    game().destroy(coin, kCoinLife);
    tempInt += kCoinWorth;
    CoinsText->text = std::to_string(tempInt) + kCountSuffix;
    coinsSound->play();
}

// One panel at a time: meeting the end again with another count swaps them.
void CollectCoins::reachEnd(Ref<SceneObject> /*other*/) {
    const bool won = tempInt >= kWinningCount;
    (won ? lose : win)->setShown(false);
    (won ? win : lose)->setShown(true);
}

}  // namespace careday
