// The "Results" dialog: an analysis report in a read-only two-column grid, the "Log results
// in workspace" check box, OK, Print and Help. The rows and the check box come from
// CResultsDisplayModel; the dialog only shows them and hands back the user's choice.
#pragma once

#include <QDialog>
#include <functional>

#include "project/show_results.h"

class QCheckBox;
class QTableWidget;

namespace orvella::shell {

class PrintRunner;

class ResultsDialog : public QDialog {
  Q_OBJECT

 public:
  ResultsDialog(CResultsDisplayModel& model, QWidget* parent);

  // Print and Help act only once these are given.
  void SetPrinting(PrintRunner* printing) { printing_ = printing; }
  void SetHelp(std::function<void()> showHelp) { showHelp_ = std::move(showHelp); }

  void accept() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillRows();
  int RowsThatFit() const;
  int WidthForValues() const;
  void PrintGrid();

  CResultsDisplayModel& model_;
  QTableWidget* grid_;
  QCheckBox* log_;
  PrintRunner* printing_ = nullptr;
  std::function<void()> showHelp_;
};

// The program's ResultsWindow: the dialog above, modal over `parent`.
class QtResultsWindow final : public ResultsWindow {
 public:
  QtResultsWindow(QWidget* parent, std::function<void()> revealWorksheet);

  void SetPrinting(PrintRunner* printing) { printing_ = printing; }
  void SetHelp(std::function<void()> showHelp) { showHelp_ = std::move(showHelp); }

  bool ShowModal(CResultsDisplayModel& model) override;
  void RevealWorksheet() override;

 private:
  QWidget* parent_;
  std::function<void()> revealWorksheet_;
  PrintRunner* printing_ = nullptr;
  std::function<void()> showHelp_;
};

}  // namespace orvella::shell
