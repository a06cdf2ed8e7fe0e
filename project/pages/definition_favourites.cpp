/*
 * Adds favourite constants and conversions to two lists held in the document. One generic helper
 * does the adding; each adder supplies only the test that makes two entries count as the same.
 */
#include "project/pages/definition_favourites.h"

#include <algorithm>

#include "engine/text_util.h"

namespace orvella {
namespace {

template <typename Entry, typename Same>
void Append(std::vector<Entry>& list, const Entry& entry, Same same) {
  // A duplicate leaves the list untouched: the held entry keeps its place and its old values.
  if (std::any_of(list.begin(), list.end(), [&](const Entry& held) { return same(held, entry); })) {
    return;
  }
  // A full list drops its front (oldest) entry. With 20 held, the first goes and the new one
  // becomes the 20th.
  if (list.size() >= static_cast<std::size_t>(kMaxDefinitionFavourites)) list.erase(list.begin());
  list.push_back(entry);
}

}  // namespace

void AddFavouriteConstant(DefinitionFavourites& favourites, const UserConstant& constant) {
  Append(favourites.constants, constant, [](const UserConstant& a, const UserConstant& b) {
    return EqualsNoCase(a.name, b.name);
  });
}

void AddFavouriteConversion(DefinitionFavourites& favourites, const UnitRelation& conversion) {
  Append(favourites.conversions, conversion, [](const UnitRelation& a, const UnitRelation& b) {
    return EqualsNoCase(a.from, b.from) && EqualsNoCase(a.to, b.to);
  });
}

}  // namespace orvella
