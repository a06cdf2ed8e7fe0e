/*
 * Holds the explorer's fixed tree nodes and the rules, by item kind, for label editing, popups and
 * the selected item's commands. FixedNodes exposes the node table without its terminating row.
 * PopupTitleFor prefers an item's own kind popup and otherwise matches the node text against the
 * six category rows. The remaining checks answer from the kind alone.
 */
#include "shell/model/explorer_rules.h"

#include <array>

namespace orvella::shell {
namespace {

using K = ItemKind;

// Seventeen nodes plus the terminator. Each group's children follow the group row and name it in
// `group`. The six category rows at the top share image 0 and are the only rows with a child kind
// apart from "Solver models". The Constants, Functions and Conversions rows under both groups
// reuse images 15, 16 and 17.
constexpr std::array<FixedNode, 18> kFixedNodes{{
    {"Data Tables", "", 0, K::None, K::DataTable},
    {"Data Graphs", "", 0, K::None, K::DataGraph},
    {"Lists", "", 0, K::None, K::List},
    {"Matrices", "", 0, K::None, K::Matrix},
    {"2-D Graphs", "", 0, K::None, K::Graph2D},
    {"3-D Graphs", "", 0, K::None, K::Graph3D},
    {"Variables", "", 10, K::Variables, K::None},
    {"Expression variables", "", 11, K::ExpressionVariables, K::None},
    {"Solver models", "", 12, K::SolverModels, K::SolverModel},
    {"User-defined", "", 14, K::None, K::None},
    {"Constants", "User-defined", 15, K::UserConstants, K::None},
    {"Functions", "User-defined", 16, K::UserFunctions, K::None},
    {"Conversions", "User-defined", 17, K::UserConversions, K::None},
    {"Pre-defined", "", 18, K::None, K::None},
    {"Constants", "Pre-defined", 15, K::PredefinedConstants, K::None},
    {"Functions", "Pre-defined", 16, K::PredefinedFunctions, K::None},
    {"Conversions", "Pre-defined", 17, K::PredefinedConversions, K::None},
    // Not a node: ends the list so a lookup by kind always finds a row.
    {"", "", -1, K::None, K::None},
}};

// Maps a category node's text to the title of that category's popup.
struct CategoryPopup {
  std::string_view node;
  std::string_view popup;
};
constexpr std::array<CategoryPopup, 6> kCategoryPopups{{
    {"Data Tables", "Data Tables"},
    {"Data Graphs", "Data Plot"},
    {"2-D Graphs", "2D Plot"},
    {"3-D Graphs", "3D Plot"},
    {"Lists", "Lists"},
    {"Matrices", "Matrices"},
}};

}  // namespace

std::span<const FixedNode> FixedNodes() {
  // Dropping the last element hides the terminator, so callers see 17 nodes.
  return std::span<const FixedNode>(kFixedNodes.data(), kFixedNodes.size() - 1);
}

bool CanEditLabel(ItemKind kind) {
  return kind == K::DataTable || kind == K::List || kind == K::Matrix || kind == K::DataGraph;
}

std::string_view PopupTitleFor(ItemKind itemKind, std::string_view nodeText) {
  // A selected item's kind wins over the node text.
  if (itemKind != K::None) return KindInfo(itemKind).contextMenu;
  for (const CategoryPopup& row : kCategoryPopups) {
    // The match is on the node text, so "Data Graphs" gives "Data Plot", while a node such as
    // "Constants" matches no row and gets "Default".
    if (row.node == nodeText) return row.popup;
  }
  return "Default";
}

bool CanRemove(ItemKind kind) {
  // Kinds whose code is 4 or less are removable, together with solver models and 3-D graphs.
  return (ItemKindCode(kind) <= 4) || kind == K::SolverModel || kind == K::Graph3D;
}

// A solver model's label cannot be edited, so offering Rename for it would do nothing.
bool CanRename(ItemKind kind) { return CanEditLabel(kind); }

bool HasProperties(ItemKind kind) {
  return kind == K::Graph2D || kind == K::DataGraph || kind == K::Graph3D;
}

}  // namespace orvella::shell
