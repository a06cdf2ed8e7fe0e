// The worksheet view through real key events: Enter and what it writes, the error tip, the
// colours and tips of typed names, Insert Function, paste, undo, the options and the
// project's rich text.
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "engine/calc_engine.h"
#include "project/project_file.h"
#include "worksheet/report_writer.h"
#include "shell/views/worksheet/colour_picker_button.h"
#include "shell/views/worksheet/insert_function_dialog.h"
#include "shell/views/worksheet/worksheet_pages.h"
#include "shell/views/worksheet/workspace_options_dialog.h"
#include "shell/views/worksheet/workspace_page.h"
#include "view_fixture.h"

namespace orvella::test {
namespace {

// Answers the Insert Function dialog: picks a category and, when given, a name, then OK.
ModalWatchdog::Handler ChooseFunction(QString category, QString name) {
  // The strings are captured by value because the handler runs later, from the watchdog's timer,
  // after ChooseFunction has returned. value(0) gives a null item when nothing matches, rather
  // than indexing an empty list.
  return [category, name](QWidget& dialog) {
    auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("functionCategory"));
    auto* names = dialog.findChild<QListWidget*>(QStringLiteral("functionName"));
    // On failure QVERIFY returns from this void handler, so the dialog stays open and the test
    // fails in its own check.
    QVERIFY(categories != nullptr && names != nullptr);
    categories->setCurrentItem(categories->findItems(category, Qt::MatchExactly).value(0));
    if (!name.isEmpty()) names->setCurrentItem(names->findItems(name, Qt::MatchExactly).value(0));
    // Accepting ends the dialog's exec, so the InsertFunction call that opened it can return.
    static_cast<QDialog&>(dialog).accept();
  };
}

}  // namespace

