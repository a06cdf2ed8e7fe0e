// The Insert Function dialog without its widgets: the category list ("Favorites" and the
// function table's categories), the names of a category, and the syntax and description of
// a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvella {

inline constexpr std::string_view kFavoritesCategory = "Favorites";

struct FunctionInfo {
  std::string syntax;       // "%s(%s)": the name and the row's argument text
  std::string description;
};

// "Favorites" first, then the 13 categories in table order.
std::vector<std::string> InsertFunctionCategories();

// The favourites as stored (most recent first) for "Favorites"; otherwise the category's
// names in table order. An unknown category lists nothing.
std::vector<std::string> InsertFunctionNames(std::string_view category,
                                             const std::vector<std::string>& favourites);

// Looked up by the exact name; empty texts for a name the table does not hold (a favourite
// stored by hand, say).
FunctionInfo InsertFunctionInfo(std::string_view name);

}  // namespace orvella
