// The main window: the project explorer beside the data window, the menu bar, tool bar and
// status bar built from the command table. It arranges; the commands act.
#pragma once

#include <QMainWindow>
#include <memory>

#include "shell/commands/command_host.h"
#include "shell/views/view_provider.h"

class QSplitter;

namespace orvella::shell {

class CommandSet;
class DataWindow;
class QtResultsWindow;
class ToolWindows;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  struct Parts {
    CMyDocument& document;
    ProjectSession& session;
    RecentFileList& recentFiles;
    platform::SettingsStore& store;
    platform::Prompter& prompter;
    platform::Clipboard& clipboard;
    HelpViewer& help;
    PrintRunner& printing;
  };
  explicit MainWindow(Parts parts);
  ~MainWindow() override;

  CommandSet& Commands() { return *commands_; }
  ProjectExplorer& Explorer() { return *explorer_; }
  DataWindow& Data() { return *data_; }
  StatusPanes& Status() { return *status_; }
  ToolWindows& Tools() { return *tools_; }

  void ShowExplorer(bool shown);
  bool ExplorerShown() const;
  // After New or Open: the explorer lists the project again and the title follows.
  void ProjectReplaced();
  void UpdateTitle();
  // The placement stored from the last run, when it fits a screen.
  void RestorePlacement();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanes();
  void ConnectDocument();
  void ConnectWorksheet();
  void SavePlacement();
  // A logged report must be seen: the worksheet is shown if the selection's layout hides it.
  void RevealWorksheet();

  Parts parts_;
  ViewContext viewContext_;
  QSplitter* split_ = nullptr;
  ProjectExplorer* explorer_ = nullptr;
  DataWindow* data_ = nullptr;
  StatusPanes* status_ = nullptr;
  std::unique_ptr<QtResultsWindow> results_;
  std::unique_ptr<CommandHost> host_;
  CommandSet* commands_ = nullptr;
  ToolWindows* tools_ = nullptr;
  bool explorerShown_ = true;
};

}  // namespace orvella::shell
