/*
 * Parses and prints the tools' number boxes. ReadNumberBox trims the text and strips a single
 * leading plus, because from_chars does not take one. NumberBoxText prints 15 significant digits.
 */
#include "tools/number_box.h"

#include <charconv>
#include <cmath>

#include "engine/text_util.h"

namespace orvella {

std::optional<double> ReadNumberBox(std::string_view text) {
  std::string_view number = Trim(text);
  // from_chars takes a minus sign but not a plus sign; "+-1" stays refused.
  if (number.starts_with('+')) {
    number.remove_prefix(1);
    if (number.starts_with('-')) return std::nullopt;
  }
  double value = 0.0;
  const char* last = number.data() + number.size();
  const auto [stop, error] =
      std::from_chars(number.data(), last, value, std::chars_format::general);
  // "12abc" stops short of last and is refused, an out-of-range text fails with an error, and
  // "inf" or "nan" fail the finiteness test.
  if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string NumberBoxText(double value) { return PrintGeneral(value, 15); }

}  // namespace orvella
