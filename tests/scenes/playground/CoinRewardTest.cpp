#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kCoinsPerReward = 5;

class CoinBench : public ::testing::Test {
protected:
    void SetUp() override {
        openPlayground(w);
        choosePet(w, pointer, 2);
        m = &play();
        m->BallClick();
        w.seconds(1.0);
        w.game().system<SoundSystem>().clearRecords();
    }
    TestWorld w;
    PointerDriver pointer{w};
    PlayManager* m = nullptr;
};

// The counted actions of the ball and the frisbee share one counter; every
// fourth pays one reward of five coins.
TEST_F(CoinBench, EveryFourthCountedActionPaysFiveCoins) {
    struct Case {
        const char* actions;  // b: a ball tap, f: a frisbee tap
        int rewards;
        int counterAfter;
    };
    const Case cases[] = {
        {"bbb", 0, 3}, {"bbbb", 1, 0}, {"bbbf", 1, 0}, {"fbfb", 1, 0}, {"bbbbb", 1, 1}, {"bbbbbbbb", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        m->coinsCounter = 0;
        const int before = w.settings().readInt("TotalCoins");
        for (const char* a = c.actions; *a; ++a) {
            if (*a == 'b') m->TapOnBall();
            else m->TapOnBall2();
            w.step();
        }
        EXPECT_EQ(m->coinsCounter, c.counterAfter);
        w.seconds(2.0);
        EXPECT_EQ(w.settings().readInt("TotalCoins"), before + kCoinsPerReward * c.rewards);
    }
    expectNoFault(w);
}

// One reward: a praise picture and a coin every 0.3 s, the total stored and
// shown after each coin, then the voice and the completion sound.
TEST_F(CoinBench, TheRewardPaysItsCoinsOneByOne) {
    w.settings().writeInt("TotalCoins", 37);
    m->coinsCounter = 3;
    m->TapOnBall();  // the fourth: the reward starts in this frame
    EXPECT_EQ(m->coinsCounter, 0);
    EXPECT_EQ(countInPlay(w, "Word"), 1);
    EXPECT_EQ(countInPlay(w, "Coin"), 1);
    expectNear(w.game().findByName("Coin")->position(), m->kitty2->position());
    std::vector<std::string> shown;
    for (int coin = 1; coin <= kCoinsPerReward; ++coin) {
        w.step(18);  // 0.3 s
        EXPECT_EQ(w.settings().readInt("TotalCoins"), 37 + coin);
        shown.push_back(m->CoinsText->text);
        EXPECT_EQ(countInPlay(w, "Coin"), coin < kCoinsPerReward ? coin + 1 : kCoinsPerReward);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"38", "39", "40", "41", "42"}));
    EXPECT_EQ(m->tempInt, 42);
    EXPECT_EQ(timesPlayed(w, "Coin"), kCoinsPerReward);
    EXPECT_EQ(timesPlayed(w, "Fanfare"), 1);
    const std::vector<std::string> played = soundsPlayed(w.game());
    EXPECT_EQ(played.back(), "Fanfare");
    EXPECT_EQ(played.at(played.size() - 2).rfind("Voice", 0), 0u);
    // The praise is one of the word pictures; coins land on the counter and go.
    const std::string word = w.game().findByName("Word")->find<PictureView>()->picture.name();
    EXPECT_NE(std::find_if(m->words.begin(), m->words.end(), [&](const Picture& p) { return p.name() == word; }),
              m->words.end());
    // The last coin goes 2 s after it came, its word 3 s after.
    w.step(102 - 1);
    EXPECT_EQ(countInPlay(w, "Coin"), 1);
    w.step();
    EXPECT_EQ(countInPlay(w, "Coin"), 0);
    EXPECT_EQ(countInPlay(w, "Word"), 4);
    w.step(60);
    EXPECT_EQ(countInPlay(w, "Word"), 0);
    expectNoFault(w);
}

// Actions counted while a reward pays are kept towards the next one.
TEST_F(CoinBench, ActionsCountedDuringARewardAreKept) {
    m->coinsCounter = 3;
    m->TapOnBall();
    w.step(30);
    m->TapOnBall2();
    m->TapOnBall2();
    w.seconds(2.0);  // the reward has ended
    EXPECT_EQ(m->coinsCounter, 2);
    EXPECT_EQ(w.settings().readInt("TotalCoins"), kCoinsPerReward);
    m->TapOnBall();
    m->TapOnBall();
    w.seconds(2.0);
    EXPECT_EQ(w.settings().readInt("TotalCoins"), 2 * kCoinsPerReward);
}

// Two rewards may run at once; each pays its own five coins.
TEST_F(CoinBench, OverlappingRewardsEachPayFive) {
    m->coinsCounter = 3;
    m->TapOnBall();
    w.step(12);
    for (int i = 0; i < 4; ++i) m->TapOnBall();
    w.step(30);
    EXPECT_EQ(w.settings().readInt("TotalCoins"), 3);  // two coins of the first, one of the second
    w.seconds(2.0);
    EXPECT_EQ(w.settings().readInt("TotalCoins"), 2 * kCoinsPerReward);
}

}  // namespace
