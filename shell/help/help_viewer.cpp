/*
 * Shows HTML help pages from a folder in a top-level window that holds a single text browser.
 * Before a page is shown, ShowHelp checks that the folder exists and then that the page exists.
 * When either check fails, it reports through the prompter and returns false. The window is built
 * on the first successful call and reused after that.
 */
#include "shell/help/help_viewer.h"

#include <QCoreApplication>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/prompter.h"

namespace orvella::shell {
namespace {

constexpr std::string_view kMissingHelp =
    "Cannot find the help file %s.  Please re-install the program.";
constexpr std::string_view kMissingPage =
    "A necessary component for displaying HTML Help is missing.  To display HTML Help for "
    "this program, you need to have its help pages installed";

}  // namespace

HelpViewer::HelpViewer(std::filesystem::path folder, platform::Prompter& prompter)
    : folder_(std::move(folder)), prompter_(prompter) {}

HelpViewer::~HelpViewer() { delete window_; }

// The installed folder is two levels from the program, in share/orvella/help beside its directory.
// When neither this folder nor the build-tree one exists, the installed path is still returned, so
// ShowHelp later names it in its message.
std::filesystem::path HelpViewer::InstalledFolder() {
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path installed = program.parent_path() / "share" / "orvella" / "help";
  std::error_code ignored;
  if (std::filesystem::is_directory(installed, ignored)) return installed;
#ifdef ORVELLA_BUILD_HELP_DIR
  if (std::filesystem::is_directory(ORVELLA_BUILD_HELP_DIR, ignored)) return ORVELLA_BUILD_HELP_DIR;
#endif
  return installed;
}

bool HelpViewer::ShowHelp(std::string_view topic) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder_, ignored)) {
    std::string message(kMissingHelp);
    // kMissingHelp holds exactly one "%s", and it is replaced by the folder path.
    message.replace(message.find("%s"), 2, folder_.string());
    prompter_.Inform(message);
    return false;
  }
  const std::filesystem::path page = folder_ / std::string(topic);
  if (!std::filesystem::is_regular_file(page, ignored)) {
    prompter_.Inform(kMissingPage);
    return false;
  }
  // parent_ is read only here, so SetParent takes effect only if it comes before the first
  // successful ShowHelp; later calls just switch the page.
  if (window_ == nullptr) {
    window_ = new QWidget(parent_, Qt::Window);
    window_->setObjectName("HelpWindow");
    window_->setWindowTitle("Orvella Math Toolkit Help");
    window_->resize(760, 620);
    browser_ = new QTextBrowser(window_);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
  }
  // The search path lets relative links inside the pages resolve against the help folder.
  browser_->setSearchPaths({QString::fromStdString(folder_.string())});
  browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  window_->show();
  window_->raise();
  return true;
}

}  // namespace orvella::shell
