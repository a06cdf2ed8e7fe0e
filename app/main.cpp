// orvella: the desktop program. The only argument is a project file to open.
#include <QApplication>

#include "shell/first_paint_probe.h"
#include "shell/main_window.h"
#include "shell/model/app_identity.h"
#include "shell/program.h"
#include "shell/widgets/icon_library.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Orvella Math Toolkit");
  QApplication::setApplicationVersion(QString::fromUtf8(orvella::shell::kAppVersion.data()));
  QApplication::setDesktopFileName("orvella");
  QApplication::setWindowIcon(orvella::shell::ApplicationIcon());
  const QStringList arguments = QApplication::arguments();
  // Only the first argument after the program name is used; without one, file is empty.
  const std::string file = arguments.size() > 1 ? arguments.at(1).toStdString() : std::string();
  int status = 0;
  {
    orvella::shell::Program program(file);
    orvella::shell::FirstPaintProbe::Watch(program.Window());
    program.Show();
    // exec runs the event loop until the application quits, and its result becomes the exit
    // status.
    status = QApplication::exec();
  }
  return status;
}
