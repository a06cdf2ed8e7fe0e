// The worksheet view's speed where users feel it: a character typed into a worksheet of
// 10,000 lines (colouring, tip and the colours brought to the screen), and opening a
// project whose worksheet holds 1 MB of coloured text until it is shown. As yardsticks,
// the same key into a bare Qt plain-text editor and the same text set into one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <memory>
#include <string>

#include "engine/symbol_store.h"
#include "engine/user_names.h"
#include "platform/fake/memory_settings_store.h"
#include "project/project_file.h"
#include "shell/views/worksheet/worksheet_view.h"

namespace {

using namespace orvella;

constexpr int kTypingLines = 10000;
constexpr std::size_t kLoadedBytes = 1 << 20;

std::string SheetText(std::size_t bytes) {
  std::string text;
  for (int i = 0; text.size() < bytes; ++i) {
    text += "r" + std::to_string(i % 50) + " = sin(0.5)*PI + 2^3 =\n9.43\n' note on the step\n";
  }
  return text;
}

std::string LinesText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "area = PI*r^2 + sin(x)*cos(y) - 3\n";
  return text;
}

struct Sheet {
  Sheet() : document(settings, symbols), view(document) {
    InstallUserNames(&symbols);
    view.resize(800, 600);
    view.show();
  }
  // Coloured as the user would have it: pasted text is coloured line by line.
  void Paste(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    view.PastePlainText();
    view.Editor().FlushColours();
  }

  platform::MemorySettingsStore settings;
  CSymbolStore symbols;
  CMyDocument document;
  CRichWorkspace view;
};

void SendKey(QWidget& widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
}

// One character and its deletion, with the colours applied for the screen; state.range(0)
// is the line typed on, from the top.
void BM_TypeCharacterIn10000Lines(benchmark::State& state) {
  Sheet sheet;
  sheet.Paste(LinesText(kTypingLines));
  const int line = static_cast<int>(state.range(0));
  platform::QtTextEditor& editor = sheet.view.Editor();
  editor.SetCaret(editor.LineStart(line) + 9);  // inside "PI*r^2", after "area = PI"
  for (auto _ : state) {
    SendKey(sheet.view, Qt::Key_N, QStringLiteral("n"));
    editor.FlushColours();
    SendKey(sheet.view, Qt::Key_Backspace, QString());
    editor.FlushColours();
  }
  state.SetLabel("a key and Backspace");
}
BENCHMARK(BM_TypeCharacterIn10000Lines)->Arg(0)->Arg(5000)->Arg(9999)->Unit(benchmark::kMicrosecond);

void BM_TypeCharacterInBareEditor(benchmark::State& state) {
  QPlainTextEdit edit;
  edit.setPlainText(QString::fromStdString(LinesText(kTypingLines)));
  edit.show();
  QTextCursor cursor(edit.document()->findBlockByNumber(static_cast<int>(state.range(0))));
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 9);
  edit.setTextCursor(cursor);
  for (auto _ : state) {
    SendKey(edit, Qt::Key_N, QStringLiteral("n"));
    SendKey(edit, Qt::Key_Backspace, QString());
  }
  state.SetLabel("a key and Backspace");
}
BENCHMARK(BM_TypeCharacterInBareEditor)->Arg(0)->Arg(5000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Open: the document emptied, the file's records and its rich text read into the view, the
// colours applied and the visible part laid out and painted.
void BM_OpenProjectWith1MBWorksheet(benchmark::State& state) {
  Sheet sheet;
  sheet.Paste(SheetText(kLoadedBytes));
  const std::string bytes = WriteProjectBytes(sheet.document);
  for (auto _ : state) {
    sheet.document.DeleteContents();
    sheet.document.OnNewDocument();
    ReadProjectBytes(sheet.document, bytes, "bench.ovp");
    sheet.view.ProjectReplaced();
    sheet.view.Editor().FlushColours();
    sheet.view.viewport()->repaint();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_OpenProjectWith1MBWorksheet)->Unit(benchmark::kMillisecond);

void BM_SetPlainText1MBInBareEditor(benchmark::State& state) {
  QPlainTextEdit edit;
  edit.resize(800, 600);
  edit.show();
  const QString text = QString::fromStdString(SheetText(kLoadedBytes));
  for (auto _ : state) {
    edit.setPlainText(text);
    edit.viewport()->repaint();
  }
}
BENCHMARK(BM_SetPlainText1MBInBareEditor)->Unit(benchmark::kMillisecond);

}  // namespace
