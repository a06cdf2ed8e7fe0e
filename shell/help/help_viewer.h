// The help: HTML pages named by topic ("intro.htm", "Add2DGraph.htm", ...) shipped beside
// the program and shown in a window of their own that follows their links.
#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>
#include <string_view>


namespace orvella::platform {
class Prompter;
}

namespace orvella::shell {

inline constexpr std::string_view kContentsTopic = "intro.htm";

class HelpViewer {
 public:
  HelpViewer(std::filesystem::path folder, platform::Prompter& prompter);
  ~HelpViewer();

  // Where the pages are: installed beside the program, else in the build tree.
  static std::filesystem::path InstalledFolder();
  void SetParent(QWidget* parent) { parent_ = parent; }

  // Shows the topic; false, after telling the user why, when the pages or the page are
  // missing.
  bool ShowHelp(std::string_view topic);
  // The help window, once a topic was shown; null before.
  QTextBrowser* Browser() const { return browser_; }

 private:
  std::filesystem::path folder_;
  platform::Prompter& prompter_;
  QWidget* parent_ = nullptr;
  // Owned by the main window once it has one; the pointer clears when Qt deletes it.
  QPointer<QWidget> window_;
  QPointer<QTextBrowser> browser_;
};

}  // namespace orvella::shell
