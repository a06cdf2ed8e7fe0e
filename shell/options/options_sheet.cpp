/*
 * Builds the Options dialog as a tab widget with one tab per entry in kPages. Each page is made by
 * a factory function from the command host's document, views, settings store and prompter. A row
 * with no factory, or a factory that returns null, gets a disabled tab holding a centred
 * placeholder label instead. Only the pages actually built are remembered, and OK applies each of
 * them in tab order before closing, while Cancel applies nothing.
 */
#include "shell/options/options_sheet.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "project/my_document.h"
#include "shell/commands/command_host.h"
#include "shell/options/grid_options_page.h"
#include "shell/options/data_analysis_options_page.h"
#include "shell/options/number_format_page.h"
#include "shell/options/program_options_page.h"
#include "shell/options/solve_options_page.h"
#include "shell/options/workspace_options_page.h"
#include "shell/views/grid/data_grid_slot.h"
#include "shell/views/worksheet_slot.h"

namespace orvella::shell {
namespace {

using PageFactory = OptionsPage* (*)(CommandHost& host, QWidget* parent);

// Describes one tab: its title, the text shown when no page exists, and the factory that builds
// the page.
struct PageRow {
  const char* title;
  const char* placeholder;
  PageFactory make;  // null while the page is missing
};

OptionsPage* MakeNumberFormatPage(CommandHost& host, QWidget* parent) {
  return new NumberFormatPage(host.document.Engine(), host.store, parent);
}

OptionsPage* MakeWorkspacePage(CommandHost& host, QWidget* parent) {
  return new WorkspaceOptionsPage(WorksheetView(host.views), host.store, parent);
}

OptionsPage* MakeGridPage(CommandHost& host, QWidget* parent) {
  return new GridOptionsPage(FindDataGrid(host.views), host.store, parent);
}

OptionsPage* MakeProgramOptionsPage(CommandHost& host, QWidget* parent) {
  return new ProgramOptionsPage(host.document.Settings(), host.store, host.prompter, parent);
}

OptionsPage* MakeDataAnalysisPage(CommandHost& host, QWidget* parent) {
  return new DataAnalysisOptionsPage(host.document.Settings().dataAnalysis, host.store, parent);
}

OptionsPage* MakeSolvePage(CommandHost& host, QWidget* parent) {
  return new SolveOptionsPage(host.document.Settings().solverDefaults, host.store, parent);
}

// Tab indices follow this order, and the firstPage argument of the constructor relies on it.
constexpr PageRow kPages[] = {
    {"General", "", MakeNumberFormatPage},
    {"Workspace", "", MakeWorkspacePage},
    {"Grid", "", MakeGridPage},
    {"Data Analysis", "", MakeDataAnalysisPage},
    {"Solve", "", MakeSolvePage},
    {"Options", "", MakeProgramOptionsPage},
};

QWidget* Placeholder(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

OptionsSheet::OptionsSheet(CommandHost& host, int firstPage, QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)) {
  setWindowTitle("Options");
  setObjectName("OptionsSheet");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  for (const PageRow& row : kPages) {
    // The page is parented to the tab widget, which takes it over once addTab places it.
    OptionsPage* page = row.make != nullptr ? row.make(host, tabs_) : nullptr;
    if (page != nullptr) pages_.push_back(page);
    const int index = tabs_->addTab(page != nullptr ? page : Placeholder(row.placeholder, tabs_),
                                    row.title);
    // A tab is enabled only when a real page stands behind it.
    tabs_->setTabEnabled(index, page != nullptr);
  }
  // A disabled or out-of-range firstPage falls back to the first tab, since isTabEnabled gives
  // false for an index outside the tabs.
  tabs_->setCurrentIndex(tabs_->isTabEnabled(firstPage) ? firstPage : 0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void OptionsSheet::accept() {
  // Pages apply before the dialog closes, in the order they were added.
  for (OptionsPage* page : pages_) page->Apply();
  QDialog::accept();
}

}  // namespace orvella::shell
