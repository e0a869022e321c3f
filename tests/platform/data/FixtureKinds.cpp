/*
 * Loads a sound-name field and checks it against the game's catalog, registers the two fixture
 * kinds, and keeps the label list their onCreate fills.
 */
#include "tests/platform/data/FixtureKinds.h"

#include "platform/data/Catalog.h"

namespace careday {

void FieldCodec<test::FixtureSound>::load(test::FixtureSound& v, const nlohmann::json& j, LoadContext& ctx,
                                          const std::string& where) {
    if (!j.is_string()) return ctx.error(where, "expected a sound name, found " + jsonTypeName(j));
    v.name = j.get<std::string>();
    if (!ctx.game().system<Catalog>().has("sounds", v.name))
        ctx.error(where, "no sound \"" + v.name + "\" in the catalog");
}

}  // namespace careday

namespace careday::test {

std::vector<std::string>& createdLabels() {
    // One list for the whole program, so a test clears it before counting.
    static std::vector<std::string> labels;
    return labels;
}

CAREDAY_REGISTER(FixtureBox);
CAREDAY_REGISTER(FixtureMover);

}  // namespace careday::test
