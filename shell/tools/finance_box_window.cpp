/*
 * Implements the finance box as a modeless tool dialog over a FinanceBoxModel. The model is loaded
 * from the store at construction and saved back at destruction. The constructor builds the
 * frequency and timing lists and one row per quantity. Each Calculate button reads every box and
 * both lists into the model, asks it to solve for that quantity, then shows the result or a
 * message. Toggle, ShowWindow and reject keep model_.visible in step with the window, so the saved
 * state says whether the window reopens next run; placement happens on the first show only.
 */
#include "shell/tools/finance_box_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/tools/rate_guess_dialog.h"
#include "shell/tools/tool_placement.h"
#include "tools/number_box.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

constexpr std::string_view kHelpTopic = "FinanceBox.htm";

// The five quantity rows, in the window's order.
struct QuantityRow {
  FinanceQuantity quantity;
  const char* label;
  const char* name;  // the box's object name; its button is "calculate" + name
};

// AddQuantityRow indexes this table by the enum's value, so each row must sit at the index equal
// to its quantity's value.
constexpr QuantityRow kQuantityRows[] = {
    {FinanceQuantity::kPresentValue, "Present Value:", "presentValue"},
    {FinanceQuantity::kFutureValue, "Future Value:", "futureValue"},
    {FinanceQuantity::kAnnualRate, "Annual Interest Rate (%):", "annualRate"},
    {FinanceQuantity::kDuration, "Duration (in years):", "duration"},
    {FinanceQuantity::kPayment, "Payment:", "payment"},
};

// The items are added before the index is set, so current refers to an existing entry.
template <std::size_t N>
QComboBox* ChoiceList(const char* name, const std::array<std::string_view, N>& texts,
                      int current) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  for (std::string_view text : texts) list->addItem(ToQt(text));
  list->setCurrentIndex(current);
  return list;
}

}  // namespace

