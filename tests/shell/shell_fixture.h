// What every test of the desktop program shares: its own ORVELLA_HOME, a program started
// as from the command line, and a watchdog that answers the dialogs a test expects and
// fails, and closes, any other, so that no test can hang on a message box.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QCheckBox>
#include <QPushButton>
#include <deque>
#include <functional>
#include <QTest>
#include <memory>
#include <string>

#include "platform/ini_settings_store.h"
#include "shell/program.h"

namespace orvella::test {

class DialogWatchdog : public QObject {
 public:
  using Answer = std::function<void(QWidget& dialog)>;

  DialogWatchdog() {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_.start();
  }

  // The next modal dialog is answered by `answer`; its text is kept for the test.
  void Expect(Answer answer) { expected_.push_back(std::move(answer)); }
  // Message boxes seen, in order, as "title|text".
  const QStringList& Seen() const { return seen_; }
  QString Unexpected() const { return unexpected_; }
  bool AllAnswered() const { return expected_.empty(); }

  // A file dialog given the file, as if typed and confirmed.
  static Answer ChooseFile(const QString& file) {
    return [file](QWidget& dialog) {
      auto* chooser = qobject_cast<QFileDialog*>(&dialog);
      if (chooser == nullptr) return;
      // Typed into the name field, as a user would: the dialog reads its text on accept.
      auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
      if (name != nullptr) name->setText(file); else chooser->selectFile(file);
      static_cast<QDialog*>(chooser)->accept();
    };
  }

  static Answer Press(QMessageBox::StandardButton button, bool tick = false) {
    return [button, tick](QWidget& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      if (box == nullptr) return;
      if (tick && box->checkBox() != nullptr) box->checkBox()->setChecked(true);
      box->button(button)->click();
    };
  }

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || handled_.contains(modal)) return;
    handled_.append(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen_ << box->windowTitle() + "|" + box->text();
    } else {
      seen_ << modal->objectName() + "|" + modal->windowTitle();
    }
    Answer answer;
    if (expected_.empty()) {
      unexpected_ += seen_.last() + "\n";
      answer = [](QWidget& dialog) {
        if (auto* box = qobject_cast<QDialog*>(&dialog)) box->reject(); else dialog.close();
      };
    } else {
      answer = std::move(expected_.front());
      expected_.pop_front();
    }
    // Answered from the event loop, not from this timer: an answer that opens a dialog of
    // its own must find the watchdog free to answer that one too.
    QTimer::singleShot(0, modal, [answer = std::move(answer), modal] { answer(*modal); });
  }

  QTimer timer_;
  std::deque<Answer> expected_;
  QStringList seen_;
  QString unexpected_;
  QList<QPointer<QWidget>> handled_;
};

// Ends a test's watchdog: a dialog nobody expected, or an expected one that never came,
// fails the test.
inline void FinishWatchdog(std::unique_ptr<DialogWatchdog>& watchdog) {
  const QString unexpected = watchdog->Unexpected();
  const bool answered = watchdog->AllAnswered();
  watchdog.reset();
  QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected));
  QVERIFY2(answered, "an expected dialog never came");
}

// A program in a home of its own; the home outlives program runs so that a test can start
// the program again and see what the last run left.
class ProgramHome {
 public:
  ProgramHome() { qputenv("ORVELLA_HOME", dir_.path().toUtf8()); }
  ~ProgramHome() { qunsetenv("ORVELLA_HOME"); }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  shell::Program& Start(const std::string& commandLineFile = {}) {
    program_ = std::make_unique<shell::Program>(commandLineFile);
    program_->Show();
    QApplication::processEvents();
    return *program_;
  }
  // As the user closes the window: the save question, then the exit. False when the
  // window stayed open.
  bool Close() {
    if (!program_->Window().close()) return false;
    program_.reset();
    return true;
  }
  // Settings as a previous run left them.
  void WriteSettings(const std::function<void(platform::SettingsStore&)>& write) {
    platform::IniSettingsStore store(Path("settings.ini").toStdString());
    write(store);
    store.Save();
  }
  int ReadInt(std::string_view section, std::string_view name, int fallback) {
    return platform::IniSettingsStore(Path("settings.ini").toStdString())
        .ReadInt(section, name, fallback);
  }
  shell::Program& Running() { return *program_; }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<shell::Program> program_;
};

}  // namespace orvella::test
