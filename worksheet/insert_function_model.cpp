/*
 * Builds the Insert Function dialog's data from the function table. It supplies the categories
 * with Favorites in front and the names of each category. It finds a name's syntax and description
 * by an exact, case-sensitive match.
 */
#include "worksheet/insert_function_model.h"

#include <algorithm>

#include "library/function_table.h"

namespace orvella {

std::vector<std::string> InsertFunctionCategories() {
  std::vector<std::string> categories{std::string(kFavoritesCategory)};
  for (const char* category : FunctionCategories()) categories.emplace_back(category);
  return categories;
}

std::vector<std::string> InsertFunctionNames(std::string_view category,
                                             const std::vector<std::string>& favourites) {
  // The favourites come back as given; nothing checks that the table holds each name.
  if (category == kFavoritesCategory) return favourites;
  std::vector<std::string> names;
  for (const FunctionRow* row : FunctionRowsInCategory(category)) names.emplace_back(row->name);
  return names;
}

FunctionInfo InsertFunctionInfo(std::string_view name) {
  const auto rows = FunctionRows();
  auto row = std::find_if(rows.begin(), rows.end(),
                          [name](const FunctionRow& r) { return name == r.name; });
  // An unknown name gives empty syntax and description texts.
  if (row == rows.end()) return {};
  // Example: a row named "sin" with argument text "x" gives the syntax "sin(x)".
  return {std::string(row->name) + "(" + row->argumentText + ")", row->description};
}

}  // namespace orvella
