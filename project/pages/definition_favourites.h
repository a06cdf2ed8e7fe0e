// The constants and conversions the user marked with "Add To Favorites" on the grid pages.
// The project keeps them while the program runs; nothing else reads them yet.
#pragma once

#include <vector>

#include "engine/symbol_store.h"
#include "library/unit_graph.h"

namespace orvella {

inline constexpr int kMaxDefinitionFavourites = 20;

struct DefinitionFavourites {
  std::vector<UserConstant> constants;
  std::vector<UnitRelation> conversions;
};

// At the end, unless one of the same name (constants) or the same two units (conversions,
// compared without regard to case) is held; the oldest goes when the list is full.
void AddFavouriteConstant(DefinitionFavourites& favourites, const UserConstant& constant);
void AddFavouriteConversion(DefinitionFavourites& favourites, const UnitRelation& conversion);

}  // namespace orvella
