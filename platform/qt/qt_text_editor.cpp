/*
 * Adapts a QPlainTextEdit to the core's TextEditor, where every offset is a UTF-8 byte count that
 * positions_ converts to and from document positions. User edits reach positions_ and colours_
 * through the document's contentsChange signal. Type and ReplaceAll record their own changes and
 * set ownEdit_, so the signal's report of the same change is skipped. Edit groups nest by a depth
 * count, so only the outermost pair opens and closes Qt's edit block.
 */
#include "platform/qt/qt_text_editor.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>

namespace orvella::platform {
namespace {

// Unicode's line and paragraph separators end lines too: left in, the widget would keep
// them inside a line while every other editor shows a new one.
QString NormalizedLineEnds(std::string_view text) {
  QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // "\r\n" must go before lone '\r' is replaced, or "a\r\nb" would become "a\n\nb" with an extra
  // empty line.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  result.replace(QChar::LineSeparator, QLatin1Char('\n'));
  result.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return result;
}

}  // namespace

// As the widget's QObject child, the editor is deleted with the widget.
QtTextEditor::QtTextEditor(QPlainTextEdit& widget)
    : QObject(&widget),
      widget_(widget),
      positions_(*widget.document()),
      colours_(widget) {
  connect(widget.document(), &QTextDocument::contentsChange, this,
          &QtTextEditor::OnContentsChange);
}

void QtTextEditor::OnContentsChange(int position, int removed, int added) {
  // Skipped because the change was already recorded by Type or ReplaceAll, or because it only
  // carries colour formats and leaves the text unchanged.
  if (ownEdit_ || colours_.Applying()) return;
  positions_.ChangedAt(position);
  colours_.Replace(position, removed, added);
}

int QtTextEditor::ClampOffset(int offset) const { return std::clamp(offset, 0, Length()); }

// The lines as they stand: the widget's plain text would turn no-break spaces into spaces
// and so move every offset after one.
std::string QtTextEditor::Text() const {
  std::string text;
  for (QTextBlock block = widget_.document()->begin(); block.isValid(); block = block.next()) {
    // Lines are joined by one '\n', which matches the one byte per line break that Utf8Positions
    // adds.
    if (block != widget_.document()->begin()) text += '\n';
    text += block.text().toStdString();
  }
  return text;
}

int QtTextEditor::LineCount() const { return widget_.document()->blockCount(); }

std::string QtTextEditor::LineText(int line) const {
  // Line numbers out of range read the first or the last line.
  const int clamped = std::clamp(line, 0, LineCount() - 1);
  return widget_.document()->findBlockByNumber(clamped).text().toStdString();
}

int QtTextEditor::LineFromOffset(int offset) const { return positions_.LineFromOffset(offset); }

int QtTextEditor::Caret() const { return OffsetOf(widget_.textCursor().position()); }

void QtTextEditor::SetCaret(int offset) {
  QTextCursor cursor = widget_.textCursor();
  cursor.setPosition(PositionOf(offset));
  widget_.setTextCursor(cursor);
}

void QtTextEditor::SetSelection(int start, int length) {
  const int from = ClampOffset(start);
  // The sum is taken in long long, so a huge length cannot overflow. A negative length selects
  // backwards from start, no further than 0.
  const long long to = std::clamp<long long>(static_cast<long long>(from) + length, 0, Length());
  QTextCursor cursor = widget_.textCursor();
  cursor.setPosition(PositionOf(from));
  cursor.setPosition(PositionOf(static_cast<int>(to)), QTextCursor::KeepAnchor);
  widget_.setTextCursor(cursor);
}

TextRange QtTextEditor::Selection() const {
  const QTextCursor cursor = widget_.textCursor();
  const int start = OffsetOf(cursor.selectionStart());
  return {start, OffsetOf(cursor.selectionEnd()) - start};
}

// The change is recorded here rather than from the document's report, which an open edit
// group holds back until the group closes: the Enter key reads lines between its edits.
void QtTextEditor::Type(std::string_view text) {
  const QString typed = NormalizedLineEnds(text);
  QTextCursor cursor = widget_.textCursor();
  const int position = cursor.selectionStart();
  const int removed = cursor.selectionEnd() - position;
  // Text that would take the byte length past INT_MAX is refused and nothing changes.
  if (static_cast<long long>(Length()) + static_cast<long long>(text.size()) > INT_MAX) return;
  // ownEdit_ covers the report insertText gives at once when no edit group is open.
  ownEdit_ = true;
  cursor.insertText(typed);
  ownEdit_ = false;
  positions_.ChangedAt(position);
  colours_.Replace(position, removed, static_cast<int>(typed.size()));
  widget_.setTextCursor(cursor);
  // typed.size() counts UTF-16 units, so position plus it is the document position just after the
  // insertion, converted back to bytes for the callback.
  if (typed_) typed_(OffsetOf(position), OffsetOf(position + static_cast<int>(typed.size())));
}

void QtTextEditor::ReplaceAll(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return;
  const QString replaced = NormalizedLineEnds(text);
  ownEdit_ = true;
  widget_.setPlainText(replaced);
  ownEdit_ = false;
  positions_.ChangedAt(0);
  colours_.Reset();
}

void QtTextEditor::BeginEditGroup() {
  if (groupDepth_++ == 0) widget_.textCursor().beginEditBlock();
}

void QtTextEditor::EndEditGroup() {
  // An End without a Begin is ignored. ownEdit_ is set because closing the block releases held
  // reports of changes that Type has already recorded.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  ownEdit_ = true;
  widget_.textCursor().endEditBlock();
  ownEdit_ = false;
}

void QtTextEditor::SetColor(int start, int length, TextColor color) {
  const int from = PositionOf(start);
  if (length <= 0) {
    // A zero length sets the colour of the next typed text, but only when start is at the caret.
    if (from == widget_.textCursor().position()) colours_.SetInsertionColor(from, color);
    return;
  }
  colours_.SetColor(from, PositionOf(static_cast<int>(
                              std::min<long long>(static_cast<long long>(start) + length, INT_MAX))),
                    color);
}

TextColor QtTextEditor::ColorAt(int offset) const {
  if (offset < 0) return kAutomaticColor;
  // Offsets past the end map to the end, where no character stands.
  const int position = PositionOf(offset);
  // characterCount includes the document's final paragraph separator, so the last real character
  // stands at count minus 2.
  if (position >= widget_.document()->characterCount() - 1) return kAutomaticColor;
  return colours_.ColorAt(position);
}

bool QtTextEditor::IsModified() const { return widget_.document()->isModified(); }

void QtTextEditor::SetModified(bool modified) { widget_.document()->setModified(modified); }

}  // namespace orvella::platform
