/*
 * Creates six framed permanent labels on a status bar and keeps them current. The constructor
 * sizes each label to its widest expected text and sets the lock-key panes' starting state. The
 * show methods replace the pointer, angle and base texts. An event filter installed on the whole
 * application toggles the lock-key panes as those keys are pressed. The object and every label are
 * children of the bar, so the bar's lifetime bounds them all.
 */
#include "shell/widgets/status_panes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "engine/calc_engine.h"
#include "platform/lock_keys.h"
#include "shell/model/view_arrangement.h"

namespace orvella::shell {
namespace {

QLabel* AddPane(QStatusBar& bar, const QString& text, const QString& widest) {
  auto* pane = new QLabel(text, &bar);
  pane->setAlignment(Qt::AlignCenter);
  // The minimum width is the widest text's advance in the label's own font plus 8 pixels of
  // margin. This keeps the bar from shifting when the text changes, as from DEG to GRAD.
  pane->setMinimumWidth(QFontMetrics(pane->font()).horizontalAdvance(widest) + 8);
  pane->setFrameShape(QFrame::Panel);
  pane->setFrameShadow(QFrame::Sunken);
  bar.addPermanentWidget(pane);
  return pane;
}

}  // namespace

StatusPanes::StatusPanes(QStatusBar& bar)
    : QObject(&bar),
      pointer_(AddPane(bar, " x = 0, y = 0 ", " x = -1.23, y = +1.23 ")),
      angle_(AddPane(bar, " DEG ", " GRAD ")),
      base_(AddPane(bar, " DEC ", " B-36 ")),
      caps_(AddPane(bar, "CAP", " CAP ")),
      num_(AddPane(bar, "NUM", " NUM ")),
      scroll_(AddPane(bar, "SCRL", " SCRL ")) {
  angle_->setObjectName("AnglePane");
  base_->setObjectName("BasePane");
  pointer_->setObjectName("PointerPane");
  // The panes start from the keyboard lights where the system shows them, dimmed where it
  // does not, and then follow the keys pressed while the program has the keyboard.
  const std::pair<QLabel*, platform::LockKey> panes[] = {{caps_, platform::LockKey::kCaps},
                                                         {num_, platform::LockKey::kNum},
                                                         {scroll_, platform::LockKey::kScroll}};
  // A key whose light the platform cannot report gives no value, and value_or(false) then shows
  // that pane dimmed.
  for (const auto& [pane, key] : panes) pane->setEnabled(platform::LockKeyLit(key).value_or(false));
  qApp->installEventFilter(this);
}

void StatusPanes::ShowCalculationSettings(const CCalcEngine& engine) {
  angle_->setText(QString::fromStdString(AnglePaneText(static_cast<int>(engine.GetAngleMode()))));
  base_->setText(QString::fromStdString(BasePaneText(engine.InputBase())));
}

void StatusPanes::ShowPointer(const QString& text) { pointer_->setText(text); }
QString StatusPanes::AngleText() const { return angle_->text(); }
QString StatusPanes::BaseText() const { return base_->text(); }

bool StatusPanes::eventFilter(QObject* watched, QEvent* event) {
  // A key goes up through the parents when ignored; it counts once, at the focus.
  if (event->type() == QEvent::KeyPress && watched == QApplication::focusObject()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock) caps_->setEnabled(!caps_->isEnabled());
    if (key == Qt::Key_NumLock) num_->setEnabled(!num_->isEnabled());
    if (key == Qt::Key_ScrollLock) scroll_->setEnabled(!scroll_->isEnabled());
  }
  // The base implementation passes the event on, so this filter only watches keys and never
  // consumes one.
  return QObject::eventFilter(watched, event);
}

}  // namespace orvella::shell
