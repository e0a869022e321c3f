#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "tests/render/RenderWorld.h"
#include "tests/support/DataScenes.h"
#include "tests/support/Snapshot.h"

using namespace careday;
using namespace careday::test;

namespace {

const std::string kYardData = std::string(CAREDAY_SOURCE_DIR) + "/tests/render/fixtures/data";
constexpr int kShotWidth = 640;
constexpr int kShotHeight = 360;

}  // namespace

// The fixture yard, a second into its scene, as the stored picture shows it:
// shapes in their colours with their labels, a mask, a mirror, a tint, an
// image file, bubbles, and UI on top with a scroll view cutting its cards.
TEST(YardSnapshot, MatchesTheStoredPicture) {
    RenderWorld r({.dataDir = kYardData}, kShotWidth, kShotHeight);
    useDataScenes(r.world());
    r.world().open("Yard");
    ASSERT_EQ(r.world().sceneName(), "Yard");
    r.world().seconds(1.0);
    const Canvas frame = r.paint();
    EXPECT_TRUE(r.reports().empty()) << r.reports().front();
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/yard.png"));
}
