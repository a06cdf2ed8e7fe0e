/*
 * Builds the shared pen and number controls. Each list item carries its pen value as item data, so
 * ShowPenValue and PenValueOf map values to and from the selection. Number boxes convert between
 * doubles and text using the expression syntax's decimal point.
 */
#include "shell/dialogs/graph2d/pen_boxes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/locale_chars.h"
#include "graphing/graph_base.h"

namespace orvella::shell {
namespace {

constexpr std::array<const char*, 5> kStyleNames = {"Solid", "Dash", "Dot", "Dash-Dot",
                                                    "Dash-Dot-Dot"};
constexpr int kWidestPen = 5;

void AddAutomatic(QComboBox& box, bool withAutomatic) {
  if (withAutomatic) box.addItem("Automatic", kAutomatic);
}

}  // namespace

QComboBox* MakeStyleBox(bool withAutomatic, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (int style = 0; style < static_cast<int>(kStyleNames.size()); ++style) {
    // The item data is the pattern's index, from 0 for Solid to 4 for Dash-Dot-Dot.
    box->addItem(kStyleNames[style], style);
  }
  AddAutomatic(*box, withAutomatic);
  return box;
}

QComboBox* MakeWidthBox(bool withAutomatic, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (int width = 1; width <= kWidestPen; ++width) box->addItem(QString::number(width), width);
  AddAutomatic(*box, withAutomatic);
  return box;
}

void ShowPenValue(QComboBox& box, std::int32_t value) {
  const int index = box.findData(value);
  // A value with no matching item, such as kAutomatic in a box built without it, selects the first
  // item.
  box.setCurrentIndex(index >= 0 ? index : 0);
}

// With no current item the data is invalid and reads as 0.
std::int32_t PenValueOf(const QComboBox& box) { return box.currentData().toInt(); }

QLineEdit* MakeNumberBox(double value, QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  ShowNumber(*box, value);
  return box;
}

void ShowNumber(QLineEdit& box, double value) {
  // QString::number always writes '.', so 0.5 becomes "0.5", and then "0,5" when the syntax's
  // decimal point is a comma. The number is written with up to 15 significant digits.
  QString text = QString::number(value, 'g', 15);
  text.replace('.', QChar(ExpressionChars().decimalPoint));
  box.setText(text);
}

// The user writes numbers as expressions are written: with the syntax's decimal point.
double NumberOf(const QLineEdit& box) {
  std::string text = box.text().trimmed().toStdString();
  for (char& c : text) {
    // A '.' typed directly also stays readable, since from_chars accepts it.
    if (c == ExpressionChars().decimalPoint) c = '.';
  }
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Empty text, text that is not a number, and a number followed by other characters (such as
  // "2x") all give NaN.
  if (text.empty() || result.ec != std::errc() || result.ptr != end) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return value;
}

}  // namespace orvella::shell
