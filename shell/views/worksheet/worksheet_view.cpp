/*
 * Binds a Qt plain-text editor to the worksheet core and sorts key presses into Enter, paste,
 * undo, redo and ordinary typing, each path colouring what it changed. Typing the view does itself
 * is counted in ownTyping_, so the editor's typed callback colours only text written from
 * elsewhere. Multi-line edits go through RecolouringEdit, which gathers the changed range from the
 * document's contentsChange signal and colours those lines afterwards. The editor is registered
 * with the document on construction and withdrawn on destruction.
 */
#include "shell/views/worksheet/worksheet_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextDocument>

#include "project/document_settings.h"
#include "platform/settings_store.h"
#include "project/my_document.h"
#include "shell/views/worksheet/insert_function_dialog.h"
#include "worksheet/live_result.h"
#include "platform/qt/qt_conversions.h"

namespace orvella {
namespace {

// Marks the view's own typing while it lasts; typing may nest (Enter types its result).
class OwnTyping {
 public:
  // A count rather than a flag, so a nested scope such as Enter typing its result cannot clear the
  // mark for the outer one.
  explicit OwnTyping(int& depth) : depth_(depth) { ++depth_; }
  ~OwnTyping() { --depth_; }
  OwnTyping(const OwnTyping&) = delete;
  OwnTyping& operator=(const OwnTyping&) = delete;

