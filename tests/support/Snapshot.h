#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Canvas.h"

// Snapshots compared with stored pictures. Only the renderer's and the
// program's tests use these (they need platform_render).
namespace careday::test {

// How far a picture may stray from its stored one. Label glyphs come out a
// little differently from one FreeType release to the next, so a few pixels
// may differ by a lot; shapes, colours and places must stay.
struct SnapshotTolerance {
    int channel = 24;           // a pixel differs when one of its channels differs by more
    double pixelShare = 0.005;  // at most this part of the pixels may differ
};

struct PixelDifference {
    long differing = 0;
    long total = 0;
    int worst = 0;  // the largest channel difference
};
PixelDifference comparePixels(const Canvas& actual, const CanvasImage& expected, int channelTolerance);

// Compares with the PNG stored at <source tree>/tests/<relativePath>. With
// CAREDAY_UPDATE_SNAPSHOTS=1 in the environment it stores the canvas there
// instead (and the test passes); look at the picture before committing it.
// On a mismatch the actual picture is written to the temporary folder and
// the message names it.
::testing::AssertionResult matchesSnapshot(const Canvas& actual, const std::string& relativePath,
                                           SnapshotTolerance tolerance = {});

// Whether the picture holds more than one colour.
bool hasSeveralColours(const CanvasImage& image);

}  // namespace careday::test
