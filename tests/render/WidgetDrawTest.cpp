/*
 * Paints small scenes and checks the pixels left by UI widgets, particle effects, simulated ads
 * and pictures read from image files. A test gives RenderWorld its catalog first if it looks
 * entries up by name, then open runs a builder that fills the game, and paint turns the state of
 * that moment into a Canvas. Anything changed or stepped afterwards shows only in a new paint.
 * Probes use r.at for positions in world units, with y upwards, and frame.pixel for raw pixels,
 * with y downwards from the top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>

#include "platform/ads/AdSdk.h"
#include "platform/data/CatalogEntries.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "tests/render/RenderWorld.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempDir.h"

namespace careday {
// Shared with the canvas tests, which define it.
void PrintTo(const CanvasColor& c, std::ostream* os);
}  // namespace careday

using namespace careday;
using namespace careday::test;
using nlohmann::json;

namespace {

constexpr CanvasColor kBackground = FramePainter::kBackground;
constexpr CanvasColor kRed{255, 0, 0, 255};
constexpr CanvasColor kGreen{0, 255, 0, 255};
constexpr CanvasColor kBlue{0, 0, 255, 255};
constexpr CanvasColor kWhite{255, 255, 255, 255};
// The same colours in the form the widgets take, floats from 0 to 1, where the canvas has bytes
// from 0 to 255. Each pair must stay in step, since tests set the one and expect the other.
constexpr Rgba kRgbaRed{1, 0, 0, 1};
constexpr Rgba kRgbaGreen{0, 1, 0, 1};
constexpr Rgba kRgbaBlue{0, 0, 1, 1};
constexpr Rgba kRgbaGrey{0.5f, 0.5f, 0.5f, 1};

// A taller screen for the UI: 12 x 8 units at 20 pixels a unit.
constexpr int kUiHeight = 160;
// Half the height of the view in units: 8 units over 160 pixels gives 20 pixels a unit, with x
// from -6 to 6 and y from -4 to 4.
constexpr float kUiZoom = 4.0f;

const json kPictures = json::parse(R"({"pictures": {
    "Red": {"shape": "rectangle", "colour": "#FF0000", "size": [1.2, 1.2]},
    "Blank": {"shape": "rectangle", "colour": "#FFFFFF", "size": [1, 1]}
}})");

// Makes an object holding one widget and returns the widget for the caller to set up. With a
// parent, the position is local to it: a child at -0.3 under a parent at -1 sits at -1.3.
template <class W>
W& widget(Game& g, const std::string& name, Vec2 at, Ref<SceneObject> parent = {}) {
    auto o = g.create(name, parent);
    o->setLocalPosition(Vec3(at, 0.0f));
    return o->add<W>();
}

TEST(WidgetDraw, WidgetsDrawOverTheWorldInChildOrder) {
    RenderWorld r({}, RenderWorld::kWidth, kUiHeight);
    // The catalog has to be in before open, because the builder asks the library for "Blank" while
    // it runs.
    r.catalog(kPictures);
    r.open(
        [](Game& g) {
            // A world picture far up the draw order still goes under the UI.
            RenderWorld::picture(g, "World", "Red", {-4.0f, 2.0f}).drawOrder = 100;
            auto& over = widget<UiPicture>(g, "Over", {-4.0f, 2.0f});
            over.picture = g.system<PictureLibrary>().get("Blank");
            over.colour = kRgbaBlue;
            // Later children draw over earlier ones, and over their parent.
            auto& parent = widget<UiPicture>(g, "Panel", {-1.0f, 2.0f});
            parent.size = Vec2(2.0f, 2.0f);
            parent.colour = kRgbaGrey;
            // First spans x from -1.8 to -0.8 and Second from -1.2 to -0.2, so a probe at -1.0
            // meets both and one at -1.6 meets First alone.
            auto& first = widget<UiPicture>(g, "First", {-0.3f, 0.0f}, parent.objectRef());
            first.size = Vec2(1.0f, 1.0f);
            first.colour = kRgbaRed;
            auto& second = widget<UiPicture>(g, "Second", {0.3f, 0.0f}, parent.objectRef());
            second.size = Vec2(1.0f, 1.0f);
            second.colour = kRgbaGreen;
            // Switched off: not drawn.
            auto& off = widget<UiPicture>(g, "Off", {3.0f, 2.0f});
            off.size = Vec2(1.0f, 1.0f);
            off.colour = kRgbaRed;
            off.setEnabled(false);
        },
        kUiZoom);
    const Canvas frame = r.paint();
    EXPECT_EQ(r.at(frame, {-4.0f, 2.0f}), kBlue);
    EXPECT_EQ(r.at(frame, {-1.0f, 2.0f}), kGreen);  // where the two children overlap
    EXPECT_EQ(r.at(frame, {-1.6f, 2.0f}), kRed);
    // The panel reaches up to y = 3 but its children only to 2.5, so 2.8 shows the panel's own
    // grey.
    EXPECT_EQ(r.at(frame, {-1.0f, 2.8f}), CanvasColor::fromRgba(kRgbaGrey));
    EXPECT_EQ(r.at(frame, {3.0f, 2.0f}), kBackground);
}

// Fades (the picture's own and its UI groups') and partial fills.
TEST(WidgetDraw, FadedAndPartlyFilledPictures) {
    RenderWorld r({}, RenderWorld::kWidth, kUiHeight);
    // The return type is spelled out because a lambda would otherwise deduce a plain UiPicture,
    // and the fades and fills set on the result would go to a copy.
    auto block = [](Game& g, const std::string& name, Vec2 at, Ref<SceneObject> parent = {}) -> UiPicture& {
        auto& p = widget<UiPicture>(g, name, at, parent);
        p.size = Vec2(2.0f, 1.0f);
        p.colour = Rgba{1, 1, 1, 1};
        return p;
    };
    r.open(
        [&](Game& g) {
            // Faded by its own alpha here and by its group's below; both at 0.5 must come out as
            // the same colour.
            block(g, "Half", {-4.0f, 2.0f}).renderAlpha = 0.5f;
            auto group = g.create("Group");
            group->setLocalPosition(Vec3(-1.0f, 2.0f, 0.0f));
            group->add<UiGroup>().alpha = 0.5f;
            block(g, "In a group", {0.0f, 0.0f}, group);
            auto gone = g.create("Gone");
            gone->setLocalPosition(Vec3(2.0f, 2.0f, 0.0f));
            gone->add<UiGroup>().alpha = 0.0f;
            block(g, "In a clear group", {0.0f, 0.0f}, gone);
            // A label shares the clear group with a picture, so the group's alpha is tested on
            // text as well as on a fill.
            auto& label = widget<UiLabel>(g, "Label in a clear group", {0.0f, 0.0f}, gone);
            label.text = "Hidden";
            label.fontSize = 1.0f;
            // The block spans x from -4 to -2, so a quarter of it ends at -3.5, between the two
            // probes at -3.8 and -3.3.
            block(g, "Quarter", {-3.0f, -1.0f}).fillAmount = 0.25f;
            // An amount below zero must count as empty, not as a strip drawn the other way.
            block(g, "Nothing", {1.0f, -1.0f}).fillAmount = -1.0f;
        },
        kUiZoom);
    const Canvas frame = r.paint();
    const CanvasColor half{244, 248, 252, 255};  // white at half over the background
    for (const Vec2& p : {Vec2(-4.0f, 2.0f), Vec2(-1.0f, 2.0f)}) {
        const CanvasColor got = r.at(frame, p);
        // Blending rounds to whole bytes, so each channel may be one off.
        EXPECT_NEAR(got.r, half.r, 1);
        EXPECT_NEAR(got.g, half.g, 1);
        EXPECT_NEAR(got.b, half.b, 1);
    }
    EXPECT_EQ(r.at(frame, {2.0f, 2.0f}), kBackground);
    EXPECT_EQ(r.at(frame, {2.0f, 1.8f}), kBackground);
    // A quarter of its 2 units from the left.
    EXPECT_EQ(r.at(frame, {-3.8f, -1.0f}), kWhite);
    EXPECT_EQ(r.at(frame, {-3.3f, -1.0f}), kBackground);
    EXPECT_EQ(r.at(frame, {1.0f, -1.0f}), kBackground);
}

// One case of BarDraw: which widget to build, its size and value, and whether the probed point
// shows the front colour or the back one.
struct BarRow {
    const char* what;
    bool scrollbar;
    Vec2 size;
    float value;
    Vec2 probe;  // from the bar's centre
    bool front;  // the fill or handle is there
};

const BarRow kBarRows[] = {
    {"a slider fills from the left", false, {4, 0.6f}, 0.25f, {-1.6f, 0}, true},
    {"and not past its value", false, {4, 0.6f}, 0.25f, {-0.8f, 0}, false},
    {"an empty slider has no fill", false, {4, 0.6f}, 0.0f, {-1.95f, 0}, false},
    {"a full slider fills to its right end", false, {4, 0.6f}, 1.0f, {1.9f, 0}, true},
    {"a wide scrollbar's handle runs left to right", true, {4, 0.6f}, 1.0f, {1.6f, 0}, true},
    {"at 0 it is at the left", true, {4, 0.6f}, 0.0f, {1.6f, 0}, false},
    {"a tall scrollbar's 1 is its top", true, {0.6f, 3}, 1.0f, {0, 1.2f}, true},
    {"and its 0 the bottom", true, {0.6f, 3}, 0.0f, {0, 1.2f}, false},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BarRow. It makes a
// failing case print its sentence instead of raw bytes.
void PrintTo(const BarRow& row, std::ostream* os) { *os << row.what; }

class BarDraw : public ::testing::TestWithParam<BarRow> {};

TEST_P(BarDraw, FillAndHandleFollowTheValue) {
    const BarRow& row = GetParam();
    RenderWorld r({}, RenderWorld::kWidth, kUiHeight);
    r.open(
        [&](Game& g) {
            // Both kinds get a green front on a red back, so one expectation serves them; only the
            // names of the front colour differ.
            if (row.scrollbar) {
                auto& bar = widget<UiScrollbar>(g, "Bar", {0, 0});
                bar.size = row.size;
                bar.setValue(row.value);
                bar.handleColour = kRgbaGreen;
                bar.backColour = kRgbaRed;
            } else {
                auto& bar = widget<UiSlider>(g, "Bar", {0, 0});
                bar.size = row.size;
                bar.setValue(row.value);
                bar.fillColour = kRgbaGreen;
                bar.backColour = kRgbaRed;
            }
        },
        kUiZoom);
    // The bar sits at the origin, so an offset from its centre is also a world position.
    EXPECT_EQ(r.at(r.paint(), row.probe), row.front ? kGreen : kRed);
}

INSTANTIATE_TEST_SUITE_P(Bars, BarDraw, ::testing::ValuesIn(kBarRows));

TEST(WidgetDraw, LabelsDrawTheirTextAtTheirSize) {
    RenderWorld r({}, RenderWorld::kWidth, kUiHeight);
    r.open(
        [](Game& g) {
            auto& big = widget<UiLabel>(g, "Big", {-3.0f, 0.0f});
            big.text = "Wash";
            big.fontSize = 1.0f;
            big.colour = Rgba{0, 0, 0, 1};
            auto& small = widget<UiLabel>(g, "Small", {3.0f, 0.0f});
            small.text = "Wash";
            small.fontSize = 0.5f;
            small.colour = Rgba{0, 0, 0, 1};
            widget<UiLabel>(g, "Empty", {0.0f, 3.0f}).fontSize = 1.0f;
        },
        kUiZoom);
    const Canvas frame = r.paint();
    // Counts the pixels that differ from the background in columns fromX up to but not including
    // toX, soft glyph edges included.
    auto inked = [&](int fromX, int toX) {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = fromX; x < toX; ++x) n += frame.pixel(x, y) != kBackground;
        return n;
    };
    // The labels are centred 3 units either side of the middle, at columns 60 and 180 of 240, so
    // each half holds one of them.
    const int half = frame.width() / 2;
    const int big = inked(0, half), small = inked(half, frame.width());
    // Without a font there is no ink to compare. The skip leaves the test here, so the draw list
    // count below is not checked either.
    if (big == 0) GTEST_SKIP() << "no DejaVu Sans font here (fonts-dejavu-core)";
    EXPECT_GT(small, 0);
    // Twice the size covers about four times the pixels.
    EXPECT_GT(big, 3 * small);
    // Three labels were made and only the two with text may become draw items.
    EXPECT_EQ(buildDrawList(r.game()).items.size(), 2u) << "an empty label is left out";
}

TEST(WidgetDraw, AScrollViewCutsItsContentOff) {
    RenderWorld r({}, RenderWorld::kWidth, kUiHeight);
    r.open(
        [](Game& g) {
            auto& view = widget<UiScrollView>(g, "View", {0.0f, 0.0f});
            view.size = Vec2(2.0f, 1.0f);
            auto content = g.create("Content", view.objectRef());
            auto& wide = widget<UiPicture>(g, "Wide", {0.0f, 0.0f}, content);
            // Six units wide in a view of two: it would reach from -3 to 3, but only -1 to 1 may
            // show. The probes at 1.2 and -2.5 lie on the part that is cut.
            wide.size = Vec2(6.0f, 0.8f);
            wide.colour = kRgbaGreen;
            auto& inner = widget<UiPicture>(g, "Outside", {0.0f, 2.0f});
            inner.size = Vec2(1.0f, 1.0f);
            inner.colour = kRgbaRed;
        },
        kUiZoom);
    const Canvas frame = r.paint();
    EXPECT_EQ(r.at(frame, {0.0f, 0.0f}), kGreen);
    EXPECT_EQ(r.at(frame, {0.9f, 0.0f}), kGreen);
    EXPECT_EQ(r.at(frame, {1.2f, 0.0f}), kBackground);
    EXPECT_EQ(r.at(frame, {-2.5f, 0.0f}), kBackground);
    // Widgets outside every scroll view are not cut.
    EXPECT_EQ(r.at(frame, {0.0f, 2.0f}), kRed);
}

TEST(WidgetDraw, EffectsDrawTheirParticlesWhilePlaying) {
    RenderWorld r;
    r.catalog(json::parse(R"({"effects": {
        "Pop": {"duration": 1, "count": 8, "colour": "#FF0000", "spread": 1, "life": 1, "size": 0.3}}})"));
    r.open([](Game& g) {
        auto o = g.create("Emitter");
        o->setLocalPosition(Vec3(2.0f, 0.0f, 0.0f));
        o->add<EffectEmitter>().effect = g.system<EntryLibrary<EffectDef>>().get("Pop");
    });
    auto inked = [](const Canvas& c) {
        int n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) != kBackground;
        return n;
    };
    // The emitter has its effect but play has not been called, so an idle one must draw nothing.
    EXPECT_EQ(inked(r.paint()), 0) << "not playing yet";
    auto& emitter = r.world().get("Emitter").find<EffectEmitter>().get();
    emitter.play();
    // Half of the effect's one second, so its particles are out and still alive when painted.
    r.world().seconds(0.5);
    const Canvas frame = r.paint();
    EXPECT_GT(inked(frame), 0);
    // Every particle lies within its reach (half the spread by now) and its size.
    const Vec2 centre = r.game().system<Viewport>().worldToScreen(Vec3(2.0f, 0.0f, 0.0f));
    // Half the spread, 0.5, plus half a particle's size, 0.15, at 20 pixels a unit makes 13, with
    // one pixel more for soft edges: 14.
    constexpr float kReachPixels = (0.5f + 0.15f) * 20.0f + 1.0f;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != kBackground) {
                // The half moves from a pixel's corner to its middle, so the distance is measured
                // from where the pixel really lies.
                ASSERT_LE(std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y), kReachPixels) << x << ", " << y;
            }
    emitter.stop();
    // The particles had half their life left, so an empty frame shows that stop clears them at
    // once.
    EXPECT_EQ(inked(r.paint()), 0);
}

TEST(WidgetDraw, TheDrawListMakesNoServiceOfItsOwn) {
    RenderWorld r;
    r.open([](Game&) {});
    buildDrawList(r.game());
    // Asked with findSystem, which can answer null, so a service that painting had brought into
    // being would show up here.
    EXPECT_EQ(r.game().findSystem<AdSdk>(), nullptr);
    EXPECT_EQ(r.game().findSystem<EffectSystem>(), nullptr);
}

TEST(WidgetDraw, TheSimulatedBannerAndFullScreenAd) {
    RenderWorld r({}, RenderWorld::kWidth, kUiHeight);
    r.catalog(kPictures);
    r.open([](Game& g) { RenderWorld::picture(g, "Pony", "Red", {0.0f, 0.0f}); }, kUiZoom);
    AdSdk& ads = r.game().system<AdSdk>();
    // One frame is set for both kinds of ad, and the tests then step two before expecting a
    // result.
    for (AdKind k : {AdKind::Banner, AdKind::FullScreen}) ads.settings().outcome(k).frames = 1;
    constexpr int kBannerHeight = 20;
    AdHandle top = ads.createBanner("banner-unit", AdSize{RenderWorld::kWidth, kBannerHeight}, AdPosition::Top);
    top->load({});
    r.world().step(2);
    ASSERT_TRUE(ads.visibleBanner());
    Canvas frame = r.paint();
    // The strip along the top, text in its middle; the world below it.
    EXPECT_EQ(frame.pixel(6, kBannerHeight / 2), kWhite);
    EXPECT_EQ(frame.pixel(6, kBannerHeight + 4), kBackground);
    EXPECT_EQ(r.at(frame, {0.0f, 0.0f}), kRed);
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/banner_ad.png"));

    // Filled in by the callback, which holds it by reference, so it has to live until the steps
    // below have run.
    AdHandle shown;
    ads.loadAd(AdKind::FullScreen, "full-screen-unit", {}, [&](AdHandle ad, const AdError*) { shown = ad; });
    r.world().step(2);
    ASSERT_TRUE(shown);
    shown->show();
    r.world().step();
    ASSERT_TRUE(ads.showing());
    frame = r.paint();
    // The placeholder covers everything, the banner and the world included.
    const CanvasColor cover = frame.pixel(0, frame.height() - 1);
    EXPECT_NE(cover, kBackground);
    EXPECT_EQ(frame.pixel(6, kBannerHeight / 2), cover);
    // 3.5 units up is pixel row 10, the middle of the 20 pixel banner strip, where its text was.
    EXPECT_EQ(r.at(frame, {0.0f, 3.5f}), cover);
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/full_screen_ad.png"));
}

// ---- pictures that are image files ---------------------------------------------------

// A 2 x 2 image: red, green on top; blue, white below.
void writeQuadImage(const std::string& path) {
    Canvas quad(2, 2);
    // fillRect takes the centre and the size, so a one pixel square centred on 0.5 covers exactly
    // pixel 0 and leaves no soft edge.
    quad.fillRect({0.5f, 0.5f}, {1, 1}, 0, kRed);
    quad.fillRect({1.5f, 0.5f}, {1, 1}, 0, kGreen);
    quad.fillRect({0.5f, 1.5f}, {1, 1}, 0, kBlue);
    quad.fillRect({1.5f, 1.5f}, {1, 1}, 0, kWhite);
    ASSERT_TRUE(quad.savePng(path));
}

TEST(WidgetDraw, ImagePicturesAreReadFromTheDataFolder) {
    // Declared before the RenderWorld so that it is destroyed after it, and the folder is there
    // for as long as pictures may be read.
    TempDir data;
    std::filesystem::create_directories(data.file("pictures"));
    writeQuadImage(data.file("pictures/quad.png"));
    RenderWorld r({.dataDir = data.path()});
    r.catalog(json::parse(R"({"pictures": {
        "Quad": {"image": "pictures/quad.png", "size": [2, 2]},
        "Gone": {"image": "pictures/gone.png", "size": [2, 2]}}})"));
    r.open([](Game& g) {
        RenderWorld::picture(g, "Plain", "Quad", {-4.5f, 0.0f});
        RenderWorld::picture(g, "Mirrored", "Quad", {-1.5f, 0.0f}).mirrorX = true;
        RenderWorld::picture(g, "Tinted", "Quad", {1.5f, 0.0f}).tintColor = Rgba{0.5f, 0.5f, 0.5f, 1.0f};
        RenderWorld::picture(g, "Missing", "Gone", {4.5f, 0.0f});
    });
    const Canvas frame = r.paint();
    // The middle of the upper left quarter of a 2 x 2 picture; subtracted instead of added, it
    // gives the lower right one.
    const Vec2 topLeft{-0.5f, 0.5f};
    EXPECT_EQ(r.at(frame, Vec2(-4.5f, 0.0f) + topLeft), kRed);
    EXPECT_EQ(r.at(frame, Vec2(-4.5f, 0.0f) - topLeft), kWhite);
    EXPECT_EQ(r.at(frame, Vec2(-1.5f, 0.0f) + topLeft), kGreen);
    // Red times a tint of 0.5 is 127.5, which rounds up to 128; the other channels stay at zero.
    EXPECT_EQ(r.at(frame, Vec2(1.5f, 0.0f) + topLeft), (CanvasColor{128, 0, 0, 255}));
    // A file that cannot be read shows as a loud placeholder, reported once.
    const CanvasColor missing = r.at(frame, Vec2(4.5f, 0.0f) + Vec2(-0.8f, 0.8f));
    EXPECT_EQ(missing, (CanvasColor{255, 0, 255, 255}));
    r.paint();
    ASSERT_EQ(r.reports().size(), 1u);
    EXPECT_NE(r.reports()[0].find("pictures/gone.png"), std::string::npos) << r.reports()[0];
}

}  // namespace

namespace {

// A labelled button shrunk to a speck (before its pop-in grows it) shows no
// text; at its full size the label is there.
TEST(PlaceholderLabels, AShapeShrunkToASpeckDrawsNoLabel) {
    RenderWorld r;
    r.catalog(json::parse(R"({"pictures": {
        "Button": {"shape": "rectangle", "colour": "#FFFFFF", "size": [3, 2], "label": "Play"}}})"));
    r.open([](Game& g) { RenderWorld::picture(g, "Button", "Button", Vec2(0, 0)); });
    // Counts pixels with all three channels under 128, so dark text counts while the white button
    // does not.
    auto darkPixels = [&](const Canvas& c) {
        int n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const CanvasColor p = c.pixel(x, y);
                if (p.r < 128 && p.g < 128 && p.b < 128) ++n;
            }
        return n;
    };
    // Shows that the label is drawn at full size; without this, the zero below would prove
    // nothing.
    EXPECT_GT(darkPixels(r.paint()), 0);
    // At 0.05 the 3 x 2 button is 0.15 x 0.1 units, about 3 x 2 pixels at 20 a unit.
    r.world().get("Button").setLocalScale(Vec3(0.05f));
    EXPECT_EQ(darkPixels(r.paint()), 0);
}

}  // namespace
