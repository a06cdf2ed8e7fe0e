// The number boxes of the tools' windows: what they accept and how they show a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvella {

// The message for a box that does not hold a number.
inline constexpr std::string_view kEnterNumberMessage = "Please enter a number.";

// A finite decimal number with optional sign and exponent, blanks around it allowed; the
// whole text must be the number. Nothing for anything else (an empty box, "12abc", "inf").
std::optional<double> ReadNumberBox(std::string_view text);

// A value as a box shows it: 15 significant digits, the shortest form ("3.5", "1000",
// "1e+300").
std::string NumberBoxText(double value);

}  // namespace orvella
