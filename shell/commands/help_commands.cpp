// Help menu: the pages, the program's web page and the about box.
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "shell/commands/command_handlers.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/model/app_identity.h"

namespace orvella::shell::help_commands {

// Opens the help viewer at the contents topic.
void Contents(CommandHost& host) { host.help.ShowHelp(kContentsTopic); }

void Homepage(CommandHost& host) {
  // openUrl returns false when no handler could be started; only then is the warning shown, titled
  // with the program name and naming the address.
  if (!QDesktopServices::openUrl(QUrl(QString::fromUtf8(kHomepage.data())))) {
    QMessageBox::warning(&host.window, QString::fromUtf8(kAppTitle.data()),
                         "No web browser could be started for " +
                             QString::fromUtf8(kHomepage.data()));
  }
}

// A modal box parented to the main window; exec blocks until it is closed.
void About(CommandHost& host) {
  QMessageBox box(&host.window);
  // The object name lets the box be found by name among the window's children.
  box.setObjectName("AboutBox");
  box.setWindowTitle("About Orvella Math Toolkit");
  // The window's icon is drawn at 64 by 64 pixels as the box's picture.
  box.setIconPixmap(host.window.windowIcon().pixmap(64, 64));
  // The text is rich text: the title in bold, then the version on a second line.
  box.setText(QString("<b>%1</b><br>Version %2")
                  .arg(QString::fromUtf8(kAppTitle.data()), QString::fromUtf8(kAppVersion.data())));
  box.setInformativeText(
      "A worksheet for calculations with data tables, statistics, regression and graphs.");
  box.exec();
}

}  // namespace orvella::shell::help_commands
