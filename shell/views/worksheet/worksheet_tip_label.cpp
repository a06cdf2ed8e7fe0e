/*
 * A plain-text label laid over the editor's viewport that shows a tip just below a given line; it
 * ignores the mouse and never takes the focus, so the editor keeps both.
 */
#include "shell/views/worksheet/worksheet_tip_label.h"
#include "platform/qt/qt_conversions.h"

#include <QToolTip>

namespace orvella {

WorksheetTipLabel::WorksheetTipLabel(QWidget& parent, std::function<QPoint(int line)> placeBelow)
    : QLabel(&parent), placeBelow_(std::move(placeBelow)) {
  setObjectName(QStringLiteral("worksheetTip"));
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(2);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void WorksheetTipLabel::ShowTip(std::string_view text, int line) {
  setText(ToQt(text));
  // Sized to the new text before it moves, then raised above the viewport's other children.
  adjustSize();
  move(placeBelow_(line));
  raise();
  show();
}

void WorksheetTipLabel::HideTip() { hide(); }

}  // namespace orvella
