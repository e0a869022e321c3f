#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"

namespace careday {

// Shows a stored number in its object's label when the scene opens, so the
// playground's coin counter starts at the child's total rather than at 0.
class CoinTotalLabel : public ObjectScript {
public:
    std::string key = "TotalCoins";  // the stored setting shown

    static void describe(ClassBuilder<CoinTotalLabel>& c);

    void onFirstFrame() override;
};

}  // namespace careday
