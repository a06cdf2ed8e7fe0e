// Between the byte offsets of the UTF-8 text the core counts in and the positions of a Qt
// text document, which count UTF-16 units. The byte offset of each line start is cached and
// recomputed only from the first line an edit touched, so typing at the end of a long
// worksheet does not walk the lines above it.
#pragma once

#include <QString>
#include <QStringView>
#include <QTextBlock>
#include <vector>

class QTextDocument;

namespace orvella::platform {

// The UTF-8 length of UTF-16 text; an unpaired surrogate counts as the 3 bytes of U+FFFD.
int Utf8Length(QStringView text);
// The index of the character that holds byte `bytes` of the text's UTF-8 form; a byte
// inside a character gives that character's start.
int IndexOfUtf8Byte(QStringView text, int bytes);

class Utf8Positions {
 public:
  explicit Utf8Positions(const QTextDocument& document) : document_(document) {}

  int LineStart(int line) const;  // in bytes
  int LineFromOffset(int offset) const;
  int TotalLength() const;
  int OffsetOf(int position) const;  // document position to bytes
  int PositionOf(int offset) const;  // bytes to document position

  // Lines from the one holding `position` on start elsewhere now.
  void ChangedAt(int position);

 private:
  void ExtendTo(int line) const;
  // The line last asked for, kept for the next question: colouring asks about one line,
  // or the next, many times in a row.
  const QString& TextOfLine(int line, int& position) const;

  const QTextDocument& document_;
  mutable std::vector<int> starts_{0};  // byte offset of every line start known so far
  mutable int cachedLine_ = -1;  // -1 when nothing is cached
  mutable QTextBlock cachedBlock_;
  mutable int cachedPosition_ = 0;
  mutable QString cachedText_;
};

}  // namespace orvella::platform
