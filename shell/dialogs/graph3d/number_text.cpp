#include "shell/dialogs/graph3d/number_text.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace orvella::shell {

QString NumberText(double value) { return QString::number(value, 'g', 12); }

std::optional<double> NumberOf(const QString& text) {
  QString typed = text.trimmed();
  // A lone comma is a decimal mark here: none of these fields takes a list.
  if (!typed.contains('.')) typed.replace(',', '.');
  // "1,000.5" is refused: with a decimal comma about, a group mark would be a guess.
  QLocale strict = QLocale::c();
  strict.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = strict.toDouble(typed, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ReadNumber(QLineEdit& edit,
                                 const std::function<void(const char* message)>& complain) {
  const std::optional<double> value = NumberOf(edit.text());
  if (!value) {
    complain(kNotANumber);
    edit.setFocus();
    edit.selectAll();
  }
  return value;
}

}  // namespace orvella::shell
