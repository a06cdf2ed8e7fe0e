// The life of the one project in the program: New, Open, Save, Save As, the save-changes
// question before the project is replaced or the program ends, the recent-file list and
// the window title. It asks the user through SessionUi, so it runs without any window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/model/run_settings.h"

namespace orvella {
class CMyDocument;
}

namespace orvella::shell {

class SessionUi {
 public:
  enum class SaveAnswer { Yes, No, Cancel };

  virtual ~SessionUi() = default;
  // "Save changes to %1?" with Yes, No and Cancel.
  virtual SaveAnswer AskSaveChanges(std::string_view question) = 0;
  // None when the user cancelled the file dialog.
  virtual std::optional<std::string> ChooseFileToOpen() = 0;
  virtual std::optional<std::string> ChooseFileToSave(std::string_view suggestedName) = 0;
  virtual void Tell(std::string_view message) = 0;
};

class ProjectSession {
 public:
  ProjectSession(CMyDocument& document, SessionUi& ui, RecentFileList& recentFiles);

  // Called after the project was emptied or replaced (the explorer rebuilds, the title
  // follows) and after it was saved under a name.
  std::function<void()> onProjectReplaced;
  std::function<void()> onNameChanged;

  // Start-up: a new project, or the named one. A project that cannot be opened is told
  // once and the program goes on with an empty project.
  void Start(std::string_view file);

  // Each first asks to save a modified project; false when the user cancelled or the
  // command failed.
  bool New();
  bool Open();
  bool OpenFile(std::string_view file);
  bool Save();
  bool SaveAs();
  // Before the program ends.
  bool CanClose() { return SaveModified(); }

  // The project's file name, or "Untitled".
  std::string DisplayName() const;
  // "<name> - Orvella Math Toolkit", with "*" after the name while there are unsaved changes.
  std::string WindowTitle() const;

 private:
  bool SaveModified();
  bool SaveTo(const std::string& file);
  void StartEmpty();
  bool Load(std::string_view file);

  CMyDocument& document_;
  SessionUi& ui_;
  RecentFileList& recentFiles_;
};

}  // namespace orvella::shell
