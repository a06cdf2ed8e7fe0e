// What the commands of the table act on: the pieces of the running program, handed to every
// handler and enabling rule. The main window builds it once; handlers live beside their
// topic (file, view, data, help, print) and never reach for a global.
#pragma once

namespace orvella {
class CMyDocument;
class ResultsWindow;
namespace platform {
class Prompter;
class SettingsStore;
}  // namespace platform
}  // namespace orvella

namespace orvella::shell {

class ProjectSession;
class RecentFileList;
class ProjectExplorer;
class DataWindow;
class StatusPanes;
class HelpViewer;
class MainWindow;
class PrintRunner;

struct CommandHost {
  CMyDocument& document;
  ProjectSession& session;
  RecentFileList& recentFiles;
  platform::SettingsStore& store;
  platform::Prompter& prompter;
  MainWindow& window;
  ProjectExplorer& explorer;
  DataWindow& views;
  StatusPanes& status;
  HelpViewer& help;
  PrintRunner& printing;
  // The "Results" dialog every analysis reports in (project/show_results.h).
  ResultsWindow& results;
};

}  // namespace orvella::shell
