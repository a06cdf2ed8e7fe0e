// The worksheet's text editor interface on a Qt plain-text widget. Offsets are bytes of the
// UTF-8 text, as the core counts them; colours live in a layer beside the document, so
// colouring is no edit: it neither enters the undo history nor marks the text modified.
#pragma once

#include <QObject>
#include <functional>

#include "platform/qt/colour_layer.h"
#include "platform/qt/utf8_positions.h"
#include "platform/text_editor.h"

class QPlainTextEdit;

namespace orvella::platform {

class QtTextEditor final : public QObject, public TextEditor {
  Q_OBJECT

 public:
  // The widget must outlive the editor.
  explicit QtTextEditor(QPlainTextEdit& widget);

  std::string Text() const override;
  int Length() const override { return positions_.TotalLength(); }
  int LineCount() const override;
  std::string LineText(int line) const override;
  int LineStart(int line) const override { return positions_.LineStart(line); }
  int LineFromOffset(int offset) const override;

  int Caret() const override;
  void SetCaret(int offset) override;
  void SetSelection(int start, int length) override;
  TextRange Selection() const override;

  void Type(std::string_view text) override;
  // Told of every Type with the byte offsets of the text it put in, so that text the
  // program writes (a logged report) can be coloured as typed text is.
  void OnTyped(std::function<void(int from, int to)> typed) { typed_ = std::move(typed); }

  void SetColor(int start, int length, TextColor color) override;
  TextColor ColorAt(int offset) const override;

  bool IsModified() const override;
  void SetModified(bool modified) override;

  // In one insertion outside the undo history: the old text cannot come back by Undo.
  void ReplaceAll(std::string_view text) override;

  // Edits between these are one step of the undo history (the Enter key's whole output).
  void BeginEditGroup();
  void EndEditGroup();

  // The document position of a byte offset, and back. Offsets past the end give the end;
  // neither walks the lines after the one asked for.
  int PositionOf(int offset) const { return positions_.PositionOf(offset); }
  int OffsetOf(int position) const { return positions_.OffsetOf(position); }

  // The text with its colours as character formats, to print.
  std::unique_ptr<QTextDocument> ColouredCopy() const { return colours_.ColouredCopy(); }

  // Brings the shown colours up to date now, rather than before the next paint.
  void FlushColours() { colours_.Flush(); }
  // True while the document reports a change that only brought the shown colours up to date.
  bool ColoursApplying() const { return colours_.Applying(); }

 private:
  void OnContentsChange(int position, int removed, int added);
  int ClampOffset(int offset) const;

  QPlainTextEdit& widget_;
  Utf8Positions positions_;
  ColourLayer colours_;
  int groupDepth_ = 0;
  bool ownEdit_ = false;  // the change being reported was made and recorded by Type
  std::function<void(int from, int to)> typed_;
};

}  // namespace orvella::platform
