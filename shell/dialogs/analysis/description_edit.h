// The multi-line description box. Pastes go through the clipboard's text rather than Qt's
// own paste of mime data, which crashes on an empty X11 clipboard.
#pragma once

#include <QPlainTextEdit>

namespace orvella::shell {

class DescriptionEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  using QPlainTextEdit::QPlainTextEdit;

  void PasteText();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace orvella::shell
