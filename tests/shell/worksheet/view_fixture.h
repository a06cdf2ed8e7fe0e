// What the worksheet view's tests share: a home folder of their own, a project document with
// its symbol store and settings, the view shown on screen, and a watchdog that fails and
// closes any modal dialog a test did not ask for, so no test can hang on one.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "engine/bound_variables.h"
#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "engine/user_names.h"
#include "platform/fake/memory_settings_store.h"
#include "project/my_document.h"
#include "shell/views/worksheet/worksheet_view.h"

namespace orvella::test {

class ModalWatchdog {
 public:
  using Handler = std::function<void(QWidget& dialog)>;

  ModalWatchdog() {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
    timer_.start();
  }

  // The next modal dialog is the test's to answer.
  void Expect(Handler handler) { expected_.push_back(std::move(handler)); }
  int Unexpected() const { return unexpected_; }
  bool AllAnswered() const { return expected_.empty(); }

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == handling_) return;
    if (expected_.empty()) {
      ++unexpected_;
      qWarning("unexpected modal dialog: %s", qPrintable(modal->windowTitle()));
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      else modal->close();
      return;
    }
    Handler handler = std::move(expected_.front());
    expected_.pop_front();
    handling_ = modal;
    handler(*modal);
    handling_ = nullptr;
  }

  QTimer timer_;
  std::deque<Handler> expected_;
  QWidget* handling_ = nullptr;
  int unexpected_ = 0;
};

struct ViewFixture {
  ViewFixture() : convention(kUsConvention) {
    qputenv("ORVELLA_HOME", home.path().toUtf8());
    ResetBoundVariables();
    InstallUserNames(&symbols);
    view.resize(480, 320);
    view.show();
    view.setFocus();
  }
  ~ViewFixture() { InstallUserNames(nullptr); }

  QString Text() { return QString::fromStdString(view.Editor().Text()); }
  platform::TextColor ColorAt(int offset) { return view.Editor().ColorAt(offset); }
  platform::TextColor ClassColor(SyntaxClass syntaxClass) const {
    return view.Settings().Color(syntaxClass);
  }
  void Enter() { QTest::keyClick(&view, Qt::Key_Return); }
  void TypeLine(const char* text) {
    QTest::keyClicks(&view, text);
    Enter();
  }

  QTemporaryDir home;
  ScopedConvention convention;
  platform::MemorySettingsStore settings;
  CSymbolStore symbols;
  CMyDocument document{settings, symbols};
  CRichWorkspace view{document};
};

}  // namespace orvella::test
