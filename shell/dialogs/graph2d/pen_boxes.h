// The small controls every graph and plot dialog shares: the line style and thickness
// lists (optionally with "Automatic"), a number box that reads the expression syntax's
// decimal point, and the colour picker's automatic entry.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <cstdint>

namespace orvella::shell {

// The five line patterns, then "Automatic" when asked for.
QComboBox* MakeStyleBox(bool withAutomatic, QWidget* parent);
// Widths 1..5, then "Automatic" when asked for.
QComboBox* MakeWidthBox(bool withAutomatic, QWidget* parent);
// -1 is the automatic entry.
void ShowPenValue(QComboBox& box, std::int32_t value);
std::int32_t PenValueOf(const QComboBox& box);

// A box holding a number; what it holds is NaN when it is not one.
QLineEdit* MakeNumberBox(double value, QWidget* parent, const char* name);
void ShowNumber(QLineEdit& box, double value);
double NumberOf(const QLineEdit& box);

}  // namespace orvella::shell
