/*
 * Implements SessionUi with modal Qt dialogs parented to the widget given to SetParent, or to no
 * widget until it is called. A cancelled file dialog becomes an empty optional, and plain messages
 * go through the prompter.
 */
#include "shell/widgets/qt_session_ui.h"

#include <QFileDialog>
#include <QMessageBox>

#include "platform/prompter.h"
#include "shell/model/app_identity.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

std::optional<std::string> Chosen(const QString& file) {
  // The file dialogs return an empty string when cancelled.
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace

SessionUi::SaveAnswer QtSessionUi::AskSaveChanges(std::string_view question) {
  QMessageBox box(QMessageBox::Warning, ToQt(kAppTitle), ToQt(question),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  // Pressing Enter answers Yes.
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return SaveAnswer::Yes;
    case QMessageBox::No:
      return SaveAnswer::No;
    // Any answer other than Yes or No, including closing the box, counts as Cancel.
    default:
      return SaveAnswer::Cancel;
  }
}

std::optional<std::string> QtSessionUi::ChooseFileToOpen() {
  return Chosen(QFileDialog::getOpenFileName(parent_, "Open", QString(), ToQt(kProjectFilter)));
}

std::optional<std::string> QtSessionUi::ChooseFileToSave(std::string_view suggestedName) {
  return Chosen(QFileDialog::getSaveFileName(parent_, "Save As", ToQt(suggestedName),
                                             ToQt(kProjectFilter)));
}

void QtSessionUi::Tell(std::string_view message) { prompter_.Inform(message); }

}  // namespace orvella::shell
