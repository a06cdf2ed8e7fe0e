/*
 * Shows a CResultsDisplayModel's rows in a read-only two-column table and prints them through a
 * PrintSource. The grid asks the model for as many rows as fit its visible height, and refills on
 * every resize and on first show. Width measuring and printing ask for Rows(0) instead. OK writes
 * the check box back to model_.logResults, and QtResultsWindow builds one dialog per ShowModal
 * call, passing on its print runner and help handler.
 */
#include "shell/dialogs/results_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/printing/print_runner.h"
#include "shell/printing/print_source.h"

namespace orvella::shell {
namespace {

// Row height in pixels, used both for the grid's rows and by RowsThatFit to count them.
constexpr int kRowHeight = 20;

QTableWidgetItem* ReadOnlyCell(const std::string& text) {
  auto* cell = new QTableWidgetItem(QString::fromStdString(text));
  // Without ItemIsEditable, cells can be selected but not edited.
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

// Prints the grid's rows as two columns, the labels column as wide as on the screen.
class ResultRowsPrintSource final : public PrintSource {
 public:
  explicit ResultRowsPrintSource(std::vector<ResultsGridRow> rows) : rows_(std::move(rows)) {}

  // Lays the rows out at the printer's resolution, with a line a quarter inch high. At 600 dpi a
  // paint area 6000 pixels high holds 6000/150 = 40 rows, and 95 rows take (95+39)/40 = 3 pages.
  // The label column is scaled from 96-dpi screen pixels to printer pixels.
  int Paginate(QPrinter& printer) override {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    lineHeight_ = printer.resolution() / 4.0;
    // At least one row per page, so the page-count division never divides by zero.
    rowsPerPage_ = std::max(1, static_cast<int>(page.height() / lineHeight_));
    labelWidth_ = kResultsLabelColumnWidth * printer.resolution() / 96.0;
    return static_cast<int>((rows_.size() + rowsPerPage_ - 1) / rowsPerPage_);
  }

  void PrintPage(QPainter& painter, QPrinter& printer, int page) override {
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Pages are numbered from 1. With 40 rows per page, page 2 covers rows 40 to 79, cut short at
    // the last row.
    const std::size_t first = static_cast<std::size_t>(page - 1) * rowsPerPage_;
    const std::size_t last = std::min(rows_.size(), first + rowsPerPage_);
    double y = 0;
    for (std::size_t row = first; row < last; ++row, y += lineHeight_) {
      const QRectF label(0, y, labelWidth_, lineHeight_);
      const QRectF value(labelWidth_, y, area.width() - labelWidth_, lineHeight_);
      painter.drawText(label, Qt::AlignVCenter, QString::fromStdString(rows_[row].label));
      painter.drawText(value, Qt::AlignVCenter, QString::fromStdString(rows_[row].value));
    }
  }

 private:
  std::vector<ResultsGridRow> rows_;
  double lineHeight_ = 1;
  int rowsPerPage_ = 1;
  double labelWidth_ = 0;
};

}  // namespace

ResultsDialog::ResultsDialog(CResultsDisplayModel& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      grid_(new QTableWidget(this)),
      log_(new QCheckBox("Log results in workspace", this)) {
  setObjectName("ResultsDialog");
  setWindowTitle(QString::fromStdString(model_.WindowTitle()));
  grid_->setObjectName("ResultsGrid");
  grid_->setColumnCount(2);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  log_->setChecked(model_.logResults);

  auto* ok = new QPushButton("&OK", this);
  auto* print = new QPushButton("Print", this);
  auto* help = new QPushButton("Help", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(print, &QPushButton::clicked, this, &ResultsDialog::PrintGrid);
  connect(help, &QPushButton::clicked, this, [this] {
    if (showHelp_) showHelp_();
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(log_);
  buttons->addStretch();
  for (QPushButton* button : {ok, print, help}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  // The width is set before FillRows so the column widths are computed against it; the height is a
  // fixed 360.
  resize(WidthForValues(), 360);
  FillRows();
  // Nothing is selected at first: the report is read, not edited.
  grid_->setCurrentItem(nullptr);
  ok->setFocus();
}

// Wide enough for the longest value (a point's coordinates run long), within reason.
int ResultsDialog::WidthForValues() const {
  const QFontMetrics metrics(grid_->font());
  int widest = 0;
  // Only values are measured, in the grid's font; the label column is a fixed
  // kResultsLabelColumnWidth.
  for (const ResultsGridRow& row : model_.Rows(0)) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row.value)));
  }
  constexpr int kMinimumWidth = 520;
  constexpr int kMaximumWidth = 1000;
  constexpr int kPadding = 60;  // cell margins, frame and the dialog's own margins
  // For example, a widest value of 300 pixels gives the label width + 360, then held between 520
  // and 1000.
  return std::clamp(kResultsLabelColumnWidth + widest + kPadding, kMinimumWidth, kMaximumWidth);
}

int ResultsDialog::RowsThatFit() const {
  // Never less than one, so a grid too short for a single row still asks for one.
  return std::max(1, grid_->viewport()->height() / kRowHeight);
}

void ResultsDialog::FillRows() {
  // The row list depends on how many rows fit, so it is rebuilt from the model on each call
  // instead of being kept.
  const std::vector<ResultsGridRow> rows = model_.Rows(RowsThatFit());
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    grid_->setItem(row, 0, ReadOnlyCell(rows[row].label));
    grid_->setItem(row, 1, ReadOnlyCell(rows[row].value));
  }
  const ResultsColumnWidths widths =
      CResultsDisplayModel::ColumnWidths(grid_->viewport()->width());
  grid_->setColumnWidth(0, widths.label);
  // The model splits the viewport width between the columns; the value column is kept at least one
  // pixel wide.
  grid_->setColumnWidth(1, std::max(widths.value, 1));
}

void ResultsDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Refilling here follows the change in the rows that fit and in the column widths.
  FillRows();
}

// The grid learns its size only once it is shown: until then its columns were laid out
// for a guess.
void ResultsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FillRows();
}

void ResultsDialog::PrintGrid() {
  // Does nothing until SetPrinting has given a runner.
  if (printing_ == nullptr) return;
  // The source holds the rows it is given and lives only for this Print call.
  ResultRowsPrintSource source(model_.Rows(0));
  printing_->Print(source, this);
}

void ResultsDialog::accept() {
  // The check box reaches the model only through OK; closing the dialog any other way leaves
  // logResults unchanged.
  model_.logResults = log_->isChecked();
  QDialog::accept();
}

QtResultsWindow::QtResultsWindow(QWidget* parent, std::function<void()> revealWorksheet)
    : parent_(parent), revealWorksheet_(std::move(revealWorksheet)) {}

// A fresh dialog each call, returning true only when the user accepted it, which is also the only
// case where logResults was written.
bool QtResultsWindow::ShowModal(CResultsDisplayModel& model) {
  ResultsDialog dialog(model, parent_);
  dialog.SetPrinting(printing_);
  dialog.SetHelp(showHelp_);
  return dialog.exec() == QDialog::Accepted;
}

void QtResultsWindow::RevealWorksheet() {
  // Does nothing when no callback was given.
  if (revealWorksheet_) revealWorksheet_();
}

}  // namespace orvella::shell
