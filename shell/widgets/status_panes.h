// The status bar's panes after the message: the plot cursor's position, the angle mode, the
// input base and the lock keys.
#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace orvella {
class CCalcEngine;
}

namespace orvella::shell {

class StatusPanes : public QObject {
  Q_OBJECT

 public:
  explicit StatusPanes(QStatusBar& bar);

  // The angle and base panes from the engine's settings.
  void ShowCalculationSettings(const CCalcEngine& engine);
  void ShowPointer(const QString& text);
  QString AngleText() const;
  QString BaseText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* pointer_;
  QLabel* angle_;
  QLabel* base_;
  QLabel* caps_;
  QLabel* num_;
  QLabel* scroll_;
};

}  // namespace orvella::shell