 private:
  int& depth_;
};

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsPaste(const QKeyEvent& event) {
  return event.matches(QKeySequence::Paste) ||
         (event.key() == Qt::Key_Insert && event.modifiers() == Qt::ShiftModifier);
}

bool IsUndo(const QKeyEvent& event) {
  return event.matches(QKeySequence::Undo) ||
         (event.key() == Qt::Key_Backspace && event.modifiers() == Qt::AltModifier);
}

bool IsRedo(const QKeyEvent& event) {
  return event.matches(QKeySequence::Redo) ||
         (event.key() == Qt::Key_Y && event.modifiers() == Qt::ControlModifier);
}

// A key that changes the word at the caret: a printable character, or a deletion.
bool ChangesWord(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

LineOutcome DocumentLineRunner::Execute(std::string_view text) { return document_.ExecuteLine(text); }

const CNumberFormat& DocumentLineRunner::ResultFormat() { return document_.Engine().ResultFormat(); }

// Members are built in declaration order: the settings are read from the store before the colourer
// receives them, and the editor, tip and runner exist before the input handler takes references to
// them.
CRichWorkspace::CRichWorkspace(CMyDocument& document, QWidget* parent)
    : QPlainTextEdit(parent),
      document_(document),
      store_(document.Store()),
      settings_(ReadWorkspaceSettings(store_)),
      editor_(*this),
      tip_(*viewport(), [this](int line) { return BelowLine(line); }),
      runner_(document),
      input_(editor_, runner_, tip_),
      colourer_(editor_, document.Symbols(), document.Engine(), tip_, settings_) {
  setObjectName(QStringLiteral("worksheet"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  connect(this->document(), &QTextDocument::contentsChange, this, &CRichWorkspace::OnContentsChange);
  // What the program writes into the worksheet (a logged report) is coloured as if typed.
  editor_.OnTyped([this](int from, int to) {
    // Only typing from outside the view is coloured here, with offsets turned into line numbers;
    // the view's own typing is coloured by its caller.
    if (ownTyping_ == 0) colourer_.ColourLines(editor_.LineFromOffset(from), editor_.LineFromOffset(to));
  });
  ApplyAppearance();
  document_.ConnectWorksheet(&editor_);
}

CRichWorkspace::~CRichWorkspace() {
  // Disconnects only if the document still points at this editor, so a worksheet connected since
  // then is left in place.
  if (document_.Worksheet() == &editor_) document_.ConnectWorksheet(nullptr);
}

void CRichWorkspace::ApplySettings(const WorkspaceSettings& settings) {
  settings_ = settings;
  WriteWorkspaceSettings(store_, settings_);
  store_.Save();
  ApplyAppearance();
}

void CRichWorkspace::ApplyAppearance() {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(settings_.Color(SyntaxClass::kBackground)));
  const platform::TextColor text = settings_.Color(SyntaxClass::kDefault);
  colours.setColor(QPalette::Text, text == platform::kAutomaticColor ? Qt::black : ToQColor(text));
  setPalette(colours);
  QFont font(QString::fromStdString(settings_.fontFace));
  font.setPointSizeF(WorksheetFontPoints(settings_.fontSize, logicalDpiY()));
  setFont(font);
}

QPoint CRichWorkspace::BelowLine(int line) const {
  const QTextBlock block = document()->findBlockByNumber(line);
  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  // Block geometry is in document coordinates; adding contentOffset gives viewport coordinates,
  // where the tip is parented, and the tip sits 2 pixels right of the block's left edge and 1
  // pixel below its bottom.
  return QPoint(static_cast<int>(box.left()) + 2, static_cast<int>(box.bottom()) + 1);
}

void CRichWorkspace::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(*event)) {
    PressEnter();
  } else if (IsPaste(*event)) {
    PastePlainText();
  } else if (IsUndo(*event)) {
    UndoEdit();
  } else if (IsRedo(*event)) {
    RecolouringEdit([this] { redo(); });
  } else {
    // Other keys keep the widget's own behaviour and accept decision; only keys that change the
    // word at the caret go on to the input handler and the colourer.
    QPlainTextEdit::keyPressEvent(event);
    if (ChangesWord(*event)) {
      const QString text = event->text();
      // Only the first character of the key's text is noted; a character outside Latin-1 reaches
      // the handler as 0.
      if (!text.isEmpty()) input_.NoteTypedCharacter(text.at(0).toLatin1());
      AfterTyping();
    }
    return;
  }
  event->accept();
}

void CRichWorkspace::PressEnter() {
  // Marks the result that Enter types as the view's own, so the typed callback does not colour it;
  // the lines from the executed one to the caret are coloured below instead.
  const OwnTyping own(ownTyping_);
  // The execution and its output form a single undo step.
  editor_.BeginEditGroup();
  input_.PressEnter();
  // The output is coloured as if it had been typed.
  colourer_.ColourLines(input_.ExecutedLine(), editor_.LineFromOffset(editor_.Caret()));
  editor_.EndEditGroup();
  ensureCursorVisible();
  emit liveResult(QString());
  emit statementExecuted();
}

void CRichWorkspace::AfterTyping() {
  colourer_.OnCharTyped();
  if (settings_.resultsAsYouType) ShowLiveResult();
}

void CRichWorkspace::ShowLiveResult() {
  const std::string line = editor_.LineText(editor_.LineFromOffset(editor_.Caret()));
  const auto result = LiveResult(line, document_.Engine());
  emit liveResult(result ? QString::fromStdString(*result) : QString());
}

void CRichWorkspace::TypeText(std::string_view text) {
  const OwnTyping own(ownTyping_);
  // One character, or one whole UTF-8 sequence, at a time.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    editor_.Type(text.substr(i, next - i));
    input_.NoteTypedCharacter(text[i]);
    AfterTyping();
    i = next;
  }
}

void CRichWorkspace::InsertFunction() {
  InsertFunctionDialog dialog(document_.Settings().favouriteFunctions, this);
  if (dialog.exec() != QDialog::Accepted) return;
  InsertFunctionName(dialog.ChosenName());
}

void CRichWorkspace::InsertFunctionName(const std::string& name) {
  // A dialog accepted with nothing selected gives an empty name, which types nothing and adds no
  // favourite.
  if (name.empty()) return;
  setFocus();
  TypeText(name);
  AddFavouriteFunction(document_.Settings().favouriteFunctions, name);
}

void CRichWorkspace::UndoEdit() {
  RecolouringEdit([this] { undo(); });
}

void CRichWorkspace::PastePlainText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // With no clipboard or no text, nothing is inserted, so an empty clipboard never reaches the
  // widget.
  const QString text = clipboard != nullptr ? clipboard->text() : QString();
  if (!text.isEmpty()) InsertPlainText(text);
}

