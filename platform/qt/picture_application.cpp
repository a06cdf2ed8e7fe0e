#include "platform/qt/picture_application.h"

#include <QGuiApplication>
#include <cstdlib>

namespace orvella::platform {

void EnsurePictureApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  // The offscreen platform needs no display and renders fonts as every other one does, so
  // pictures come out the same with or without a desktop.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "orvella";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace orvella::platform
