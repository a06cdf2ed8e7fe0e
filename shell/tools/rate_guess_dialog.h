// "APR Calculation": asks for a new starting guess after the rate's search failed.
#pragma once

#include <QDialog>
#include <optional>

#include "platform/qt/qt_prompter.h"

class QLineEdit;

namespace orvella::shell {

class RateGuessDialog final : public QDialog {
  Q_OBJECT

 public:
  RateGuessDialog(QWidget* parent, double currentGuess);

  // The new guess in percent; nothing when the user cancels.
  static std::optional<double> Ask(QWidget* parent, double currentGuess);

 public slots:
  // Only a number is taken; anything else is told and the dialog stays.
  void accept() override;

 private:
  QLineEdit* guess_ = nullptr;
  platform::QtPrompter prompter_;
  double value_ = 0.0;
};

}  // namespace orvella::shell
