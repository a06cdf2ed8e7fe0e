/*
 * Shows the prompter's warnings and questions as modal message boxes over parent_, each blocking
 * in exec until the user answers. Inform and AskYesNo use the stored title as caption. Confirm
 * takes its own caption and an optional check box, whose state comes back with the answer.
 */
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_conversions.h"

#include <QCheckBox>
#include <QMessageBox>

namespace orvella::platform {
QtPrompter::QtPrompter(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}

void QtPrompter::Inform(std::string_view message) {
  QMessageBox box(QMessageBox::Warning, title_, ToQt(message), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtPrompter::AskYesNo(std::string_view question) {
  QMessageBox box(QMessageBox::Question, title_, ToQt(question),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  // Any result other than Yes reads as No.
  return box.exec() == QMessageBox::Yes;
}

ConfirmReply QtPrompter::Confirm(std::string_view caption, std::string_view question,
                                 std::string_view checkBox) {
  QMessageBox box(QMessageBox::Question, ToQt(caption), ToQt(question),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  // A question without a check box text is a plain titled Yes/No question.
  if (!checkBox.empty()) box.setCheckBox(new QCheckBox(ToQt(checkBox), &box));
  const bool yes = box.exec() == QMessageBox::Yes;
  // The box owns the check box as its child; when there is none, the checked flag is false.
  return {yes, box.checkBox() != nullptr && box.checkBox()->isChecked()};
}

}  // namespace orvella::platform
