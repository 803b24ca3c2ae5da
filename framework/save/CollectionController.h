#pragma once
// The catalogue's list of collections and its name index.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serial/Describe.h"
#include "framework/save/Collection.h"

namespace Quorlin::VarnoxFramework {

class CollectionController {
public:
    std::vector<Collection> Collections;
    // Run-time index: collection name -> position (the first of a name wins).
    std::unordered_map<std::string, int> CollectionsNames;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            engine::serial::Field("Collections", &CollectionController::Collections));
    }

    int GetCollectionListID(const std::string& name) const;
    const Collection* GetCollection(const std::string& name) const;
    Collection* GetCollection(const std::string& name);
    bool CollectionExist(const std::string& name) const { return GetCollection(name) != nullptr; }
    void ReindexColection(const Collection* collection, int position);
};

}  // namespace Quorlin::VarnoxFramework
