#include "platform/qt/picture_application.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace orvella::platform {
namespace {

// Qt's notes about the session (no runtime folder, no display) mean nothing to someone
// writing a picture; only its errors are passed on.
void ReportQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

void EnsurePictureApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  // The offscreen platform needs no display and renders fonts as every other one does, so
  // pictures come out the same with or without a desktop.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(ReportQtErrors);
  static int argc = 1;
  static char name[] = "orvella";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace orvella::platform
