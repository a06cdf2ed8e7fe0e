// The worksheet view: the page the user types statements into. Enter executes the caret
// line through the project document and types the result below it; every other typed
// character colours the word at the caret and updates the syntax tip. The view binds the
// core's Enter handler, colourer and settings to a Qt editor; it holds no rule of its own.
//
// The frame plugs it in with the project document (whose settings store holds the
// "Workspace" section), and connects:
//   liveResult(text)      -> the status bar's message pane ("results as you type")
//   optionsRequested()    -> the options sheet on its worksheet page ("Options...")
//   statementExecuted()   -> refresh of the grid, whose variables may have changed
//   document()->modificationChanged(bool) -> the window title's modified mark
// It serves the commands Cut, Copy, Paste, Select All, Undo, Redo, Insert Function,
// Print and Print Preview (PrintTo), and after New or Open the frame calls ProjectReplaced.
#pragma once

#include <QPlainTextEdit>
#include <memory>
#include <string>

#include "platform/qt/qt_text_editor.h"
#include "shell/views/worksheet/worksheet_tip_label.h"
#include "worksheet/line_execution.h"
#include "worksheet/syntax_colourer.h"
#include "worksheet/worksheet_input.h"
#include "worksheet/workspace_settings.h"

class QPagedPaintDevice;

namespace orvella {

class CMyDocument;
namespace platform {
class SettingsStore;
}

// Statements go to the document, which also keeps the user store file current.
class DocumentLineRunner final : public LineRunner {
 public:
  explicit DocumentLineRunner(CMyDocument& document) : document_(document) {}
  LineOutcome Execute(std::string_view text) override;
  const CNumberFormat& ResultFormat() override;

 private:
  CMyDocument& document_;
};

class CRichWorkspace final : public QPlainTextEdit {
  Q_OBJECT

 public:
  // Reads the "Workspace" settings and becomes the document's worksheet text.
  explicit CRichWorkspace(CMyDocument& document, QWidget* parent = nullptr);
  ~CRichWorkspace() override;

  const WorkspaceSettings& Settings() const { return settings_; }
  // The options page's OK: colours, tips, background and font apply at once, and every
  // "Workspace" key is written.
  void ApplySettings(const WorkspaceSettings& settings);

  // Types text at the caret character by character, as the user would, so that it is
  // coloured and tipped (Insert Function, and entries sent from the grid).
  void TypeText(std::string_view text);
  // The Insert Function command: the dialog, then the chosen name typed and kept among the
  // favourites.
  void InsertFunction();
  void InsertFunctionName(const std::string& name);

  // Plain text from the clipboard at the caret. Every paste goes through here: the widget's
  // own paste path crashes on an empty X11 clipboard.
  void PastePlainText();
  // The Edit menu's Undo, recoloured as Ctrl+Z is.
  void UndoEdit();
  // After New or Open: the undo history of the old text goes, and so does the tip.
  void ProjectReplaced();
  void PrintTo(QPagedPaintDevice* device) const;

  platform::QtTextEditor& Editor() { return editor_; }
  const platform::QtTextEditor& Editor() const { return editor_; }
  bool TipVisible() const { return tip_.isVisible(); }
  QString TipText() const { return tip_.text(); }

 signals:
  void liveResult(const QString& text);
  void optionsRequested();
  void statementExecuted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PressEnter();
  void AfterTyping();
  void InsertPlainText(const QString& text);
  // Runs an edit that may touch many lines (paste, undo, redo) and colours them afterwards.
  template <typename Edit>
  void RecolouringEdit(Edit edit);
  void OnContentsChange(int position, int removed, int added);
  void ShowLiveResult();
  void ApplyAppearance();
  QPoint BelowLine(int line) const;

  CMyDocument& document_;
  platform::SettingsStore& store_;
  WorkspaceSettings settings_;
  platform::QtTextEditor editor_;
  WorksheetTipLabel tip_;
  DocumentLineRunner runner_;
  WorksheetInput input_;
  SyntaxColourer colourer_;
  int ownTyping_ = 0;  // the view's own typing colours itself; other typing is coloured after
  int changedFrom_ = -1;  // document positions an edit touched, while one is watched
  int changedTo_ = -1;
};

}  // namespace orvella
