// For the start-up measurement: when ORVELLA_FIRST_PAINT_EXIT is set, the first paint of the
// watched window prints the steady clock's reading in nanoseconds and ends the program, so a
// script can time process start to first painted window.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace orvella::shell {

class FirstPaintProbe : public QObject {
 public:
  // Does nothing unless the variable is set.
  static void Watch(QObject& window) {
    if (std::getenv("ORVELLA_FIRST_PAINT_EXIT") != nullptr) {
      window.installEventFilter(new FirstPaintProbe(&window));
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      // After this paint has finished.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(
                                  std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  using QObject::QObject;
  bool done_ = false;
};

}  // namespace orvella::shell
