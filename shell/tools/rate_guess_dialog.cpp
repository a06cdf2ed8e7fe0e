/*
 * Asks for a new rate guess in a modal dialog. The box starts with the current guess selected, and
 * accept closes the dialog only when the text reads as a number, which Ask then returns.
 */
#include "shell/tools/rate_guess_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "tools/finance_box_model.h"
#include "tools/number_box.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
RateGuessDialog::RateGuessDialog(QWidget* parent, double currentGuess)
    : QDialog(parent), prompter_(this, ToQt(kRateTitle)) {
  setObjectName("RateGuessDialog");
  setWindowTitle(ToQt(kRateTitle));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(ToQt(kNewGuessPrompt));
  prompt->setWordWrap(true);
  // Two lines rather than one long one.
  const int oneLine = prompt->fontMetrics().horizontalAdvance(ToQt(kNewGuessPrompt));
  // Sets a minimum width of 3/5 of the one-line width, so the wrapped prompt takes about two
  // lines; a 500-pixel prompt gets a 300-pixel minimum.
  prompt->setMinimumWidth(oneLine * 3 / 5);
  layout->addWidget(prompt);
  guess_ = new QLineEdit(QString::fromStdString(NumberBoxText(currentGuess)));
  guess_->setObjectName("rateGuess");
  // Selected so that typing replaces the old guess.
  guess_->selectAll();
  layout->addWidget(guess_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accepted leads to the overridden accept, which checks the text first.
  connect(buttons, &QDialogButtonBox::accepted, this, &RateGuessDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &RateGuessDialog::reject);
  layout->addWidget(buttons);
}

void RateGuessDialog::accept() {
  const std::optional<double> value = ReadNumberBox(guess_->text().toStdString());
  if (!value) {
    prompter_.Inform(kEnterNumberMessage);
    guess_->setFocus();
    guess_->selectAll();
    return;
  }
  // Kept so that Ask can read it after exec returns.
  value_ = *value;
  QDialog::accept();
}

std::optional<double> RateGuessDialog::Ask(QWidget* parent, double currentGuess) {
  RateGuessDialog dialog(parent, currentGuess);
  // The dialog lives on the stack for this call only.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.value_;
}

}  // namespace orvella::shell
