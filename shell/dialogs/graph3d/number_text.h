// Numbers in the edits of the 3-D dialogs: shown short, read with either decimal mark.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace orvella::shell {

inline constexpr const char* kNotANumber = "Please enter a number.";

QString NumberText(double value);
// The number typed, or nothing for a text that is no number (or is not finite). Both '.'
// and a decimal comma are read, so a value typed either way is understood.
std::optional<double> NumberOf(const QString& text);

// The edit's number; nothing after telling the user (through `complain`) and putting the
// focus on the edit.
std::optional<double> ReadNumber(QLineEdit& edit,
                                 const std::function<void(const char* message)>& complain);

}  // namespace orvella::shell
