/*
 * Walks the names the catalog lists for each media kind and has the matching library read each
 * one, so a bad entry is reported with its own error text. Pictures go through PictureLibrary
 * directly; sounds, effects, clips and machines share one template that takes the kind from
 * Def::kKind.
 */
#include <gtest/gtest.h>

#include "platform/data/Catalog.h"
#include "platform/data/CatalogEntries.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/Picture.h"
#include "platform/media/SoundSource.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

template <class Def>
void expectEveryEntryReads(Game& game) {
    for (const auto& name : game.system<Catalog>().names(Def::kKind)) {
        std::string error;
        EXPECT_TRUE(game.system<EntryLibrary<Def>>().find(name, &error)) << error;
    }
}

// The media entries the data folder ships all read.
TEST(ShippedCatalog, EveryMediaEntryReads) {
    TestWorld world;
    Game& g = world.game();
    EXPECT_TRUE(g.system<Catalog>().errors().empty());
    for (const auto& name : g.system<Catalog>().names("pictures")) {
        std::string error;
        EXPECT_TRUE(g.system<PictureLibrary>().find(name, &error)) << error;
    }
    expectEveryEntryReads<SoundDef>(g);
    expectEveryEntryReads<EffectDef>(g);
    expectEveryEntryReads<ClipDef>(g);
    expectEveryEntryReads<MachineDef>(g);
    // The loops above also pass when the catalog lists nothing, so one known picture is asked for
    // by name.
    EXPECT_TRUE(g.system<Catalog>().has("pictures", "Blank"));
}

}  // namespace
