/*
 * Wires the desktop program together. The constructor first creates the settings store, symbol
 * store, recent files, prompter, clipboard, help, printing and document, then the session and main
 * window that use them. The prompter is made with no parent, and it, the session UI and help are
 * attached to the window once the window exists. The destructor removes the window, session and
 * document first, then saves recent files and ends the run in the store, which still exists at
 * that point. Show must follow construction; it shows the window and only then starts the session.
 */
#include "shell/program.h"

#include <filesystem>

#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "engine/user_names.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/ini_settings_store.h"
#include "platform/locale_detect.h"
#include "platform/qt/qpainter_device.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_prompter.h"
#include "platform/user_locations.h"
#include "project/my_document.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/model/app_identity.h"
#include "shell/model/project_session.h"
#include "shell/model/run_settings.h"
#include "shell/printing/print_runner.h"
#include "shell/widgets/qt_session_ui.h"

namespace orvella::shell {
namespace {

// Without a home folder the program still runs; its settings last for the run.
std::unique_ptr<platform::SettingsStore> OpenSettings() {
  if (auto store = platform::IniSettingsStore::OpenForUser()) return store;
  return std::make_unique<platform::MemorySettingsStore>();
}

std::filesystem::path UserStorePath() {
  const auto folder = platform::UserDataFolder(platform::ProcessEnvironment());
  if (!folder) return {};
  std::error_code ignored;
  // Errors are discarded; the path is returned whether or not the folder could be made.
  std::filesystem::create_directories(*folder, ignored);
  return *folder / platform::kUserStoreFileName;
}

}  // namespace

Program::Program(std::string_view commandLineFile)
    : store_(OpenSettings()),
      symbols_(std::make_unique<CSymbolStore>()),
      recentFiles_(std::make_unique<RecentFileList>()),
      prompter_(std::make_unique<platform::QtPrompter>(nullptr, QString::fromUtf8(kAppTitle.data()))),
      // Pictures of the plots are drawn on the clipboard's image or SVG through QPainter.
      clipboard_(std::make_unique<platform::QtClipboard>(
          [](QPaintDevice& target) -> std::unique_ptr<platform::DrawDevice> {
            return std::make_unique<platform::QPainterDevice>(target);
          })),
      help_(std::make_unique<HelpViewer>(HelpViewer::InstalledFolder(), *prompter_)) {
  // Recent files and the preview page count are read from the store before the parts that use them
  // are built.
  recentFiles_->Load(*store_);
  printing_ = std::make_unique<PrintRunner>(ReadPreviewPages(*store_));
  ApplyUserDecimalPoint(platform::UserDecimalPoint());
  InstallUserNames(symbols_.get());
  document_ = std::make_unique<CMyDocument>(*store_, *symbols_);
  document_->ConnectPrompter(prompter_.get());
  // Without a user data folder the user store is not opened and no message is kept.
  if (const std::filesystem::path users = UserStorePath(); !users.empty()) {
    userStoreMessage_ = document_->OpenUserStore(users);
  }
  // Only the file to open is kept, for Show to pass to the session.
  const StartupCommand command = BeginRun(*store_, commandLineFile);
  startFile_ = command.fileToOpen;
  sessionUi_ = std::make_unique<QtSessionUi>(*prompter_);
  session_ = std::make_unique<ProjectSession>(*document_, *sessionUi_, *recentFiles_);
  window_ = std::make_unique<MainWindow>(MainWindow::Parts{*document_, *session_, *recentFiles_,
                                                           *store_, *prompter_, *clipboard_,
                                                           *help_, *printing_});
  // These parts were made before the window, so they are attached to it now.
  prompter_->SetParent(window_.get());
  sessionUi_->SetParent(window_.get());
  help_->SetParent(window_.get());
  // The session reports a replaced project or a new name back to the window through these
  // callbacks.
  session_->onProjectReplaced = [this] { window_->ProjectReplaced(); };
  session_->onNameChanged = [this] { window_->UpdateTitle(); };
  window_->RestorePlacement();
}

Program::~Program() {
  // The window goes before the session and the document it was given, and the session goes before
  // the document it was given.
  window_.reset();
  session_.reset();
  document_.reset();
  // store_ is the first member and is destroyed last, so it is still valid for this call and for
  // EndRun.
  recentFiles_->Save(*store_);
  // Clears the names installed from symbols_ before symbols_ is destroyed after this body.
  InstallUserNames(nullptr);
  EndRun(*store_);
}

void Program::Show() {
  window_->show();
  // The message from opening the user store appears only after the window is visible.
  if (!userStoreMessage_.empty()) prompter_->Inform(userStoreMessage_);
  // Opened once the window shows, so a project that cannot be opened is told over it.
  session_->Start(startFile_);
}

}  // namespace orvella::shell
