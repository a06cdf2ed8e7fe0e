// What the project explorer shows and allows, apart from any widget: its fixed nodes in
// order with their images, which popup a node gets and which labels may be edited.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "project/item_kind.h"

namespace orvella::shell {

// A fixed node of the tree. Children of a group are listed right after it with its name.
struct FixedNode {
  std::string_view text;
  std::string_view group;  // the parent's text; empty at the top level
  std::int32_t treeImage;
  ItemKind kind;          // what selecting the node itself denotes; None for most
  ItemKind childKind;     // what its children are; None when items never go below it
};

std::span<const FixedNode> FixedNodes();

// Label editing is for tables, lists, matrices and data graphs alone.
bool CanEditLabel(ItemKind kind);

// The title of the popup a right-click shows: an item's kind popup (`itemKind` is its
// kind), one of the six item categories' own popups, or "Default" for any other node.
std::string_view PopupTitleFor(ItemKind itemKind, std::string_view nodeText);

// The enabling rules the document owns for the selected item's commands.
bool CanRemove(ItemKind kind);
bool CanRename(ItemKind kind);
bool HasProperties(ItemKind kind);

}  // namespace orvella::shell