// Qt Test calls init before each private slot and cleanup after it, so every test starts with a
// fresh view, document and watchdog.
class WorksheetViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<ViewFixture>();
    watchdog_ = std::make_unique<ModalWatchdog>();
  }
  // A dialog that appeared unbidden, or an expected one that never came, fails the test here. The
  // watchdog is destroyed before the view, the reverse of creation.
  void cleanup() {
    QCOMPARE(watchdog_->Unexpected(), 0);
    QVERIFY(watchdog_->AllAnswered());
    watchdog_.reset();
    fixture_.reset();
  }

  // Trace: "*2" begins with an operator, so it is written as "ANS*2" and gives 10. "-2" stays a
  // number. The definition gets " =" and its value. "f(3)=" already ends in '=', so only the
  // result 9 is added.
  void enterWritesResultsBelowTheLine() {
    ViewFixture& f = *fixture_;
    f.TypeLine("2+3");
    f.TypeLine("*2");        // continues from the last answer
    f.TypeLine("-2");        // a negative number, not a continuation
    f.TypeLine("a = 2+3");   // a definition writes its value
    f.TypeLine("f(q) = q^2");  // a user function writes nothing
    f.TypeLine("f(3)=");     // no second '='
    QCOMPARE(f.Text(), QStringLiteral("2+3 =\n5\nANS*2 =\n10\n-2 =\n-2\na = 2+3 =\n5\n"
                                      "f(q) = q^2\nf(3)=\n9\n"));
    // After the last result the caret sits at the very end, ready for the next line, and the
    // engine's answer is that last result.
    QCOMPARE(f.view.Editor().Caret(), f.view.Editor().Length());
    QCOMPARE(f.document.Engine().Answer(), 9.0);
    QVERIFY(!f.view.TipVisible());
  }

  void enterOnAnErrorShowsTheTipAndSelectsTheFault() {
    ViewFixture& f = *fixture_;
    f.TypeLine("1+1");
    // keyClicks leaves the line open, so the Enter below evaluates "SIN(" as it stands.
    QTest::keyClicks(&f.view, "SIN(");
    f.Enter();
    QVERIFY(f.view.TipVisible());
    QCOMPARE(f.view.TipText(), QString::fromStdString(CCalcEngine::ErrorText(1)));
    const platform::TextRange selection = f.view.Editor().Selection();
    // The fault selected is the unclosed parenthesis, one character long.
    QCOMPARE(f.Text().mid(selection.start, selection.length), QStringLiteral("("));
    // Just below the line that failed.
    const QRect line = f.view.cursorRect();
    QVERIFY(f.view.findChild<QLabel*>(QStringLiteral("worksheetTip"))->y() >= line.bottom());
    // Mending the line and pressing Enter again hides it.
    QTest::keyClick(&f.view, Qt::Key_End);
    QTest::keyClicks(&f.view, "0)");
    f.Enter();
    QVERIFY(!f.view.TipVisible());
    QVERIFY(f.Text().endsWith(QStringLiteral("SIN(0) =\n0\n")));
  }

  void aLoggedReportIsColouredAsTyped() {
    ViewFixture& f = *fixture_;
    f.TypeLine("r = 2");
    CResultReport report;
    report.title = "List Analysis";
    report.AddText("List: ", "List1", true);
    AppendReport(*f.document.Worksheet(), report, f.document.Engine().ResultFormat());
    // "r = 2" comes first, so the report's comment line cannot begin at offset 0. Offset title + 3
    // is the 'i' of "List", inside the title rather than on the quote mark.
    const int title = static_cast<int>(f.view.Editor().Text().find("' List Analysis"));
    QVERIFY(title > 0);
    QCOMPARE(f.ColorAt(title + 3), f.ClassColor(SyntaxClass::kComment));
  }

  void typedNamesTakeTheColourOfTheirClass() {
    struct Case {
      const char* typed;
      int offset;
      SyntaxClass expected;
    };
    // In "   ' note", offset 8 is the final 'e' and offset 0 a leading blank. Both take the
    // comment colour. In "sin+", offset 3 is the '+'.
    const Case cases[] = {
        {"sin", 0, SyntaxClass::kBuiltInFunction},
        {"sinx", 0, SyntaxClass::kDefault},
        {"   ' note", 8, SyntaxClass::kComment},  // after blanks, the whole line
        {"   ' note", 0, SyntaxClass::kComment},
        {"c0", 1, SyntaxClass::kPredefinedConstant},
        {"sin+", 3, SyntaxClass::kDefault},  // the operator does not keep the name's colour
    };
    // Each case builds its own fixture, so text typed for one case cannot colour the next.
    for (const Case& c : cases) {
      ViewFixture f;
      QTest::keyClicks(&f.view, c.typed);
      QVERIFY2(f.ColorAt(c.offset) == f.ClassColor(c.expected), c.typed);
    }
    ViewFixture f;
    f.TypeLine("v = 4");
    QTest::keyClicks(&f.view, "v");
    QCOMPARE(f.ColorAt(f.view.Editor().Caret() - 1), f.ClassColor(SyntaxClass::kVariable));
    // A defined variable's tip shows its stored value in quotes.
    QCOMPARE(f.view.TipText(), QStringLiteral("v = '4'"));
  }

  void tipsFollowTheTipOptions() {
    ViewFixture& f = *fixture_;
    QTest::keyClicks(&f.view, "sin");
    QVERIFY(f.view.TipVisible());  // PopupFunction 0: every function shows its call

    // Changes go through a copy of the settings and ApplySettings. With kMoreThanOneArgument,
    // one-argument SIN shows no tip while two-argument MOD does.
    WorkspaceSettings settings = f.view.Settings();
    settings.functionTips = FunctionTipRule::kMoreThanOneArgument;
    f.view.ApplySettings(settings);
    f.Enter();
    QTest::keyClicks(&f.view, " sin");
    QVERIFY(!f.view.TipVisible());
    QTest::keyClicks(&f.view, "+mod");
    QVERIFY(f.view.TipVisible());
    QCOMPARE(f.view.TipText(), QStringLiteral("MOD(number, modulus)"));
    QTest::keyClicks(&f.view, "(");  // the word at the caret is empty: the tip stays
    QVERIFY(f.view.TipVisible());
    QCOMPARE(f.view.TipText(), QStringLiteral("MOD(number, modulus)"));
    QTest::keyClicks(&f.view, ")");  // balanced again
    QVERIFY(!f.view.TipVisible());

    // A popupOptions of 0 hides tips altogether, but colouring still runs, as the last check
    // shows.
    settings.popupOptions = 0;
    f.view.ApplySettings(settings);
    QTest::keyClicks(&f.view, "+mod");
    QVERIFY(!f.view.TipVisible());
    QCOMPARE(f.ColorAt(f.view.Editor().Caret() - 1), f.ClassColor(SyntaxClass::kBuiltInFunction));
  }

  void colouringIsNoEdit() {
    ViewFixture& f = *fixture_;
    QTest::keyClicks(&f.view, "sin");
    // Both the modified flag and the undo stack are cleared first, so any change seen afterwards
    // can only come from colouring.
    f.document.SetModifiedFlag(false);
    f.view.document()->clearUndoRedoStacks();
    f.view.Editor().SetColor(0, 3, 0x00FF00);
    f.view.Editor().FlushColours();
    QVERIFY(!f.document.IsModified());
    QVERIFY(!f.view.document()->isUndoAvailable());
    QCOMPARE(f.Text(), QStringLiteral("sin"));
  }

  void undoTakesBackEnterAsOneStepAndRedoBringsItBack() {
    ViewFixture& f = *fixture_;
    QTest::keyClicks(&f.view, "1+1");
    f.Enter();
    // A single Ctrl+Z removes both the " =" and the result line. Ctrl+Y restores them, and
    // Alt+Backspace undoes them again.
    QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Text(), QStringLiteral("1+1"));
    QTest::keyClick(&f.view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.Text(), QStringLiteral("1+1 =\n2\n"));
    QTest::keyClick(&f.view, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(f.Text(), QStringLiteral("1+1"));
    QCOMPARE(f.ColorAt(0), f.ClassColor(SyntaxClass::kDefault));
  }

  void insertFunctionTypesTheNameAndKeepsItFirstAmongTheFavourites() {
    ViewFixture& f = *fixture_;
    auto& favourites = f.document.Settings().favouriteFunctions;
    // The favourites are written through the document's settings reference, so the view sees the
    // list {"COS"}.
    favourites = {"COS"};
    watchdog_->Expect(ChooseFunction(QStringLiteral("Trigonometric"), QStringLiteral("SIN")));
    f.view.InsertFunction();
    QCOMPARE(f.Text(), QStringLiteral("SIN"));
    QCOMPARE(f.ColorAt(0), f.ClassColor(SyntaxClass::kBuiltInFunction));  // typed, so coloured
    QVERIFY(f.view.TipVisible());
    QCOMPARE(favourites, (std::vector<std::string>{"SIN", "COS"}));

    QTest::keyClicks(&f.view, "+");
    watchdog_->Expect(ChooseFunction(QStringLiteral("Trigonometric"), QStringLiteral("SIN")));
    f.view.InsertFunction();
    QCOMPARE(f.Text(), QStringLiteral("SIN+SIN"));
    // Inserting SIN a second time does not add it again, so the list stays two long.
    QCOMPARE(favourites, (std::vector<std::string>{"SIN", "COS"}));

    // Accepting with a category but no name, or rejecting, inserts nothing.
    watchdog_->Expect(ChooseFunction(QStringLiteral("Favorites"), QString()));  // no name
    f.view.InsertFunction();
    watchdog_->Expect([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    f.view.InsertFunction();
    QCOMPARE(f.Text(), QStringLiteral("SIN+SIN"));
  }

  void insertFunctionListsAndDescribes() {
    // The dialog is built directly from a favourites list, with no view or watchdog involved.
    // Favorites is the first of the 14 categories and lists the names in the order given.
    InsertFunctionDialog dialog({"MOD", "SIN"});
    auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("functionCategory"));
    auto* names = dialog.findChild<QListWidget*>(QStringLiteral("functionName"));
    QCOMPARE(categories->count(), 14);
    QCOMPARE(categories->item(0)->text(), QStringLiteral("Favorites"));
    QCOMPARE(names->count(), 2);  // the favourites, most recent first
    QCOMPARE(names->item(0)->text(), QStringLiteral("MOD"));
    names->setCurrentRow(0);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("functionSyntax"))->text(),
             QStringLiteral("MOD(number, modulus)"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("functionDescription"))->text(),
             QStringLiteral("Returns the remainder of a division"));
  }

  void pasteFromTheClipboard() {
    ViewFixture& f = *fixture_;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // With an empty clipboard, neither Ctrl+V nor Shift+Insert changes the text.
    QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);  // an empty clipboard
    QTest::keyClick(&f.view, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(f.Text(), QString());

    clipboard->setText(QStringLiteral("1+1\r\n' two lines\nsin"));
    QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);
    // "\r\n" becomes "\n". Offset 5 is the blank after the apostrophe on the second line, so it
    // takes the comment colour.
    QCOMPARE(f.Text(), QStringLiteral("1+1\n' two lines\nsin"));
    QCOMPARE(f.ColorAt(5), f.ClassColor(SyntaxClass::kComment));
    QCOMPARE(f.ColorAt(f.view.Editor().Length() - 1), f.ClassColor(SyntaxClass::kBuiltInFunction));
    // Enter from the top line evaluates only that line and writes its result directly below it.
    QTest::keyClick(&f.view, Qt::Key_Home, Qt::ControlModifier);
    f.Enter();
    QVERIFY(f.Text().startsWith(QStringLiteral("1+1 =\n2\n")));

    // A no-break space (two bytes) and a Unicode line separator: offsets stay in step.
    f.view.selectAll();
    clipboard->setText(QStringLiteral("2\u00A0+ 1\u2028cos"));
    QTest::keyClick(&f.view, Qt::Key_Insert, Qt::ShiftModifier);
    // U+2028 is turned into a plain line break, while the no-break space is kept.
    QCOMPARE(f.Text(), QStringLiteral("2\u00A0+ 1\ncos"));
    const int cos = static_cast<int>(f.view.Editor().Text().find("cos"));
    QCOMPARE(f.ColorAt(cos), f.ClassColor(SyntaxClass::kBuiltInFunction));
    QCOMPARE(f.view.Editor().LineText(1), std::string("cos"));
  }

  // A whole new text drops the old one's colours, its insertion colour and its history.
  void replacingTheWholeTextLeavesItUncolouredWithNoWayBack() {
    ViewFixture& f = *fixture_;
    platform::QtTextEditor& editor = f.view.Editor();
    f.TypeLine("' old");
    editor.SetColor(0, editor.Length(), 0x0000FF);
    // A zero-length colour at the end sets the colour for text typed next.
    editor.SetColor(editor.Length(), 0, 0x00FF00);
    QVERIFY(f.view.document()->isUndoAvailable());
    // ReplaceAll turns "\r\n" into "\n" and puts the caret at 0.
    editor.ReplaceAll("ab\r\ncd\u00A0e");
    QCOMPARE(f.Text(), QStringLiteral("ab\ncd\u00A0e"));
    QCOMPARE(editor.Caret(), 0);
    for (int offset = 0; offset < editor.Length(); ++offset) {
      QCOMPARE(f.ColorAt(offset), platform::kAutomaticColor);
    }
    QVERIFY(!f.view.document()->isUndoAvailable());
    // In "ab\ncd", offset 3 is 'c' and offset 2 the line break, so only "cd" turns blue.
    editor.SetColor(3, 2, 0x0000FF);  // offsets still in step with the new lines
    QCOMPARE(f.ColorAt(3), 0x0000FF);
    QCOMPARE(f.ColorAt(2), platform::kAutomaticColor);
    QCOMPARE(editor.LineText(1), std::string("cd\u00A0e"));
  }

  void savingAndOpeningKeepTheTextItsColoursAndTheModifiedState() {
    ViewFixture& f = *fixture_;
    f.TypeLine("' sums");
    f.TypeLine("sin(0)");
    QVERIFY(f.document.IsModified());
    const QString file = QDir(f.home.path()).filePath(QStringLiteral("sheet.ovp"));
    // SaveProject returns an empty string on success and clears the modified flag.
    QCOMPARE(QString::fromStdString(SaveProject(f.document, file.toStdString())), QString());
    QVERIFY(!f.document.IsModified());
    const QString saved = f.Text();

    f.document.DeleteContents();
    // ProjectReplaced is called after each change of the document's contents, so the view shows
    // the document's text.
    f.view.ProjectReplaced();
    QCOMPARE(f.Text(), QString());
    QCOMPARE(OpenProject(f.document, file.toStdString()).status, ProjectLoad::kLoaded);
    f.view.ProjectReplaced();
    QCOMPARE(f.Text(), saved);
    QCOMPARE(f.ColorAt(0), f.ClassColor(SyntaxClass::kComment));
    QCOMPARE(f.ColorAt(static_cast<int>(saved.indexOf(QStringLiteral("sin")))),
             f.ClassColor(SyntaxClass::kBuiltInFunction));
    // A freshly opened project is neither modified nor undoable. The first keystroke marks it
    // modified.
    QVERIFY(!f.document.IsModified());
    QVERIFY(!f.view.document()->isUndoAvailable());
    QTest::keyClicks(&f.view, "x");
    QVERIFY(f.document.IsModified());
  }

  void optionsApplyToTheViewAndWriteEveryKey() {
    ViewFixture& f = *fixture_;
    watchdog_->Expect([](QWidget& dialog) {
      auto* options = static_cast<WorkspaceOptionsDialog*>(&dialog);
      options->findChild<ColourPickerButton*>(QStringLiteral("BackColor"))->SetColor(0x00FFFF);
      options->findChild<ColourPickerButton*>(QStringLiteral("PFColor"))->SetColor(0x0000FF);
      options->findChild<QCheckBox*>(QStringLiteral("resultsAsYouType"))->setChecked(true);
      options->accept();
    });
    // exec runs a nested event loop, which lets the watchdog's timer fire and answer the dialog.
    WorkspaceOptionsDialog(f.view).exec();
    // Colours are stored as 0x00BBGGRR, so 0x00FFFF has red FF, green FF and blue 00. That is the
    // QColor(0xFF, 0xFF, 0x00) expected here.
    QCOMPARE(f.view.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(f.settings.ReadInt("Workspace", "BackColor", 0), 0x00FFFF);
    QCOMPARE(f.settings.ReadInt("Workspace", "PFColor", 0), 0x0000FF);
    // Keys the dialog did not touch are written too, such as CommentColor and the font face.
    QCOMPARE(f.settings.ReadInt("Workspace", "CommentColor", 0), 51200);  // written too
    QCOMPARE(f.settings.ReadText("Workspace", "FontFaceName", ""), std::string("Arial"));
    QTest::keyClicks(&f.view, "sin");
    // PFColor is the colour that built-in function names take once typed.
    QCOMPARE(f.ColorAt(0), 0x0000FF);
    QCOMPARE(ColourPickerButton::NamedColourCount(), 40);
  }

  void resultsAsYouTypeShowCalculationsOnly() {
    ViewFixture& f = *fixture_;
    WorkspaceSettings settings = f.view.Settings();
    settings.resultsAsYouType = true;
    f.view.ApplySettings(settings);
    // liveResult carries the result text for the line being typed.
    QSignalSpy shown(&f.view, &CRichWorkspace::liveResult);
    QTest::keyClicks(&f.view, "2*3");
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("6"));
    // With "->v" added the signal gives an empty text, and v stays undefined, since FindVariable
    // returns -1.
    QTest::keyClicks(&f.view, "->v");
    QCOMPARE(shown.last().at(0).toString(), QString());
    QCOMPARE(f.document.Engine().FindVariable("v"), -1);  // nothing stored while typing
  }

  void theWorkspaceMenuOffersTheEditingCommandsAndOptions() {
    ViewFixture& f = *fixture_;
    QStringList entries;
    // sendEvent blocks while the menu is open. A zero-delay timer runs inside the menu's own event
    // loop, so it can read the entries and then close the menu.
    QTimer::singleShot(0, [&entries] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu != nullptr);
      for (QAction* action : menu->actions()) entries << action->text();
      // "Options..." asks the frame for the options sheet.
      menu->actions().last()->trigger();
      menu->close();
    });
    QSignalSpy options(&f.view, &CRichWorkspace::optionsRequested);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), f.view.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&f.view, &event);
    QCOMPARE(entries, (QStringList{"Cut", "Copy", "Paste", "Select All", "Options..."}));
    // Triggering the last entry emits optionsRequested exactly once.
    QCOMPARE(options.count(), 1);
  }

  void printingKeepsTheColours() {
    ViewFixture& f = *fixture_;
    QTest::keyClicks(&f.view, "1+sin");
    const std::unique_ptr<QTextDocument> copy = f.view.Editor().ColouredCopy();
    QTextCursor cursor(copy.get());
    cursor.setPosition(3);  // after "1+s"
    const platform::TextColor blue = f.ClassColor(SyntaxClass::kBuiltInFunction);
    // The 0x00BBGGRR value is unpacked with red in the low byte. The copy's characters carry the
    // same colour as on screen.
    QCOMPARE(cursor.charFormat().foreground().color(),
             QColor(blue & 0xFF, (blue >> 8) & 0xFF, (blue >> 16) & 0xFF));
    const QString file = QDir(f.home.path()).filePath(QStringLiteral("sheet.pdf"));
    {
      QPdfWriter pdf(file);
      f.view.PrintTo(&pdf);
    }
    QVERIFY(QFileInfo(file).size() > 0);

    // Page by page, as the print loop asks: many lines take more than one page.
    for (int i = 0; i < 150; ++i) f.TypeLine("1");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(f.home.path()).filePath(QStringLiteral("pages.pdf")));
    WorksheetPages pages(f.view);
    // Paginate returns the page count. A hundred and fifty result pairs need more than one page.
    const int count = pages.Paginate(printer);
    QVERIFY(count > 1);
    QPainter painter(&printer);
    for (int page = 1; page <= count; ++page) {
      // Every page after the first needs newPage before it is drawn. painter.end returns true only
      // if the output was written.
      if (page > 1) printer.newPage();
      pages.PrintPage(painter, printer, page);
    }
    QVERIFY(painter.end());
  }

  // Pictures of the worksheet for the tour: coloured names with a result, an error tip,
  // and the Insert Function dialog.
  void tourPictures() {
    ViewFixture& f = *fixture_;
    // ORVELLA_TOUR_DIR comes from the build. mkpath creates the folder if it is missing.
    const QString folder = QStringLiteral(ORVELLA_TOUR_DIR);
    QDir().mkpath(folder);
    f.TypeLine("' The area of a circle");
    f.TypeLine("r = 2");
    f.TypeLine("PI*r^2");
    // "sin(x" is left unclosed, so the Enter below raises the error tip for the picture.
    QTest::keyClicks(&f.view, "sin(x");
    f.Enter();
    // Colours are flushed before grabbing, so the picture shows them.
    f.view.Editor().FlushColours();
    QVERIFY(f.view.grab().save(folder + QStringLiteral("/worksheet_error_tip.png")));
    watchdog_->Expect([folder](QWidget& dialog) {
      auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("functionCategory"));
      categories->setCurrentRow(2);
      dialog.findChild<QListWidget*>(QStringLiteral("functionName"))->setCurrentRow(0);
      QVERIFY(dialog.grab().save(folder + QStringLiteral("/worksheet_insert_function.png")));
      // The dialog is rejected after its picture is taken, so nothing is inserted.
      static_cast<QDialog&>(dialog).reject();
    });
    f.view.InsertFunction();
  }

 private:
  // Both are owned per test: created in init and destroyed in cleanup.
  std::unique_ptr<ViewFixture> fixture_;
  std::unique_ptr<ModalWatchdog> watchdog_;
};

}  // namespace orvella::test

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot. The moc include
// is needed because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(orvella::test::WorksheetViewTest)
#include "worksheet_view_test.moc"