FinanceBoxWindow::FinanceBoxWindow(QWidget* mainWindow, platform::SettingsStore& store,
                                   ShowHelp showHelp)
    : QDialog(mainWindow, Qt::Tool),
      store_(store),
      showHelp_(std::move(showHelp)),
      financePrompter_(this, ToQt(kFinanceBoxTitle)),
      ratePrompter_(this, ToQt(kRateTitle)) {
  setObjectName("FinanceBox");
  setWindowTitle(ToQt(kFinanceBoxTitle));
  setModal(false);
  // Loaded before any widget is made, because the lists and boxes take their first values from the
  // model.
  model_.Load(store_);

  auto* grid = new QGridLayout;
  frequency_ = ChoiceList("frequency", kPaymentFrequencies, model_.Frequency());
  timing_ = ChoiceList("timing", kPaymentTimings, model_.Timing());
  grid->addWidget(new QLabel("Payment frequency:"), 0, 0);
  grid->addWidget(frequency_, 0, 1);
  grid->addWidget(new QLabel("Payment made at"), 1, 0);
  grid->addWidget(timing_, 1, 1);
  for (int i = 0; i < kFinanceQuantityCount; ++i) {
    // Quantity rows start at grid row 2, below the frequency and timing rows.
    AddQuantityRow(*grid, i + 2, kQuantityRows[i].quantity);
  }
  grid->setColumnStretch(1, 1);

  auto* close = new QPushButton("Close");
  close->setObjectName("closeButton");
  auto* help = new QPushButton("Help");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {close, help}) {
    // Neither button becomes the default on focus, so Enter in a box presses neither Close nor
    // Help.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  // Close goes through reject, which hides the window rather than destroying it.
  connect(close, &QPushButton::clicked, this, &FinanceBoxWindow::reject);
  connect(help, &QPushButton::clicked, this, [this] { showHelp_(kHelpTopic); });

  auto* layout = new QVBoxLayout(this);
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

FinanceBoxWindow::~FinanceBoxWindow() {
  // Only a window that has been placed has a position to store; otherwise the loaded position is
  // saved unchanged.
  if (placed_) {
    model_.left = x();
    model_.top = y();
  }
  model_.Save(store_);
}

void FinanceBoxWindow::AddQuantityRow(QGridLayout& grid, int row, FinanceQuantity quantity) {
  const QuantityRow& texts = kQuantityRows[static_cast<int>(quantity)];
  auto* box = new QLineEdit(QString::fromStdString(model_.Text(quantity)));
  box->setObjectName(texts.name);
  // Wide enough for a sample number of this length, plus 12 pixels.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance("-0000000000.00") + 12);
  // Stored at the enum's value, which is the order ReadBoxes hands the texts to the model.
  boxes_[static_cast<std::size_t>(quantity)] = box;
  auto* calculate = new QPushButton("Calculate");
  calculate->setObjectName(QString("calculate_") + texts.name);
  // Enter in a box should not press whichever Calculate happens to be the default.
  calculate->setAutoDefault(false);
  connect(calculate, &QPushButton::clicked, this, [this, quantity] { Calculate(quantity); });
  grid.addWidget(new QLabel(texts.label), row, 0);
  grid.addWidget(box, row, 1);
  grid.addWidget(calculate, row, 2);
}

QLineEdit* FinanceBoxWindow::Box(FinanceQuantity quantity) const {
  return boxes_[static_cast<std::size_t>(quantity)];
}

bool FinanceBoxWindow::ReadBoxes() {
  FinanceBoxModel::Boxes texts;
  // Each box's text goes into the slot with the same index.
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = boxes_[i]->text().toStdString();
  // The model returns the quantity whose box it could not read, or nothing when all were read.
  const std::optional<FinanceQuantity> bad =
      model_.Read(texts, frequency_->currentIndex(), timing_->currentIndex());
  if (!bad) return true;
  financePrompter_.Inform(kEnterNumberMessage);
  // Focus and selection go to that box so the user can retype it at once.
  Box(*bad)->setFocus();
  Box(*bad)->selectAll();
  return false;
}

void FinanceBoxWindow::Calculate(FinanceQuantity quantity) {
  // A failed rate search asks for a new guess and starts over, until the user cancels.
  for (;;) {
    if (!ReadBoxes()) return;
    const FinanceOutcome outcome = model_.Calculate(quantity);
    switch (outcome.kind) {
      case FinanceOutcome::Kind::kShown:
        Box(quantity)->setText(QString::fromStdString(outcome.text));
        return;
      case FinanceOutcome::Kind::kInvalid:
        Tell(financePrompter_, outcome.text);
        return;
      case FinanceOutcome::Kind::kNoRate:
        Tell(ratePrompter_, outcome.text);
        return;
      // After a new guess, break leaves only the switch; the loop then reads the boxes again and
      // retries. Cancelling the guess ends the loop.
      case FinanceOutcome::Kind::kNeedsGuess: {
        const std::optional<double> guess = RateGuessDialog::Ask(this, model_.rateGuess);
        if (!guess) return;
        // Kept in the model, so the next calculation and the next guess dialog start from it.
        model_.rateGuess = *guess;
        break;
      }
    }
  }
}

void FinanceBoxWindow::Tell(platform::Prompter& prompter, std::string_view message) {
  prompter.Inform(message);
  // After any message, focus returns to the Present Value box.
  Box(FinanceQuantity::kPresentValue)->setFocus();
}

void FinanceBoxWindow::Toggle() {
  // Decided by model_.visible, the same flag that is saved.
  if (model_.visible) {
    reject();
  } else {
    ShowWindow();
  }
}

void FinanceBoxWindow::ShowIfStoredVisible() {
  if (model_.visible) ShowWindow();
}

void FinanceBoxWindow::ShowWindow() {
  model_.visible = true;
  show();
  raise();
  activateWindow();
}

void FinanceBoxWindow::reject() {
  // Clearing the flag means the saved state will not reopen the window next run.
  model_.visible = false;
  hide();
}

void FinanceBoxWindow::keyPressEvent(QKeyEvent* event) {
  // F1 shows the same topic as the Help button; other keys, Escape among them, keep QDialog's
  // handling.
  if (event->key() == Qt::Key_F1) {
    showHelp_(kHelpTopic);
    return;
  }
  QDialog::keyPressEvent(event);
}

void FinanceBoxWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed only on the first show, so later shows keep the position the user left it at.
  if (placed_) return;
  placed_ = true;
  PlaceToolWindow(*this, model_.left, model_.top);
}

}  // namespace orvella::shell
