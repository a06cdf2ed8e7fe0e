/*
 * Runs the project's commands over the document, a SessionUi and the recent-file list. Commands
 * that would replace the project first go through SaveModified, which may call Save, and Save
 * falls back to SaveAs when the project has no name. Load and StartEmpty replace the document and
 * then fire onProjectReplaced; SaveTo fires onNameChanged. Failures are shown through ui_.Tell and
 * returned as false.
 */
#include "shell/model/project_session.h"

#include <filesystem>

#include "project/my_document.h"
#include "project/project_file.h"
#include "shell/model/app_identity.h"

namespace orvella::shell {
namespace {

// Unset callbacks are simply skipped.
void Notify(const std::function<void()>& callback) {
  if (callback) callback();
}

// Save As offers a name with the project extension, as the file dialog's filter expects.
std::string WithProjectExtension(std::string file) {
  // A name with no extension, such as "work", gets the project extension; "work.txt" is left as it
  // is.
  if (std::filesystem::path(file).extension().empty()) file += kProjectExtension;
  return file;
}

}  // namespace

ProjectSession::ProjectSession(CMyDocument& document, SessionUi& ui, RecentFileList& recentFiles)
    : document_(document), ui_(ui), recentFiles_(recentFiles) {}

void ProjectSession::Start(std::string_view file) {
  // An empty name, or a load that fails, both fall back to an empty project.
  if (file.empty() || !Load(file)) StartEmpty();
}

void ProjectSession::StartEmpty() {
  document_.DeleteContents();
  document_.OnNewDocument();
  document_.SetPathName("");
  document_.SetModifiedFlag(false);
  Notify(onProjectReplaced);
}

bool ProjectSession::New() {
  if (!SaveModified()) return false;
  StartEmpty();
  return true;
}

bool ProjectSession::Open() {
  if (!SaveModified()) return false;
  const std::optional<std::string> file = ui_.ChooseFileToOpen();
  return file && Load(*file);
}

bool ProjectSession::OpenFile(std::string_view file) {
  return SaveModified() && Load(file);
}

bool ProjectSession::Load(std::string_view file) {
  const ProjectLoadResult result = OpenProject(document_, std::filesystem::path(file));
  // The modified flag is cleared whether or not the load succeeded.
  document_.SetModifiedFlag(false);
  const bool loaded = result.status == ProjectLoad::kLoaded;
  if (loaded) {
    recentFiles_.Add(document_.PathName());
  } else if (document_.PathName().empty()) {
    // A file that is gone or unreadable is offered no more.
    recentFiles_.Remove(file);
  }
  // Listeners are notified before the failure message is shown.
  Notify(onProjectReplaced);
  if (!loaded) ui_.Tell(result.message);
  return loaded;
}

bool ProjectSession::Save() {
  if (document_.PathName().empty()) return SaveAs();
  return SaveTo(document_.PathName());
}

bool ProjectSession::SaveAs() {
  const std::optional<std::string> file = ui_.ChooseFileToSave(DisplayName());
  // A cancelled dialog returns false without saving.
  return file && SaveTo(WithProjectExtension(*file));
}

bool ProjectSession::SaveTo(const std::string& file) {
  const std::string message = SaveProject(document_, file);
  if (!message.empty()) {
    ui_.Tell(message);
    return false;
  }
  // The list records the document's path name after the save, not the string that was passed in.
  recentFiles_.Add(document_.PathName());
  Notify(onNameChanged);
  return true;
}

bool ProjectSession::SaveModified() {
  if (!document_.IsModified()) return true;
  // Yes returns Save's result, so a failed or cancelled save also cancels the command that asked.
  switch (ui_.AskSaveChanges("Save changes to " + DisplayName() + "?")) {
    case SessionUi::SaveAnswer::Yes:
      return Save();
    case SessionUi::SaveAnswer::No:
      return true;
    case SessionUi::SaveAnswer::Cancel:
      return false;
  }
  // Reached only for an answer outside the three listed.
  return false;
}

std::string ProjectSession::DisplayName() const {
  if (document_.PathName().empty()) return std::string(kUntitled);
  return std::filesystem::path(document_.PathName()).filename().string();
}

std::string ProjectSession::WindowTitle() const {
  const char* mark = document_.IsModified() ? "*" : "";
  return DisplayName() + mark + " - " + std::string(kAppTitle);
}

}  // namespace orvella::shell
