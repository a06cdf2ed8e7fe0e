// The desktop program from start to end: the settings, the document, the main window and
// the project it starts with, built in start-up's order and taken down in exit's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orvella {
class CMyDocument;
class CSymbolStore;
namespace platform {
class Clipboard;
class SettingsStore;
class QtPrompter;
}  // namespace platform
}  // namespace orvella

namespace orvella::shell {

class HelpViewer;
class MainWindow;
class PrintRunner;
class ProjectSession;
class QtSessionUi;
class RecentFileList;

class Program {
 public:
  // Start-up up to the open project; the window is built but not yet shown. An empty
  // `commandLineFile` lets the last project reopen.
  explicit Program(std::string_view commandLineFile);
  // Exit after the window has closed: the document writes its settings, then the run is
  // marked as ended normally.
  ~Program();

  // Shows the window, with what start-up has to tell.
  void Show();
  MainWindow& Window() { return *window_; }
  CMyDocument& Document() { return *document_; }
  platform::SettingsStore& Store() { return *store_; }

 private:
  std::unique_ptr<platform::SettingsStore> store_;
  std::unique_ptr<CSymbolStore> symbols_;
  std::unique_ptr<RecentFileList> recentFiles_;
  std::unique_ptr<platform::QtPrompter> prompter_;
  std::unique_ptr<platform::Clipboard> clipboard_;
  std::unique_ptr<HelpViewer> help_;
  std::unique_ptr<PrintRunner> printing_;
  std::unique_ptr<CMyDocument> document_;
  std::unique_ptr<QtSessionUi> sessionUi_;
  std::unique_ptr<ProjectSession> session_;
  std::unique_ptr<MainWindow> window_;
  std::string userStoreMessage_;
  std::string startFile_;
};

}  // namespace orvella::shell
