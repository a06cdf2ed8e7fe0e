/*
 * A plain-text edit in which every way of pasting inserts text only. Paste keys and the context
 * menu's Paste read the clipboard's text, and drops or other mime inserts keep only their text
 * part. Each path ends in `insertPlainText`, and while the box is read-only the key and menu paste
 * and the menu's Cut do nothing.
 */
#include "shell/dialogs/analysis/description_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace orvella::shell {

void DescriptionEdit::PasteText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // With no clipboard object, or empty text, nothing is inserted.
  const QString text = clipboard != nullptr ? clipboard->text() : QString();
  if (!text.isEmpty()) insertPlainText(text);
}

void DescriptionEdit::keyPressEvent(QKeyEvent* event) {
  const bool paste = event->matches(QKeySequence::Paste) ||
                     (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier);
  if (paste) {
    if (!isReadOnly()) PasteText();
    // A paste key is consumed even when read-only, so the base class never runs its own paste for
    // it.
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void DescriptionEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The menu replaces the base class's menu, so its Paste also goes through `PasteText`.
  QMenu menu(this);
  menu.addAction("Cut", this, &QPlainTextEdit::cut)->setEnabled(!isReadOnly());
  menu.addAction("Copy", this, &QPlainTextEdit::copy);
  menu.addAction("Paste", this, &DescriptionEdit::PasteText)->setEnabled(!isReadOnly());
  menu.addSeparator();
  menu.addAction("Select All", this, &QPlainTextEdit::selectAll);
  menu.exec(event->globalPos());
}

void DescriptionEdit::insertFromMimeData(const QMimeData* source) {
  // Sources without text, or a null source, insert nothing.
  if (source != nullptr && source->hasText()) insertPlainText(source->text());
}

}  // namespace orvella::shell
