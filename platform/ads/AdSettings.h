#pragma once
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace careday {

struct DataValue;

// The advertising settings of the build, from data/config/ads.json (section
// "ads"): ad unit ids, test devices, the keyword of every request and the
// child-directed treatment ("unspecified", "yes" or "no"; unspecified unless
// set). No id lives in code.
struct AdSettings {
    std::string bannerUnitId;
    std::string fullScreenUnitId;
    std::string rewardedUnitId;
    std::string rewardedFullScreenUnitId;
    std::string appOpenUnitId;
    std::vector<std::string> testDevices;
    std::string keyword;
    ChildDirected childDirected = ChildDirected::Unspecified;

    // A missing or malformed setting keeps its default and adds one line to
    // problems.
    static AdSettings read(const DataValue& section, std::vector<std::string>& problems);
};

}  // namespace careday
