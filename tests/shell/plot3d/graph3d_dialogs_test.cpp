// The "Add 3D Graph" dialog and the 3-D "Plot Options" page through their widgets: the
// checks in their order with the focus on the faulty field, the memory note, Graph
// Properties, Set As Default and the axis font applied at once.
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "engine/calc_error.h"
#include "platform/qt/qt_prompter.h"
#include "platform/settings_keys.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/dialogs/graph3d/axis_font_dialog.h"
#include "shell/dialogs/graph3d/graph3d_dialog.h"
#include "shell/dialogs/graph3d/number_text.h"
#include "shell/main_window.h"
#include "shell/options/plot3d_options_page_widget.h"
#include "shell/widgets/project_explorer.h"
#include "shell/plot3d/plot3d_test_support.h"
#include "shell/shell_fixture.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

const QString kTitle = "Orvella Math Toolkit";

// Replaces the whole text of the named line edit through key events: select all and Delete first,
// so the typed text does not append to the default already in the field. QVERIFY2 fails the
// calling test with the field name when no such child exists.
void Type(QWidget& dialog, const char* field, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(field);
  QVERIFY2(edit != nullptr, field);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Clicks the dialog's Ok button with the mouse, so the dialog's own checks run as they would for a
// user; the dialog needs a QDialogButtonBox holding an Ok button.
void ClickOk(QWidget& dialog) {
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  QTest::mouseClick(ok, Qt::LeftButton);
}

// Object name of the widget holding focus inside the dialog, or an empty string when none does;
// the tests compare it with the field the checks should have focused.
QString FocusName(QWidget& dialog) {
  return dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QString();
}

// The "3D Plot" menu's own entry of a command the View menu shares.
QAction* Plot3DMenuAction(shell::MainWindow& window, const QString& text) {
  // Compares the visible text exactly, ellipsis included, and returns the first match.
  for (QAction* action : window.Commands().Menu("3D Plot")->actions()) {
    if (action->text() == text) return action;
  }
  // Null when the menu has no such entry; the caller checks this before triggering.
  return nullptr;
}

}  // namespace

