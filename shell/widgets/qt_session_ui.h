// The project session's questions as the desktop asks them: a message box for saving
// changes, the file dialogs for Open and Save As, a warning for what went wrong.
#pragma once

#include "shell/model/project_session.h"

class QWidget;

namespace orvella::platform {
class Prompter;
}

namespace orvella::shell {

class QtSessionUi final : public SessionUi {
 public:
  explicit QtSessionUi(platform::Prompter& prompter) : prompter_(prompter) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  SaveAnswer AskSaveChanges(std::string_view question) override;
  std::optional<std::string> ChooseFileToOpen() override;
  std::optional<std::string> ChooseFileToSave(std::string_view suggestedName) override;
  void Tell(std::string_view message) override;

 private:
  platform::Prompter& prompter_;
  QWidget* parent_ = nullptr;
};

}  // namespace orvella::shell