void CRichWorkspace::insertFromMimeData(const QMimeData* source) {
  if (source != nullptr && source->hasText()) InsertPlainText(source->text());
}

void CRichWorkspace::InsertPlainText(const QString& text) {
  // Marked as the view's own typing so that the typed callback stays quiet; RecolouringEdit
  // colours the whole range instead, and the edit group makes the paste a single undo step.
  const OwnTyping own(ownTyping_);
  RecolouringEdit([this, &text] {
    editor_.BeginEditGroup();
    editor_.Type(text.toStdString());
    editor_.EndEditGroup();
  });
  ensureCursorVisible();
}

template <typename Edit>
void CRichWorkspace::RecolouringEdit(Edit edit) {
  tip_.HideTip();
  // Cleared first so that only the changes made by this edit are counted.
  changedFrom_ = changedTo_ = -1;
  edit();
  if (changedFrom_ < 0) return;
  // Positions become block numbers; pasting 25 characters at position 10 gives the range 10 to 35,
  // so the lines holding those two positions, and every line between them, are coloured.
  const int first = document()->findBlock(changedFrom_).blockNumber();
  const int last = document()->findBlock(changedTo_).blockNumber();
  changedFrom_ = changedTo_ = -1;
  colourer_.ColourLines(first, last);
}

void CRichWorkspace::OnContentsChange(int position, int, int added) {
  // Changes made while colours are being applied are ignored, so colouring never widens the range
  // it is colouring.
  if (editor_.ColoursApplying()) return;
  changedFrom_ = changedFrom_ < 0 ? position : std::min(changedFrom_, position);
  changedTo_ = std::max(changedTo_, position + added);
}

void CRichWorkspace::ProjectReplaced() {
  // Stops the old project's edits from being undone into the new one.
  document()->clearUndoRedoStacks();
  tip_.HideTip();
  emit liveResult(QString());
}

void CRichWorkspace::PrintTo(QPagedPaintDevice* device) const {
  if (device == nullptr) return;
  const std::unique_ptr<QTextDocument> copy = editor_.ColouredCopy();
  copy->setDefaultFont(font());
  copy->print(device);
}

void CRichWorkspace::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(QStringLiteral("Workspace"), this);
  menu.setObjectName(QStringLiteral("workspaceMenu"));
  // Cut and Copy are enabled only when there is a selection; Paste goes through PastePlainText, as
  // every paste does.
  menu.addAction(QStringLiteral("Cut"), this, &QPlainTextEdit::cut)->setEnabled(textCursor().hasSelection());
  menu.addAction(QStringLiteral("Copy"), this, &QPlainTextEdit::copy)->setEnabled(textCursor().hasSelection());
  menu.addAction(QStringLiteral("Paste"), this, &CRichWorkspace::PastePlainText);
  menu.addAction(QStringLiteral("Select All"), this, &QPlainTextEdit::selectAll);
  menu.addAction(QStringLiteral("Options..."), this, &CRichWorkspace::optionsRequested);
  menu.exec(event->globalPos());
}

void CRichWorkspace::mousePressEvent(QMouseEvent* event) {
  // A click or a loss of focus hides the tip before the widget handles the event.
  tip_.HideTip();
  QPlainTextEdit::mousePressEvent(event);
}

void CRichWorkspace::focusOutEvent(QFocusEvent* event) {
  tip_.HideTip();
  QPlainTextEdit::focusOutEvent(event);
}

}  // namespace orvella
