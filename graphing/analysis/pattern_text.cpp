/*
 * Fills a printf-style pattern by one left-to-right scan, copying every other character unchanged.
 */
#include "graphing/analysis/pattern_text.h"

namespace orvella {

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  std::string text;
  auto next = parts.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Once the parts run out, a further %s is copied literally, and surplus parts are ignored:
    // "%s-(%s)" with {"a"} gives "a-(%s)".
    if (pattern.compare(i, 2, "%s") == 0 && next != parts.end()) {
      text += *next++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace orvella
