/*
 * Maps UTF-8 byte offsets to Qt document positions and back by summing each character's UTF-8
 * width. starts_ holds the byte offsets of the line starts found so far, is extended only as
 * questions need, and is cut back by ChangedAt. TextOfLine keeps the last block asked for, so
 * repeated questions about one line or the next need no block search.
 */
#include "platform/qt/utf8_positions.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace orvella::platform {
namespace {

int Utf8Width(QChar c) {
  const char16_t u = c.unicode();
  // A single unit below 0x80 takes one byte and below 0x800 two. Every other unit, unpaired
  // surrogates included, takes three; callers count surrogate pairs themselves.
  if (u < 0x80) return 1;
  if (u < 0x800) return 2;
  return 3;
}

}  // namespace

int Utf8Length(QStringView text) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high surrogate followed by a low one is a single character above U+FFFF and takes four
    // bytes.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      bytes += 4;
      ++i;
    } else {
      bytes += Utf8Width(text[i]);
    }
  }
  return bytes;
}

int IndexOfUtf8Byte(QStringView text, int bytes) {
  int consumed = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const int width = pair ? 4 : Utf8Width(text[i]);
    // Stops at a character that would pass the byte count. In "aé" (é takes bytes 1 and 2), asking
    // for byte 2 gives index 1.
    if (consumed + width > bytes) break;
    consumed += width;
    i += pair ? 2 : 1;
  }
  return static_cast<int>(i);
}

void Utf8Positions::ChangedAt(int position) {
  cachedLine_ = -1;
  const int line = std::max(document_.findBlock(position).blockNumber(), 0);
  // starts_[0..line] stays, because an edit inside a line moves only the starts after it. The
  // cached block is dropped because it may no longer match the document.
  if (static_cast<int>(starts_.size()) > line + 1) starts_.resize(line + 1);
}

void Utf8Positions::ExtendTo(int line) const {
  const int known = static_cast<int>(starts_.size());
  if (line < known) return;
  QTextBlock block = document_.findBlockByNumber(known - 1);
  int start = starts_.back();
  for (int i = known; i <= line && block.isValid(); ++i) {
    // Each line adds its bytes plus one for the '\n' after it. The loop stops at the last block,
    // so no start is pushed past the end.
    start += Utf8Length(block.text()) + 1;
    block = block.next();
    if (!block.isValid()) break;
    starts_.push_back(start);
  }
}

int Utf8Positions::LineStart(int line) const {
  const int clamped = std::clamp(line, 0, document_.blockCount() - 1);
  ExtendTo(clamped);
  return starts_[static_cast<std::size_t>(clamped)];
}

int Utf8Positions::TotalLength() const {
  const QTextBlock last = document_.lastBlock();
  return LineStart(last.blockNumber()) + Utf8Length(last.text());
}

int Utf8Positions::LineFromOffset(int offset) const {
  // Most questions are about the line asked about last, or the one after it.
  for (int line = cachedLine_; line >= 0 && line <= cachedLine_ + 1; ++line) {
    const std::size_t next = static_cast<std::size_t>(line) + 1;
    if (next < starts_.size() && starts_[next - 1] <= offset && offset < starts_[next]) return line;
  }
  const int lines = document_.blockCount();
  // Known starts are extended only as far as the offset needs.
  while (static_cast<int>(starts_.size()) < lines && starts_.back() <= offset) {
    ExtendTo(static_cast<int>(starts_.size()));
  }
  auto after = std::upper_bound(starts_.begin(), starts_.end(), std::max(offset, 0));
  return std::max(static_cast<int>(after - starts_.begin()) - 1, 0);
}

int Utf8Positions::OffsetOf(int position) const {
  const QTextBlock block = document_.findBlock(std::max(position, 0));
  if (!block.isValid()) return TotalLength();
  // A position past a line's text counts as the end of that line.
  const int within = std::min(position - block.position(), static_cast<int>(block.text().size()));
  return LineStart(block.blockNumber()) + Utf8Length(QStringView(block.text()).left(within));
}

const QString& Utf8Positions::TextOfLine(int line, int& position) const {
  if (cachedLine_ != line) {
    // Moving to the next line follows the cached block instead of searching from the start of the
    // document.
    const bool next = cachedLine_ >= 0 && cachedLine_ + 1 == line;
    cachedBlock_ = next ? cachedBlock_.next() : document_.findBlockByNumber(line);
    cachedLine_ = line;
    cachedPosition_ = cachedBlock_.position();
    cachedText_ = cachedBlock_.text();
  }
  position = cachedPosition_;
  return cachedText_;
}

int Utf8Positions::PositionOf(int offset) const {
  const int line = LineFromOffset(offset);
  int position = 0;
  const QString& text = TextOfLine(line, position);
  return position + IndexOfUtf8Byte(text, std::max(offset - LineStart(line), 0));
}

}  // namespace orvella::platform
