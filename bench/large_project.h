// A large project for the speed measurements: 100 data tables of 10,000 rows, 50 graphs and
// a worksheet of about 1 MB, some 17 MB on disk.
#pragma once

#include <memory>
#include <string>

#include "engine/symbol_store.h"
#include "engine/user_names.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/fake/memory_text_editor.h"
#include "project/my_document.h"

namespace orvella::bench {

constexpr int kTables = 100;
constexpr int kRows = 10000;
constexpr int kGraphs = 50;
// 1 << 20, which is 1,048,576 bytes.
constexpr std::size_t kWorksheetBytes = 1 << 20;

struct LargeProject {
  LargeProject() : document(settings, symbols) {
    // Paired with the destructor, which resets it to nullptr while symbols still exists, because
    // members are destroyed only after the destructor body has run.
    InstallUserNames(&symbols);
    document.ConnectWorksheet(&worksheet);
    document.OnNewDocument();
    for (int t = 0; t < kTables; ++t) {
      auto table = std::make_unique<CDataTable>();
      table->SetName("Table" + std::to_string(t + 1));
      table->SetUpColumns(TableLayout::kXY, 2, kRows);
      for (int row = 0; row < kRows; ++row) {
        // X runs from 0 to 9.999 in steps of 0.001, and the offset t in Y gives each table
        // different values.
        table->SetCell(0, row, row * 0.001);
        table->SetCell(1, row, row * 0.5 + t);
      }
      document.Tables().Append(std::move(table));
    }
    for (int g = 0; g < kGraphs; ++g) {
      auto graph = std::make_unique<CGraph2D>();
      graph->Set("sin(x)*" + std::to_string(g + 1) + "+x^2/3", "", GraphType2D::kRectangular, -5, 5);
      document.FunctionPlot().AddOrReplace(std::move(graph));
    }
    std::string text;
    while (text.size() < kWorksheetBytes) text += "rate = 0.125 * 2\n' a comment line of the sheet\n";
    worksheet.Type(text);
  }
  ~LargeProject() { InstallUserNames(nullptr); }

  // Declared before document, so settings and symbols are constructed before document's
  // constructor receives them.
  platform::MemorySettingsStore settings;
  CSymbolStore symbols;
  platform::MemoryTextEditor worksheet;
  CMyDocument document;
};

}  // namespace orvella::bench
