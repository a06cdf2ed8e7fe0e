// The document operations that add, remove and rename items, with the questions they ask.
#include <array>
#include <optional>

#include "engine/text_util.h"
#include "platform/prompter.h"
#include "project/my_document.h"

namespace orvella {
namespace {

// This is asked only after the overwrite question has passed, when the table being replaced has
// data graphs.
inline constexpr std::string_view kReplaceTableWithGraphs =
    "Adding this data table will overwrite an existing table that has data graphs associated "
    "with it.  Overwriting the existing data table will also remove all of its associated data "
    "graphs. Proceed?";
inline constexpr std::string_view kRemoveTableWithGraphs =
    "This data table has one or more data graphs associated with it.  Removing it will also "
    "remove the associated data graphs.  Proceed?";

// The words that name an item of a kind in the two questions.
struct PromptWords {
  ItemKind kind;
  std::string_view overwrite;
  std::string_view remove;
};
// The overwrite and remove words differ only for 2-D graphs, and each carries its trailing space;
// kinds not listed, such as SolverModel, get no question from ConfirmChange.
constexpr std::array<PromptWords, 6> kPromptWords{{
    {ItemKind::DataTable, "data table ", "data table "},
    {ItemKind::List, "list ", "list "},
    {ItemKind::Matrix, "matrix ", "matrix "},
    {ItemKind::Graph2D, "2D graph ", "graph "},
    {ItemKind::DataGraph, "data graph ", "data graph "},
    {ItemKind::Graph3D, "3D graph ", "3D graph "},
}};

const PromptWords* WordsFor(ItemKind kind) {
  for (const PromptWords& words : kPromptWords) {
    if (words.kind == kind) return &words;
  }
  return nullptr;
}

}  // namespace

// Asks before an item of `kind` named `name` is overwritten or deleted, unless the user
// has switched the question off; ticking the box switches it off for the rest of the run.
bool CMyDocument::ConfirmChange(ItemKind kind, std::string_view name, bool deleting) {
  // Bound by reference, so that ticking the box at the end changes settings_ itself.
  std::int32_t& bits = deleting ? settings_.confirmDelete : settings_.confirmOverwrite;
  const PromptWords* words = WordsFor(kind);
  // With no prompter, no words for the kind, or a cleared bit, the change goes ahead without a
  // question.
  if (prompter_ == nullptr || words == nullptr || !NeedsConfirm(bits, kind)) return true;
  // Deleting 2-D graph f1 asks "Delete graph f1?", and overwriting it asks "Overwrite 2D graph
  // f1?".
  const std::string question = std::string(deleting ? "Delete " : "Overwrite ") +
                               std::string(deleting ? words->remove : words->overwrite) +
                               std::string(name) + "?";
  const platform::ConfirmReply reply =
      deleting ? prompter_->Confirm("Confirm deletion", question,
                                    "In the future, delete without confirming")
               : prompter_->Confirm("Confirm overwrite", question,
                                    "In the future, overwrite without confirming");
  // The box counts only with Yes; ticking it and answering No keeps the question.
  if (reply.yes && reply.checked) bits &= ~KindInfo(kind).confirmBit;
  return reply.yes;
}

bool CMyDocument::AskYesNo(std::string_view question) {
  // Without a prompter, every yes-or-no question counts as Yes.
  return prompter_ == nullptr || prompter_->AskYesNo(question);
}

void CMyDocument::RemoveGraphsAndNodesLinkedTo(const CDataTable& table) {
  // Nodes are found by the graphs' labels, so they are deleted while the graphs still exist;
  // RemoveGraphsLinkedTo then removes the graphs, with or without an explorer.
  if (explorer_ != nullptr) {
    for (const auto& graph : dataPlot_.Graphs()) {
      // Linked graphs are matched by the table's address, not by its name.
      if (graph->DataTable() != &table) continue;
      const ExplorerNodeId node = explorer_->FindItemNode(ItemKind::DataGraph, graph->Label());
      if (node != kNoNode) explorer_->DeleteNode(node);
    }
  }
  RemoveGraphsLinkedTo(table);
}

// The explorer's part of an add: a new node, or the replaced item's node with the new label;
// either way it becomes the selection.
void CMyDocument::ShowAddedItem(ItemKind kind, std::string_view oldLabel,
                                std::string_view newLabel) {
  ResolveSelection();
  if (explorer_ != nullptr) {
    // An empty old label means a new item; if the old label has no node, a new node is added as
    // well.
    ExplorerNodeId node = oldLabel.empty() ? kNoNode : explorer_->FindItemNode(kind, oldLabel);
    if (node == kNoNode) {
      node = explorer_->AddItemNode(kind, newLabel);
    } else {
      explorer_->SetNodeText(node, newLabel);
    }
    explorer_->SelectNode(node);
  }
  // The flag is set even without an explorer.
  SetModifiedFlag(true);
}

template <typename Item, typename BeforeReplace>
bool CMyDocument::AddNamedItem(ItemKind kind, NamedItems<Item>& items, std::unique_ptr<Item> item,
                               BeforeReplace beforeReplace) {
  if (item == nullptr) return false;
  // The replaced item is found by the new item's name; its stored name, used for the question and
  // the node lookup, is read from the list.
  const int existing = items.IndexOf(item->Name());
  std::string oldName;
  if (existing >= 0) {
    oldName = items.At(existing).Name();
    // beforeReplace runs only after the overwrite is confirmed; either refusal returns false
    // before the list changes.
    if (!ConfirmChange(kind, oldName, false) || !beforeReplace(items.At(existing))) return false;
  }
  // Copied before the move below leaves item empty.
  const std::string newName = item->Name();
  if (existing >= 0) {
    items.Replace(existing, std::move(item));
  } else {
    items.Append(std::move(item));
  }
  ShowAddedItem(kind, oldName, newName);
  return true;
}

bool CMyDocument::AddTable(std::unique_ptr<CDataTable> table) {
  // The graphs drawn from the old table go with it, after a question of their own.
  return AddNamedItem(ItemKind::DataTable, tables_, std::move(table), [&](const CDataTable& old) {
    // A No here returns false with the table and its graphs kept.
    if (GraphsLinkedTo(old) > 0) {
      if (!AskYesNo(kReplaceTableWithGraphs)) return false;
      RemoveGraphsAndNodesLinkedTo(old);
    }
    // This runs while the old table is still in the list, before Replace puts the new one in its
    // place.
    UnlinkPreview(old);
    return true;
  });
}

bool CMyDocument::AddList(std::unique_ptr<CDataList> list) {
  // Lists and matrices need no step besides the overwrite question.
  return AddNamedItem(ItemKind::List, lists_, std::move(list), [](const CDataList&) { return true; });
}

bool CMyDocument::AddMatrix(std::unique_ptr<CDataMatrix> matrix) {
  return AddNamedItem(ItemKind::Matrix, matrices_, std::move(matrix),
                      [](const CDataMatrix&) { return true; });
}

template <typename Plot>
std::optional<std::string> CMyDocument::ReplacedLabel(ItemKind kind, const Plot& plot,
                                                      const std::string& label) {
  // There are three results: an empty string for a new label, none when the overwrite is refused,
  // and the old label when it is confirmed.
  const int existing = plot.FindGraph(label);
  if (existing < 0) return std::string();
  std::string oldLabel = plot.Graph(existing).Label();
  if (!ConfirmChange(kind, oldLabel, false)) return std::nullopt;
  return oldLabel;
}

bool CMyDocument::AddGraph(ItemKind kind, std::unique_ptr<CGraph2D> graph) {
  if (graph == nullptr) return false;
  // Only function graphs and data graphs go into a CPlot2D here; other kinds are refused.
  if (kind != ItemKind::Graph2D && kind != ItemKind::DataGraph) return false;
  CPlot2D& plot = kind == ItemKind::Graph2D ? functionPlot_ : dataPlot_;
  // Copied before the graph is moved into the plot.
  const std::string label = graph->Label();
  const std::optional<std::string> oldLabel = ReplacedLabel(kind, plot, label);
  if (!oldLabel) return false;
  CGraph2D& added = plot.Graph(plot.AddOrReplace(std::move(graph)));
  // A rectangular function graph sets the x range to its domain and keeps y: a domain of -5 to 5
  // over y -1 to 1 gives x -5 to 5 with y still -1 to 1. A data graph sets both axes to its data
  // bounds, and other function graph types leave the range as it is.
  if (kind == ItemKind::Graph2D && added.Type() == GraphType2D::kRectangular) {
    plot.SetRange(added.DomainMin(), added.DomainMax(), plot.range.yMin, plot.range.yMax);
  } else if (kind == ItemKind::DataGraph) {
    const DataBounds& bounds = added.dataBounds;
    plot.SetRange(bounds.xMin, bounds.xMax, bounds.yMin, bounds.yMax);
  }
  ShowAddedItem(kind, *oldLabel, label);
  return true;
}

bool CMyDocument::AddGraph3D(std::unique_ptr<CGraph3D> graph) {
  if (graph == nullptr) return false;
  const std::string label = graph->Label();
  const std::optional<std::string> oldLabel = ReplacedLabel(ItemKind::Graph3D, plot3D_, label);
  if (!oldLabel) return false;
  // The new graph is the one the 3-D plot shows, with an explorer or without one.
  plot3D_.SetCurrent(plot3D_.AddOrReplace(std::move(graph)));
  ShowAddedItem(ItemKind::Graph3D, *oldLabel, label);
  return true;
}

void CMyDocument::RelabelItemNode(ItemKind kind, std::string_view oldLabel,
                                  std::string_view newLabel) {
  // Nothing is done without an explorer, for an unchanged label, or when no node has the old
  // label.
  if (explorer_ == nullptr || oldLabel == newLabel) return;
  const ExplorerNodeId node = explorer_->FindItemNode(kind, oldLabel);
  if (node != kNoNode) explorer_->SetNodeText(node, newLabel);
}

void CMyDocument::NewEmptyItem(ItemKind kind) {
  std::string name = DefaultName(kind);
  // Only data tables and lists can be made empty; any other kind returns with nothing changed and
  // the flag untouched.
  if (kind == ItemKind::DataTable) {
    auto table = std::make_unique<CDataTable>();
    table->SetUpColumns(TableLayout::kXY, 2, 0);
    table->SetName(name);
    tables_.Append(std::move(table));
  } else if (kind == ItemKind::List) {
    auto list = std::make_unique<CDataList>();
    list->SetName(name);
    lists_.Append(std::move(list));
  } else {
    return;
  }
  if (explorer_ != nullptr) {
    const ExplorerNodeId node = explorer_->AddItemNode(kind, name);
    explorer_->SelectNode(node);
    // The new node is selected and then passed to EditLabel, so the default name can be changed at
    // once.
    explorer_->EditLabel(node);
  }
  SetModifiedFlag(true);
}

void CMyDocument::RemoveSelectedItem() {
  const ItemKind kind = selection_.kind;
  const int index = selection_.index;
  // A negative index means nothing is selected.
  if (index < 0) return;
  const std::string name = ItemName(kind, index);
  // Kinds without prompt words cannot be removed, except solver models, which are then deleted
  // without a question because WordsFor gives them none.
  if (WordsFor(kind) == nullptr && kind != ItemKind::SolverModel) return;
  // Only a 2-D graph may be removed with an empty name.
  if (name.empty() && kind != ItemKind::Graph2D) return;
  if (!ConfirmChange(kind, name, true)) return;
  switch (kind) {
    case ItemKind::DataTable: {
      const CDataTable& table = tables_.At(index);
      if (GraphsLinkedTo(table) > 0) {
        // A No here leaves the table and its graphs in place.
        if (!AskYesNo(kRemoveTableWithGraphs)) return;
        RemoveGraphsAndNodesLinkedTo(table);
      }
      DeleteTable(index);
      break;
    }
    case ItemKind::List:
      lists_.Remove(index);
      break;
    case ItemKind::Matrix:
      matrices_.Remove(index);
      break;
    case ItemKind::Graph2D:
      functionPlot_.DeleteGraph(index);
      break;
    case ItemKind::DataGraph:
      dataPlot_.DeleteGraph(index);
      break;
    case ItemKind::SolverModel:
      solverModels_.erase(solverModels_.begin() + index);
      // SaveUserDefinitions is called right after the erase, which no other kind does.
      SaveUserDefinitions();
      break;
    case ItemKind::Graph3D:
      plot3D_.DeleteGraph(index);
      break;
    default:
      return;
  }
  // The node is read before the selection is cleared, because clearing resets it.
  const ExplorerNodeId node = selection_.node;
  selection_ = {};
  if (explorer_ != nullptr && node != kNoNode) explorer_->DeleteNode(node);
  // Only graph removals redraw a plot view and set the modified flag here.
  if (kind == ItemKind::Graph2D) {
    if (frame_ != nullptr) frame_->Redraw2DPlotView();
    SetModifiedFlag(true);
  }
  // The 3-D view must not keep showing (or drawing) a graph that is gone.
  if (kind == ItemKind::Graph3D) {
    if (frame_ != nullptr) frame_->Redraw3DPlotView();
    SetModifiedFlag(true);
  }
}

bool CMyDocument::RenameSelectedItem(std::string_view newName) {
  const ItemKind kind = selection_.kind;
  // Lookups ignore blanks around a name, so a stored name never has them.
  const std::string name(Trim(newName));
  // An empty name, no selection, or a name that FindItem finds for the kind returns false with
  // nothing renamed.
  if (name.empty() || selection_.index < 0 || FindItem(kind, name) >= 0) return false;
  // Data graphs are renamed through the data plot, with the index checked against its graph count.
  if (kind == ItemKind::DataGraph) {
    if (selection_.index >= dataPlot_.GraphCount()) return false;
    dataPlot_.Graph(selection_.index).SetName(name);
    return true;
  }
  CDataItem* item = ItemAt(kind, selection_.index);
  // A null from ItemAt returns false with nothing renamed.
  if (item == nullptr) return false;
  item->SetName(name);
  return true;
}

}  // namespace orvella
