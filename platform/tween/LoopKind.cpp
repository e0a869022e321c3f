/*
 * Reads the number through the int codec, starting from the field's current value, then forces it
 * into range.
 */
#include "platform/tween/LoopKind.h"

#include "platform/data/FieldCodec.h"

namespace careday {

void FieldCodec<LoopKind>::load(LoopKind& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    int n = static_cast<int>(v);
    FieldCodec<int>::load(n, data, ctx, where);
    v = loopFromNumber(n);
}

}  // namespace careday
