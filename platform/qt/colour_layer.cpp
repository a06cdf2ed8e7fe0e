/*
 * Edits reach Replace, which keeps one colour per document character in a ColourBuffer and widens
 * a pending range of changed positions. Changed asks for one viewport repaint, and the Paint event
 * the filter sees runs Flush before the viewport paints, turning the colours of the on-screen
 * blocks into layout formats. ApplyFormats sets applying_ while the layout is marked dirty, so
 * Replace ignores the change that marking reports.
 */
#include "platform/qt/colour_layer.h"
#include "platform/qt/qt_conversions.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

namespace orvella::platform {
ColourLayer::ColourLayer(QPlainTextEdit& edit)
    : QObject(edit.document()), edit_(edit), document_(*edit.document()) {
  colors_.Insert(0, document_.characterCount(), kAutomaticColor);
  edit.viewport()->installEventFilter(this);
}

TextColor ColourLayer::ColorAt(int position) const {
  // Out-of-range positions, including -1 before the first character, read as automatic.
  if (position < 0 || position >= colors_.Size()) return kAutomaticColor;
  return colors_.At(position);
}

void ColourLayer::SetColor(int from, int to, TextColor color) {
  // Setting colours that are already there asks for no repaint.
  if (colors_.Fill(from, to, color)) Changed(from, to);
}

void ColourLayer::SetInsertionColor(int position, TextColor color) {
  insertionPosition_ = position;
  insertionColor_ = color;
}

void ColourLayer::Reset() {
  colors_ = ColourBuffer();
  colors_.Insert(0, document_.characterCount(), kAutomaticColor);
  insertionPosition_.reset();
  Changed(0, colors_.Size());
}

void ColourLayer::Replace(int position, int removed, int added) {
  if (applying_) return;  // the layout being told of new formats, not an edit
  position = std::clamp(position, 0, colors_.Size());
  const bool atInsertionPoint = insertionPosition_ == position;
  // At position 0 the colour before is ColorAt(-1), which is automatic.
  const TextColor typed = atInsertionPoint ? insertionColor_ : ColorAt(position - 1);
  colors_.Erase(position, removed);
  colors_.Insert(position, added, typed);
  // Qt reports some edits at the end of the document one character long on both sides.
  const int size = document_.characterCount();
  // Trims or pads the buffer to the document's own count, any padding taking the typed colour.
  if (colors_.Size() > size) colors_.Erase(size, colors_.Size() - size);
  colors_.Insert(colors_.Size(), size - colors_.Size(), typed);
  // Typing at a set insertion point moves it along: an insertion colour for 5 becomes one for 6
  // after one character, so the next keystroke keeps it.
  insertionPosition_ = atInsertionPoint ? std::optional<int>(position + added) : std::nullopt;
  // A pending range ending after the edit shifts by the change in length: changedTo_ 50, with 3
  // removed and 1 added at 10, becomes 48, and never falls below the edit position.
  if (changedTo_ > position) changedTo_ = std::max(changedTo_ + added - removed, position);
  Changed(position, position + added);
}

void ColourLayer::Changed(int from, int to) {
  changedFrom_ = changedFrom_ < 0 ? from : std::min(changedFrom_, from);
  changedTo_ = std::max(changedTo_, to);
  // One repaint request per Flush: loading a worksheet sets colours many thousand times.
  if (!updateRequested_) edit_.viewport()->update();
  // Flush clears this flag, so the first change after each Flush asks for the next repaint.
  updateRequested_ = true;
}

QList<QTextLayout::FormatRange> ColourLayer::FormatsOf(const QTextBlock& block) const {
  QList<QTextLayout::FormatRange> ranges;
  const int base = block.position();
  const int length = block.length() - 1;  // without the block's separator
  // Equal colours form one range each, with starts relative to the block: red, red, blue,
  // automatic give red over 0 to 2 and blue over 2 to 3, and automatic runs get no range.
  for (int i = 0; i < length;) {
    const TextColor color = ColorAt(base + i);
    int j = i + 1;
    while (j < length && ColorAt(base + j) == color) ++j;
    if (color != kAutomaticColor) {
      QTextLayout::FormatRange range;
      range.start = i;
      range.length = j - i;
      range.format.setForeground(ToQColor(color));
      ranges.append(range);
    }
    i = j;
  }
  return ranges;
}

void ColourLayer::ApplyFormats(const QTextBlock& block) {
  QList<QTextLayout::FormatRange> ranges = FormatsOf(block);
  // Equal formats skip the relayout.
  if (ranges == block.layout()->formats()) return;
  block.layout()->setFormats(ranges);
  applying_ = true;
  // The layout redoes the block only when its contents are marked dirty.
  document_.markContentsDirty(block.position(), block.length());
  applying_ = false;
}

std::unique_ptr<QTextDocument> ColourLayer::ColouredCopy() const {
  // The clone has the same text, so positions from the original's blocks address the same
  // characters in the copy; the caller owns the copy.
  std::unique_ptr<QTextDocument> copy(document_.clone());
  QTextCursor cursor(copy.get());
  // One edit block makes all the merges a single undo step of the copy.
  cursor.beginEditBlock();
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    for (const QTextLayout::FormatRange& range : FormatsOf(block)) {
      cursor.setPosition(block.position() + range.start);
      cursor.setPosition(block.position() + range.start + range.length, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(range.format);
    }
  }
  cursor.endEditBlock();
  return copy;
}

void ColourLayer::Flush() {
  const int height = edit_.viewport()->height();
  // The block at the top left of the viewport is the first one on screen.
  const QTextBlock first = edit_.cursorForPosition(QPoint(0, 0)).block();
  updateRequested_ = false;
  // A scroll or resize puts other blocks on screen whose formats may be stale, so every position
  // then counts as changed.
  const bool sameScreen = first.blockNumber() == flushedFirstBlock_ && height == flushedHeight_;
  if (sameScreen && changedFrom_ < 0) return;
  const int from = sameScreen ? changedFrom_ : 0;
  const int to = sameScreen ? changedTo_ : document_.characterCount();
  changedFrom_ = changedTo_ = -1;
  flushedFirstBlock_ = first.blockNumber();
  flushedHeight_ = height;
  const QAbstractTextDocumentLayout* layout = document_.documentLayout();
  double shown = 0;
  // Walks from the first visible block until the summed heights pass the viewport's, skipping
  // blocks that end before the changed range and stopping at one that starts after it.
  for (QTextBlock block = first; block.isValid() && shown <= height; block = block.next()) {
    const int start = block.position();
    if (start > to) break;
    if (start + block.length() >= from) ApplyFormats(block);
    shown += layout->blockBoundingRect(block).height();
  }
}

bool ColourLayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) Flush();
  // The base class's answer lets the paint go on, now with the formats just set.
  return QObject::eventFilter(watched, event);
}

}  // namespace orvella::platform
