// The prompter as message boxes over a window of the program.
#pragma once

#include <QString>

#include "platform/prompter.h"

class QWidget;

namespace orvella::platform {

class QtPrompter final : public Prompter {
 public:
  // `parent` centres the boxes and may be null; `title` captions the warnings and questions.
  QtPrompter(QWidget* parent, QString title);
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Inform(std::string_view message) override;
  bool AskYesNo(std::string_view question) override;
  ConfirmReply Confirm(std::string_view caption, std::string_view question,
                       std::string_view checkBox) override;

 private:
  QWidget* parent_;
  QString title_;
};

}  // namespace orvella::platform
