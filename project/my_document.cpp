/*
 * Implements the project document. Construction reads the stored settings and gives every plot the
 * project engine. Destruction saves the user definitions and the exit settings. DeleteContents
 * empties the project before New and Open. The identity functions map an ItemKind plus a name or
 * an index onto the matching container or plot. SelectNode fills selection_ from an explorer
 * node's text, and that selection then drives the view layout, the table preview and which data
 * graph is visible. Because removals shift indices, ResolveSelection recomputes the selected index
 * and item afterwards.
 */
#include "project/my_document.h"

#include "analysis/builtin_equations.h"
#include "engine/symbol_store.h"
#include "graphing/plot2d_defaults.h"
#include "graphing/plot3d_defaults.h"
#include "library/unit_relations.h"
#include "platform/screen_metrics.h"
#include "platform/settings_store.h"
#include "platform/text_editor.h"
#include "project/solver_commands.h"
#include "project/user_store_file.h"

namespace orvella {
namespace {

// The share of the window the plot area takes in a new project.
constexpr std::int32_t kFunctionPlotViewport = 95;
constexpr std::int32_t kDataPlotViewport = 80;

// What a layout without any view shows.
constexpr std::int32_t kWorkspaceOnly = kViewWorkspace;

// Only XY and XY-with-error tables are drawn in the preview; RefreshSelection leaves other layouts
// unattached.
bool IsXYTable(const CDataTable& table) {
  return table.Layout() == TableLayout::kXY || table.Layout() == TableLayout::kXYError;
}

// Deletes from the last index down, so each removal leaves the indices still to be visited
// unchanged; conversions are cleared the same way.
void ClearUserDefinitions(CSymbolStore& symbols) {
  for (int i = static_cast<int>(symbols.UserFunctions().size()) - 1; i >= 0; --i) {
    symbols.DeleteUserFunction(i);
  }
  symbols.UserConstants().clear();
  for (int i = UserConversionCount() - 1; i >= 0; --i) DeleteUserConversion(i);
}

}  // namespace

// ReadDocumentSettings reads from the settings parameter, not from store_, and takes the primary
// screen's height.
CMyDocument::CMyDocument(platform::SettingsStore& settings, CSymbolStore& symbols)
    : store_(settings),
      symbols_(symbols),
      settings_(ReadDocumentSettings(settings, platform::PrimaryScreen().height)) {
  ReadCalculationSettings(store_, engine_);
  ReadPlotSettings();
  FillBuiltInLibrary(builtInLibrary_);
  // The preview shows the selected table as markers, in the data plot's look.
  previewPlot_.CopySettings(dataPlotDefaults_);
  previewPlot_.AddOrReplace(std::make_unique<CGraph2D>());
  // The defaults plots get the engine too, because new projects copy their settings from them.
  for (CPlot2D* plot : {&functionPlot_, &functionPlotDefaults_, &dataPlot_, &dataPlotDefaults_,
                        &previewPlot_}) {
    plot->SetEngine(&engine_);
  }
  plot3D_.SetEngine(&engine_);
  plot3DDefaults_.SetEngine(&engine_);
}

CMyDocument::~CMyDocument() {
  // Saving comes before the solver models and definitions below are cleared, so the user store
  // file is written from them as they stand.
  SaveUserDefinitions();
  solverModels_.clear();
  ClearUserDefinitions(symbols_);
  WriteExitSettings(store_, settings_, pathName_, engine_);
  store_.Save();
}

std::string CMyDocument::OpenUserStore(std::filesystem::path file) {
  // Replaces any store opened before; the message from Load is passed back unchanged.
  userStore_ = std::make_unique<UserStoreFile>(std::move(file));
  return userStore_->Load(symbols_, *this);
}

bool CMyDocument::SaveUserDefinitions() {
  // True when no store is open; otherwise the result of SaveIfChanged.
  return userStore_ == nullptr || userStore_->SaveIfChanged(symbols_, *this);
}

LineOutcome CMyDocument::ExecuteLine(std::string_view text) {
  // A fresh executor runs the line. Saving follows, so a definition made by the line reaches the
  // file at once.
  LineOutcome outcome = Executor().Execute(text);
  SaveUserDefinitions();
  return outcome;
}

void CMyDocument::ReadPlotSettings() {
  ReadPlotDefaults(store_, kFunctionPlotSection, functionPlotDefaults_);
  ReadPlotDefaults(store_, kDataPlotSection, dataPlotDefaults_);
  ReadPlot3DDefaults(store_, plot3DDefaults_);
  ReadGraphTemplate(store_, kFunctionGraphSection, functionGraphTemplate_);
  ReadGraphTemplate(store_, kDataGraphSection, dataGraphTemplate_);
  ReadGraph3DTemplate(store_, graph3DTemplate_);
}

// --- life cycle ---

void CMyDocument::OnNewDocument() {
  // The defaults' settings are copied first, and the viewport shares are then overwritten with 95
  // and 80, so a new project ignores the defaults' own viewport values.
  functionPlot_.CopySettings(functionPlotDefaults_);
  dataPlot_.CopySettings(dataPlotDefaults_);
  plot3D_.CopySettings(plot3DDefaults_);
  functionPlot_.viewportPercent = kFunctionPlotViewport;
  dataPlot_.viewportPercent = kDataPlotViewport;
}

void CMyDocument::DeleteContents() {
  // Marking the text unmodified makes IsModified report false for the emptied project.
  if (worksheet_ != nullptr) {
    worksheet_->ReplaceAll("");
    worksheet_->SetModified(false);
  }
  // Graphs first: data graphs and the preview refer to the tables.
  if (CGraph2D* preview = PreviewGraph()) preview->DetachTable();
  functionPlot_.DeleteGraphs();
  dataPlot_.DeleteGraphs();
  plot3D_.DeleteGraphs();
  tables_.Clear();
  lists_.Clear();
  matrices_.Clear();
  engine_.Variables().clear();
  engine_.ExpressionVariables().clear();
  // A parsed expression may still name the variables just removed.
  engine_.SetExpression("");
  // Resets to index -1, kNoNode, kind None and a null item.
  selection_ = {};
}

// Without a connected worksheet the project always reports unmodified.
bool CMyDocument::IsModified() const { return worksheet_ != nullptr && worksheet_->IsModified(); }

void CMyDocument::SetModifiedFlag(bool modified) {
  if (worksheet_ != nullptr) worksheet_->SetModified(modified);
}

// --- identity ---

int CMyDocument::FindItem(ItemKind kind, std::string_view name) const {
  switch (kind) {
    case ItemKind::DataTable:
      return tables_.IndexOf(name);
    case ItemKind::List:
      return lists_.IndexOf(name);
    case ItemKind::Matrix:
      return matrices_.IndexOf(name);
    case ItemKind::Graph2D:
      return functionPlot_.FindGraph(name);
    case ItemKind::DataGraph:
      return dataPlot_.FindGraph(name);
    case ItemKind::SolverModel:
      return orvella::FindSolverModel(*this, name);
    case ItemKind::Graph3D:
      return plot3D_.FindGraph(name);
    default:
      return -1;
  }
}

// Each kind is bounds-checked: asking for index 5 while 3 graphs exist gives an empty string. A
// solver model's name is its equation.
std::string CMyDocument::ItemName(ItemKind kind, int index) const {
  if (index < 0) return {};
  switch (kind) {
    case ItemKind::DataTable:
      return tables_.Contains(index) ? tables_.At(index).Name() : std::string();
    case ItemKind::List:
      return lists_.Contains(index) ? lists_.At(index).Name() : std::string();
    case ItemKind::Matrix:
      return matrices_.Contains(index) ? matrices_.At(index).Name() : std::string();
    case ItemKind::Graph2D:
      return index < functionPlot_.GraphCount() ? functionPlot_.Graph(index).Label() : std::string();
    case ItemKind::DataGraph:
      return index < dataPlot_.GraphCount() ? dataPlot_.Graph(index).Label() : std::string();
    case ItemKind::SolverModel:
      return index < static_cast<int>(solverModels_.size()) ? solverModels_[index]->Equation()
                                                            : std::string();
    case ItemKind::Graph3D:
      return index < plot3D_.GraphCount() ? plot3D_.Graph(index).Label() : std::string();
    default:
      return {};
  }
}

// Only tables, lists and matrices are data items; graphs and solver models give null.
CDataItem* CMyDocument::ItemAt(ItemKind kind, int index) {
  switch (kind) {
    case ItemKind::DataTable:
      return tables_.Find(index);
    case ItemKind::List:
      return lists_.Find(index);
    case ItemKind::Matrix:
      return matrices_.Find(index);
    default:
      return nullptr;
  }
}

std::string CMyDocument::DefaultName(ItemKind kind) const {
  switch (kind) {
    case ItemKind::DataTable:
      return tables_.DefaultName("Table");
    case ItemKind::List:
      return lists_.DefaultName("List");
    case ItemKind::Matrix:
      return matrices_.DefaultName("Matrix");
    default:
      return {};
  }
}

// --- selection ---

void CMyDocument::SelectNode(ExplorerNodeId node) {
  // Reselecting the current node, a missing explorer and a node with empty text all leave the
  // selection untouched. A node of kind None clears it.
  if (node == selection_.node || explorer_ == nullptr) return;
  const std::string text = explorer_->NodeText(node);
  if (text.empty()) return;
  const ItemKind kind = explorer_->NodeKind(node);
  if (kind == ItemKind::None) {
    selection_ = {};
    return;
  }
  selection_.node = node;
  selection_.kind = kind;
  // The index comes from the node's text and can be -1 when nothing of that kind carries the text.
  selection_.index = FindItem(kind, text);
  selection_.item = ItemAt(kind, selection_.index);
  ShowSelectedLayout(text);
}

void CMyDocument::ShowSelectedLayout(const std::string& nodeText) {
  const ItemKind kind = selection_.kind;
  // A reference into settings_, so replacing zero flags with workspace-only is stored and kept.
  DataViewLayout& layout = settings_.viewLayouts[ItemKindCode(kind)];
  if (layout.viewFlags == 0) layout.viewFlags = kWorkspaceOnly;
  if (frame_ != nullptr) {
    frame_->ApplyLayout(kind, layout);
    frame_->RefreshGridView();
  }
  if (kind == ItemKind::DataTable || kind == ItemKind::Graph2D || kind == ItemKind::DataGraph) {
    // Tables, 2-D graphs and data graphs are redrawn through RefreshSelection; a 3-D graph becomes
    // the current graph of the 3-D plot instead.
    RefreshSelection(false);
  } else if (kind == ItemKind::Graph3D) {
    plot3D_.SetCurrent(selection_.index);
    if (frame_ != nullptr) frame_->Redraw3DPlotView();
  }
  if (frame_ != nullptr) {
    frame_->SetDataWindowTitle(FormatCaption(kind, nodeText), KindInfo(kind).treeImage);
  }
}

// For a table, the preview graph is attached to it when it is XY. For a data graph, only the
// selected graph stays visible; with three graphs and index 1 selected, graphs 0 and 2 are hidden.
// The 2-D view is redrawn for every kind except None.
void CMyDocument::RefreshSelection(bool markModified) {
  if (selection_.kind == ItemKind::None) return;
  if (selection_.kind == ItemKind::DataTable) {
    CDataTable* table = tables_.Find(selection_.index);
    CGraph2D* preview = PreviewGraph();
    if (table != nullptr && preview != nullptr && IsXYTable(*table)) {
      preview->AttachTable(table);
      previewPlot_.FitToData();
    }
  } else if (selection_.kind == ItemKind::DataGraph) {
    const int shown = selection_.index;
    if (shown >= 0 && shown < dataPlot_.GraphCount()) {
      for (int i = 0; i < dataPlot_.GraphCount(); ++i) dataPlot_.Graph(i).SetVisible(i == shown);
      dataPlot_.FitToData();
    }
  }
  if (frame_ != nullptr) frame_->Redraw2DPlotView();
  if (markModified) SetModifiedFlag(true);
}

// Graph 0 is the one the constructor added to the preview plot; null if the plot holds none.
CGraph2D* CMyDocument::PreviewGraph() {
  return previewPlot_.GraphCount() > 0 ? &previewPlot_.Graph(0) : nullptr;
}

// --- links between data graphs and tables ---

void CMyDocument::RelinkDataGraphs() {
  // Walks from last to first so that deleting graph i does not shift the graphs not yet visited. A
  // graph whose stored table name matches no table is deleted.
  for (int i = dataPlot_.GraphCount() - 1; i >= 0; --i) {
    CGraph2D& graph = dataPlot_.Graph(i);
    const int table = tables_.IndexOf(graph.dataTableName);
    if (table < 0) {
      dataPlot_.DeleteGraph(i);
    } else {
      graph.AttachTable(&tables_.At(table));
    }
  }
  ResolveSelection();
}

int CMyDocument::GraphsLinkedTo(const CDataTable& table) const {
  int count = 0;
  // Counts by pointer identity with the table, not by name.
  for (const auto& graph : dataPlot_.Graphs()) count += graph->DataTable() == &table ? 1 : 0;
  return count;
}

void CMyDocument::RemoveGraphsLinkedTo(const CDataTable& table) {
  for (int i = dataPlot_.GraphCount() - 1; i >= 0; --i) {
    if (dataPlot_.Graph(i).DataTable() == &table) dataPlot_.DeleteGraph(i);
  }
  ResolveSelection();
}

void CMyDocument::UnlinkPreview(const CDataTable& table) {
  CGraph2D* preview = PreviewGraph();
  if (preview != nullptr && preview->DataTable() == &table) preview->DetachTable();
}

void CMyDocument::DeleteTable(int index) {
  if (!tables_.Contains(index)) return;
  const CDataTable& table = tables_.At(index);
  // The graphs and the preview hold the table's address, so they are unlinked while the reference
  // is still valid and before Remove destroys the table.
  RemoveGraphsLinkedTo(table);
  UnlinkPreview(table);
  tables_.Remove(index);
  ResolveSelection();
}

// Looks the item up again by the node's text. Without an explorer the index becomes -1 and the
// item null, even if the item still exists.
void CMyDocument::ResolveSelection() {
  if (selection_.kind == ItemKind::None) return;
  const std::string text = explorer_ != nullptr ? explorer_->NodeText(selection_.node) : "";
  selection_.index = text.empty() ? -1 : FindItem(selection_.kind, text);
  selection_.item = ItemAt(selection_.kind, selection_.index);
}

}  // namespace orvella
