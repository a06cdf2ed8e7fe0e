/*
 * Text helpers for the engine: trimming, identifier tests, ASCII case folding and comparison, and
 * number printing. The three Print functions share PrintWith, which handles NaN and infinity
 * itself, formats everything else with std::to_chars, and drops the sign of a result that shows no
 * nonzero digit.
 */
#include "engine/text_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvella {

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  // "  ab " gives "ab". An all-blank text gives an empty view, because begin has reached end.
  return text.substr(begin, end - begin);
}

bool IsIdentifier(std::string_view text) {
  // The first character must also pass IsNameStart; the loop then tests every character, the first
  // included, with IsNameChar.
  if (text.empty() || !IsNameStart(text.front())) return false;
  for (char c : text) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

std::string ToUpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = AsciiUpper(c);
  return result;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    unsigned char cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    // Bytes are compared as unsigned, so characters above 127 sort after ASCII.
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // A shared prefix sorts the shorter text first: "ab" is before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

namespace {

std::string PrintWith(double value, std::chars_format format, int precision) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Fixed notation of 1E308 with 16 places needs about 330 characters.
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  // A result that does not fit in the buffer prints as "?".
  if (ec != std::errc()) return "?";
  // A zero, or a value that rounds to one, reads "0" and not "-0": the sign of a zero
  // (INT(-0.5), -0.4*0, -0.001 with two places) tells the user nothing.
  const auto nonzeroDigit = [](char c) { return c >= '1' && c <= '9'; };
  char* first = buffer;
  if (*first == '-' && std::find_if(first, end, nonzeroDigit) == end) ++first;
  return std::string(first, end);
}

}  // namespace

std::string PrintGeneral(double value, int precision) {
  return PrintWith(value, std::chars_format::general, precision);
}

std::string PrintFixed(double value, int places) {
  return PrintWith(value, std::chars_format::fixed, places);
}

std::string PrintExponent(double value, int places) {
  return PrintWith(value, std::chars_format::scientific, places);
}

}  // namespace orvella
