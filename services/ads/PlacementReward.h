#pragma once
// What a rewarded video paid: the placement it was watched for and the
// reward configured for that placement in the ad service. A video that did
// not play gives an empty name and type and amount 0.

#include <string>

namespace Quorlin::VarnoxFramework {

class PlacementReward {
public:
    PlacementReward() = default;
    PlacementReward(std::string placementName, std::string type, int amount)
        : PlacementName(std::move(placementName)), Type(std::move(type)), Amount(amount) {}

    std::string PlacementName;
    std::string Type;
    double Amount = 0;  // a whole number
};

}  // namespace Quorlin::VarnoxFramework
