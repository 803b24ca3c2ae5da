/*
 * Finds a collection by name through the index first, then by a scan of the list. The index holds
 * positions, so it must be rebuilt when the list is reordered.
 */
#include "framework/save/CollectionController.h"

#include <utility>

namespace Quorlin::VarnoxFramework {

int CollectionController::GetCollectionListID(const std::string& name) const {
    auto it = CollectionsNames.find(name);
    return it == CollectionsNames.end() ? -1 : it->second;
}

const Collection* CollectionController::GetCollection(const std::string& name) const {
    int position = GetCollectionListID(name);
    // The range check also covers the -1 of a name that is not indexed.
    if (position >= 0 && position < static_cast<int>(Collections.size())) {
        return &Collections[position];
    }
    // Collections added after the index was built.
    for (const auto& collection : Collections) {
        if (collection.nameCollection == name) return &collection;
    }
    return nullptr;
}

Collection* CollectionController::GetCollection(const std::string& name) {
    // The cast is valid because this object is itself not const.
    return const_cast<Collection*>(std::as_const(*this).GetCollection(name));
}

void CollectionController::ReindexColection(const Collection* collection, int position) {
    if (!collection) return;
    CollectionsNames.try_emplace(collection->nameCollection, position);
}

}  // namespace Quorlin::VarnoxFramework