// Each slot starts its own program home; init and cleanup bracket every slot with a new watchdog
// whose queued callbacks handle the dialogs that open.
class Graph3DDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh watchdog per slot, so expectations and seen messages never carry from one test into
  // the next.
  void init() { watchdog_ = std::make_unique<DialogWatchdog>(); }
  void cleanup() { test::FinishWatchdog(watchdog_); }

  // typed is a flat list of field name and text pairs, message the expected box text, focus the
  // object name that must hold focus afterwards.
  void ok_checks_the_fields_in_order_and_focuses_the_faulty_one_data() {
    QTest::addColumn<QStringList>("typed");  // field, text, field, text...
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Both the expression and xMax are bad, yet only the missing expression is reported: the
    // expression is checked before the domain and only the first failure is shown.
    QTest::newRow("expression missing, domain bad too")
        << QStringList{"expression", "   ", "xMax", "-9"} << "Required field missing"
        << "expression";
    QTest::newRow("expression that does not parse")
        << QStringList{"expression", "(x+y"}
        << QString::fromStdString(ErrorText(kUnbalancedParenthesis)) << "expression";
    // z is reported as an unrecognized function because a surface z = f(x, y) knows only x and y.
    QTest::newRow("z is no variable of a surface")
        << QStringList{"expression", "x+z"}
        << QString::fromStdString(ErrorText(kUnrecognizedFunction)) << "expression";
    // Both domains are bad and the x domain wins; focus goes to xMin even though xMax was the
    // field typed.
    QTest::newRow("x domain before y domain")
        << QStringList{"expression", "x*y", "xMax", "-3", "yMax", "-3"}
        << "The domain you've entered is invalid" << "xMin";
    QTest::newRow("y domain") << QStringList{"expression", "x*y", "yMin", "5"}
                              << "The domain you've entered is invalid" << "yMin";
    // zMax -3 lies below the default zMin and is rejected although autosize is on.
    QTest::newRow("z range checked with autosize on")
        << QStringList{"expression", "x*y", "zMax", "-3"} << "The range you've entered is invalid"
        << "zMin";
    QTest::newRow("view distance") << QStringList{"expression", "x*y", "viewMu", "0"}
                                   << "Invalid parameter" << "viewMu";
    QTest::newRow("light distance") << QStringList{"expression", "x*y", "lightMu", "-1"}
                                    << "Invalid parameter" << "lightMu";
    // Text that is no number gets its own message, and focus lands on that field.
    QTest::newRow("no number") << QStringList{"expression", "x*y", "xMin", "abc"}
                               << "Please enter a number." << "xMin";
  }

  // Builds the dialog directly from the document's template, without the main window's menu; the
  // prompter has no parent widget.
  void ok_checks_the_fields_in_order_and_focuses_the_faulty_one() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    test::ProgramHome home;
    shell::Program& program = home.Start();
    CMyDocument& document = program.Document();
    platform::QtPrompter prompter(nullptr, kTitle);
    shell::Graph3DDialog dialog(FieldsForNewGraph(document.Graph3DTemplate()),
                                {document.Engine(), document.Graph3DTemplate(), program.Store(),
                                 prompter, nullptr},
                                "Add 3D Graph");
    dialog.show();
    // Walks the pairs two at a time; the i + 1 guard skips a trailing name that has no text. For a
    // list of four entries, i takes 0 and 2.
    for (int i = 0; i + 1 < typed.size(); i += 2) Type(dialog, qPrintable(typed[i]), typed[i + 1]);
    // Queued before the click, because the message box opens while the click is still being
    // handled.
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));
    ClickOk(dialog);
    // value(0) yields an empty string when nothing was seen, so a missing message fails the
    // compare instead of crashing.
    QCOMPARE(watchdog_->Seen().value(0), kTitle + "|" + message);
    QCOMPARE(FocusName(dialog), focus);
    // A failed check leaves the dialog open and unaccepted, so its result is still Rejected.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // Either '.' or ',' counts as the decimal mark and surrounding spaces are trimmed; text holding
  // both marks, an overflow to infinity, nan or an empty string gives no number.
  void numbers_are_read_with_either_decimal_mark() {
    const struct {
      const char* typed;
      std::optional<double> read;
    } cases[] = {
        {"1.5", 1.5},   {" 1,5 ", 1.5},  {"-2e3", -2000.0}, {"abc", std::nullopt},
        {"", std::nullopt}, {"1e999", std::nullopt},  // too large for a double
        {"nan", std::nullopt}, {"1,000.5", std::nullopt},
    };
    // An optional compares equal only to nullopt when empty and to the exact double when set, e.g.
    // "-2e3" must give exactly -2000.0.
    for (const auto& c : cases) QVERIFY2(shell::NumberOf(c.typed) == c.read, c.typed);
  }

  void add_3d_graph_adds_the_surface_with_the_memory_note_once() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    // fill makes one watchdog callback per expression; the inner lambda captures the expression by
    // value, so it is still valid when the dialog opens later.
    auto fill = [](const QString& expression) {
      return [expression](QWidget& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("Add 3D Graph"));
        Type(dialog, "expression", expression);
        auto* resolution = dialog.findChild<QSlider*>("resolution");
        resolution->setFocus();
        QTest::keyClick(resolution, Qt::Key_End);  // the highest resolution
        ClickOk(dialog);
      };
    };
    watchdog_->Expect(fill("x^2+y^2"));
    // The second expectation answers the note that such a high resolution brings up after the
    // dialog's OK.
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));  // the memory note
    QVERIFY(window.Commands().Trigger(cmd::kAdd3DGraph));
    QCOMPARE(document.Plot3D().GraphCount(), 1);
    const CGraph3D& graph = document.Plot3D().Graph(0);
    QCOMPARE(QString::fromStdString(graph.Label()), QString("z = x^2+y^2"));
    QCOMPARE(graph.Resolution(), 100);
    // Seen holds the Add dialog at index 0 and the memory note at index 1.
    QVERIFY(watchdog_->Seen().value(1).contains("significant amount of memory"));
    // Showing the note records ResConfirm = 1 in the Plot3D settings, which is what suppresses it
    // next time.
    QCOMPARE(home.Running().Store().ReadInt("Plot3D", "ResConfirm", 0), 1);
    QVERIFY(test::View3D(window)->isVisible());

    // Once per installation: the second high resolution goes without the note.
    watchdog_->Expect(fill("x-y"));
    QVERIFY(window.Commands().Trigger(cmd::kAdd3DGraph));
    QCOMPARE(document.Plot3D().GraphCount(), 2);
    // Three entries: the first Add dialog, the note and the second Add dialog; a fourth would mean
    // the note came again.
    QCOMPARE(watchdog_->Seen().size(), 3);
  }

  void graph_properties_edit_the_selected_graph_and_its_label() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    CGraph3D& graph = test::AddSurface(document, "x+y");
    document.SetModifiedFlag(false);
    watchdog_->Expect([](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Graph Properties"));
      QCOMPARE(dialog.findChild<QLineEdit*>("expression")->text(), QString("x+y"));
      QCOMPARE(dialog.findChild<QLineEdit*>("viewTheta")->text(), QString("60"));
      Type(dialog, "expression", "x*y");
      Type(dialog, "viewTheta", "30");
      ClickOk(dialog);
    });
    // Refreshes the actions so the entry's enabled state reflects the graph selected by
    // AddSurface.
    window.Commands().UpdateStates();
    // Taken from the 3D Plot menu by its text, since the View menu shares the command.
    QAction* properties = Plot3DMenuAction(window, "Graph Properties...");
    QVERIFY(properties != nullptr && properties->isEnabled());
    properties->trigger();
    QCOMPARE(QString::fromStdString(graph.Label()), QString("z = x*y"));
    QVERIFY(std::abs(graph.ViewTheta() - M_PI / 6) < 1e-12);
    QVERIFY(!window.Explorer().findItems("z = x*y", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    QVERIFY(document.IsModified());
  }

  void set_as_default_keeps_the_fields_for_the_next_graph() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    watchdog_->Expect([](QWidget& dialog) {
      Type(dialog, "xMin", "-5");
      Type(dialog, "lightMu", "250");
      QTest::mouseClick(dialog.findChild<QPushButton*>("setAsDefault"), Qt::LeftButton);
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(window.Commands().Trigger(cmd::kAdd3DGraph));
    QCOMPARE(document.Plot3D().GraphCount(), 0);
    QCOMPARE(document.Graph3DTemplate().XMin(), -5.0);
    QCOMPARE(document.Graph3DTemplate().LightMu(), 250.0);
    // The next Add dialog starts from the stored template: the domain is kept but the expression
    // is empty.
    watchdog_->Expect([](QWidget& dialog) {
      QCOMPARE(dialog.findChild<QLineEdit*>("xMin")->text(), QString("-5"));
      QCOMPARE(dialog.findChild<QLineEdit*>("expression")->text(), QString());
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(window.Commands().Trigger(cmd::kAdd3DGraph));
  }

  void plot_options_check_the_viewport_and_views_then_apply() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    test::AddSurface(document, "x*y");
    document.SetModifiedFlag(false);
    watchdog_->Expect([](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Plot Options"));
      // Both fields are bad; the viewport is checked first, so its message and focus come first.
      Type(dialog, "viewport", "100.7");
      Type(dialog, "views", "0");
      ClickOk(dialog);  // the viewport's message comes first
      QCOMPARE(FocusName(dialog), QString("viewport"));
      Type(dialog, "viewport", "99.9");
      ClickOk(dialog);
      QCOMPARE(FocusName(dialog), QString("views"));
      Type(dialog, "views", "3");
      QWidget* none = dialog.findChild<QWidget*>("axisNone");
      QTest::mouseClick(none, Qt::LeftButton, {}, QPoint(8, none->height() / 2));
      ClickOk(dialog);
    });
    // One box per failed OK; Seen index 0 is the Plot Options page itself, 1 and 2 are the two
    // messages.
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));
    watchdog_->Expect(DialogWatchdog::Press(QMessageBox::Ok));
    QVERIFY(window.Commands().Trigger(cmd::kPlot3DOptions));
    QCOMPARE(watchdog_->Seen().value(1), kTitle + "|Invalid parameter");
    QCOMPARE(watchdog_->Seen().value(2), kTitle + "|Invalid parameter");
    const CPlot3D& plot = document.Plot3D();
    QCOMPARE(plot.viewportSize, 99);
    QCOMPARE(plot.views, 3);
    QCOMPARE(plot.axisType, AxisType3D::kNone);
    QVERIFY(document.IsModified());
    // Three views is no entry of the Views menu: none is checked.
    window.Commands().UpdateStates();
    // No Views entry matches three views, so none of them is checked, while the axis entry follows
    // the None choice.
    for (int id : {cmd::kViewsOne, cmd::kViewsTwo, cmd::kViewsFour, cmd::kViewsSix}) {
      QVERIFY(!window.Commands().Action(id)->isChecked());
    }
    QVERIFY(window.Commands().Action(cmd::kAxesNone)->isChecked());
  }

  void the_axis_font_applies_at_once_even_when_the_page_is_cancelled() {
    test::ProgramHome home;
    shell::MainWindow& window = home.Start().Window();
    CMyDocument& document = home.Running().Document();
    test::AddSurface(document, "x*y");
    document.SetModifiedFlag(false);
    // Copied by value, so the comparison below sees the font as it was before the page opened.
    const FontRecord before = document.Plot3D().axisLabel.font;
    watchdog_->Expect([](QWidget& dialog) {
      // The font button opens the font dialog on top of the page; the second expectation handles
      // it, then the page itself is rejected.
      QTest::mouseClick(dialog.findChild<QPushButton*>("font"), Qt::LeftButton);
      static_cast<QDialog&>(dialog).reject();
    });
    watchdog_->Expect([](QWidget& dialog) {
      auto* fonts = dialog.findChild<QFontDialog*>();
      QFont bigger = fonts->currentFont();
      bigger.setPointSize(bigger.pointSize() + 6);
      fonts->setCurrentFont(bigger);
      // Accepting the font dialog changes the document's axis font at once; rejecting the page
      // afterwards does not undo it.
      static_cast<QDialog&>(dialog).accept();
    });
    QVERIFY(window.Commands().Trigger(cmd::kPlot3DOptions));
    const FontRecord& after = document.Plot3D().axisLabel.font;
    QVERIFY(after.height < before.height);  // taller: heights are negative pixel counts
    // Only the size changed; the face stays the same.
    QCOMPARE(after.FaceName(), before.FaceName());
    QVERIFY(document.IsModified());
  }

 private:
  // Recreated by init for every slot.
  std::unique_ptr<DialogWatchdog> watchdog_;
};

QTEST_MAIN(Graph3DDialogsTest)
#include "graph3d_dialogs_test.moc"
