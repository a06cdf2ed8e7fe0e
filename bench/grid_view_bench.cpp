// The grid view where users feel it: opening it on a table of 1,000,000 cells (as 100
// columns of 10,000 rows and as 2 columns of 500,000), with an empty table as the
// reference, and a cell edit committed through the table's rules and shown on screen
// (the table preview plot following, as AutoPlot asks), with the same edit in an empty
// table as the reference.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "engine/symbol_store.h"
#include "platform/fake/memory_clipboard.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/prompter.h"
#include "project/my_document.h"
#include "shell/views/grid/data_grid_view.h"
#include "shell/views/grid/grid_table_model.h"
#include "shell/views/view_provider.h"

namespace {

using namespace orvella;

class SilentPrompter final : public platform::Prompter {
 public:
  void Inform(std::string_view) override {}
  bool AskYesNo(std::string_view) override { return true; }
  platform::ConfirmReply Confirm(std::string_view, std::string_view, std::string_view) override {
    return {true, false};
  }
};

// The one table of the project, selected as the explorer would select it.
class OneTableExplorer final : public ExplorerLink {
 public:
  std::string NodeText(ExplorerNodeId) const override { return "Table1"; }
  ItemKind NodeKind(ExplorerNodeId) const override { return ItemKind::DataTable; }
  ExplorerNodeId FindItemNode(ItemKind, std::string_view) const override { return 1; }
  ExplorerNodeId AddItemNode(ItemKind, std::string_view) override { return 1; }
  void SetNodeText(ExplorerNodeId, std::string_view) override {}
  void DeleteNode(ExplorerNodeId) override {}
  void SelectNode(ExplorerNodeId) override {}
  void EditLabel(ExplorerNodeId) override {}
};

struct Project {
  Project(int columns, int rows) : document(settings, symbols) {
    auto table = std::make_unique<CDataTable>();
    table->SetName("Table1");
    table->SetUpColumns(columns <= 2 ? TableLayout::kXY : TableLayout::kFixed, columns, rows);
    for (int c = 0; c < columns; ++c) {
      for (int r = 0; r < rows; ++r) table->SetCell(c, r, r * 0.5 + c);
    }
    document.ConnectExplorer(&explorer);
    document.AddTable(std::move(table));
    document.SelectNode(1);
  }

  platform::MemorySettingsStore settings;
  CSymbolStore symbols;
  CMyDocument document;
  OneTableExplorer explorer;
  platform::MemoryClipboard clipboard;
  SilentPrompter prompter;
  shell::ViewContext context{document, clipboard, prompter};
};

// Made, filled from the selected table and painted once (into a picture the size of the
// view, so that every cell in sight is drawn), as when the user selects the table.
void BM_OpenGridView(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QImage screen(800, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    shell::DataGridView view(project.context);
    view.resize(800, 600);
    view.show();
    view.render(&screen);
    benchmark::DoNotOptimize(view.model()->rowCount());
  }
  state.SetLabel(std::to_string(state.range(0) * state.range(1)) + " cells");
}
BENCHMARK(BM_OpenGridView)
    ->Args({2, 0})
    ->Args({100, 10'000})
    ->Args({2, 500'000})
    ->Unit(benchmark::kMillisecond);

// A value typed into a cell among the shown rows: committed through the rules, the preview
// plot refitted where the table has one, and the grid repainted.
void BM_CommitCellEdit(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  const bool autoPlot = state.range(2) != 0;
  Project project(columns, rows);
  project.document.Settings().dataAnalysis.autoPlot = autoPlot ? 1 : 0;
  shell::DataGridView view(project.context);
  view.resize(800, 600);
  view.show();
  const QModelIndex cell = view.model()->index(std::min(rows, 5), 1);
  QImage screen(800, 600, QImage::Format_ARGB32_Premultiplied);
  int value = 0;
  for (auto _ : state) {
    view.model()->setData(cell, QString::number(++value % 100), Qt::EditRole);
    view.render(&screen);
  }
  state.SetLabel(std::to_string(columns) + " x " + std::to_string(rows) +
                 (autoPlot && columns == 2 ? ", AutoPlot refits the preview" : ", no preview"));
}
// An empty X-Y table as the reference; 1,000,000 cells as X and Y with and without
// AutoPlot (whose preview refit reads every value), and as 100 fixed columns.
BENCHMARK(BM_CommitCellEdit)
    ->Args({2, 0, 1})
    ->Args({2, 500'000, 1})
    ->Args({2, 500'000, 0})
    ->Args({100, 10'000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
