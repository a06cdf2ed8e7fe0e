// The finance box through its window in the running program: the five calculations, how
// results read, the three messages, the new guess for the rate, hiding and placement.
#include <QAction>
#include <QDialogButtonBox>

#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/tools/finance_box_window.h"
#include "shell/tools/tool_windows.h"
#include "shell/shell_fixture.h"
#include "shell/tools/tool_window_helpers.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

// The entries are compared with watchdog.Seen() exactly as written. kInvalid follows a calculation
// whose inputs allow no answer, kNoRate follows a rate search that ends without a rate, and
// kGuessDialog is the dialog that asks for another guess.
const QString kInvalid = "Finance Box|One or more of the inputs are invalid.  Please try again.";
const QString kNoRate =
    "APR Calculation|No interest rate satisfies the given parameters.  Please change one or "
    "more values.";
const QString kGuessDialog = "RateGuessDialog|APR Calculation";

// Holds a reference to the finance window that the main window owns, so it is only valid while
// that window lives. Each call looks up boxes and buttons again by object name.
struct FinanceBox {
  explicit FinanceBox(shell::MainWindow& window) : window(window.Tools().Finance()) {}

  QLineEdit* Box(const char* name) const { return window.findChild<QLineEdit*>(name); }
  QString Text(const char* name) const { return Box(name)->text(); }
  // The Calculate button beside the box.
  void Calculate(const char* name) const {
    // Each button is named "calculate_" plus its box's name. For example, calculate_payment solves
    // for the payment from the other four boxes.
    test::Click(window.findChild<QPushButton*>(QString("calculate_") + name));
  }
  // The boxes in the window's order: present value, future value, rate, years, payment.
  void Fill(const QStringList& texts) const {
    // Only as many boxes are filled as texts are given. Four texts leave the payment box as it
    // was.
    const char* names[] = {"presentValue", "futureValue", "annualRate", "duration", "payment"};
    for (int i = 0; i < texts.size(); ++i) test::TypeInto(Box(names[i]), texts[i]);
  }

  shell::FinanceBoxWindow& window;
};

// UpdateStates runs first so that the check mark is read from freshly refreshed command states,
// not from the last update.
bool Checked(shell::MainWindow& window, int id) {
  window.Commands().UpdateStates();
  return window.Commands().Action(id)->isChecked();
}

// Answers the guess dialog: checks the guess it offers, then gives `next` (or cancels).
DialogWatchdog::Answer GiveGuess(const QString& offered, const QString& next) {
  // Captures by value because the dialog is answered later, after GiveGuess has returned. An empty
  // next presses Cancel; any other text replaces the guess and presses OK.
  return [offered, next](QWidget& dialog) {
    auto* guess = dialog.findChild<QLineEdit*>("rateGuess");
    QCOMPARE(guess->text(), offered);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (next.isEmpty()) {
      buttons->button(QDialogButtonBox::Cancel)->click();
      return;
    }
    guess->setText(next);
    buttons->button(QDialogButtonBox::Ok)->click();
  };
}

}  // namespace

class FinanceBoxWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void calculates_and_shows_two_decimals() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(window.Commands().Trigger(cmd::kFinanceBox));
    FinanceBox box(window);
    QVERIFY(box.window.isVisible());
    QVERIFY(Checked(window, cmd::kFinanceBox));
    QCOMPARE(box.window.findChild<QComboBox*>("frequency")->currentText(), QString("Monthly"));
    QCOMPARE(box.window.findChild<QComboBox*>("timing")->currentText(),
             QString("End of period"));

    // 1000 borrowed at 12% a year, paid monthly at the end of each period for one year, gives
    // 1000*0.01/(1-1.01^-12) = 88.849..., shown as -88.85.
    box.Fill({"1000", "0", "12", "1"});
    box.Calculate("payment");
    QCOMPARE(box.Text("payment"), QString("-88.85"));
    // And back: the present value from the rounded payment.
    test::TypeInto(box.Box("presentValue"), "");
    // Expect is set before the click because the message box is modal and the click returns only
    // after it is answered. An empty box is refused, and the focus goes back to it.
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    box.Calculate("presentValue");
    QCOMPARE(watchdog.Seen(), QStringList{"Finance Box|Please enter a number."});
    QCOMPARE(box.window.focusWidget(), box.Box("presentValue"));
    test::TypeInto(box.Box("presentValue"), "0");
    // From the rounded payment -88.85, the present value works out to about 88.85*11.2551 =
    // 1000.01, not 1000.
    box.Calculate("presentValue");
    QCOMPARE(box.Text("presentValue"), QString("1000.01"));

    // A payment of -0.004 reads "0", not "-0.00".
    box.Fill({"0.048", "0", "0", "1"});
    // With a rate of 0, the payment is -0.048/12 = -0.004, which rounds to nothing at two
    // decimals.
    box.Calculate("payment");
    QCOMPARE(box.Text("payment"), QString("0"));
    QVERIFY(watchdog.AllAnswered());
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }

  void an_infinite_duration_is_told_and_the_box_kept() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(window.Commands().Trigger(cmd::kFinanceBox));
    FinanceBox box(window);
    // With no rate and no payment the balance never changes, so no duration can pay it off. The
    // duration keeps its 3 and the focus moves to the first box.
    box.Fill({"1000", "0", "0", "3", "0"});
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    box.Calculate("duration");
    QCOMPARE(watchdog.Seen(), QStringList{kInvalid});
    QCOMPARE(box.Text("duration"), QString("3"));
    QVERIFY(box.window.isVisible());
    QCOMPARE(box.window.focusWidget(), box.Box("presentValue"));
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }

  void a_rate_that_cannot_be_found_asks_for_a_new_guess() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(window.Commands().Trigger(cmd::kFinanceBox));
    FinanceBox box(window);
    // Nothing paid: no rate search can converge.
    box.Fill({"1000", "0", "7", "1", "0"});
    // A guess that is no number is refused and the dialog stays; a number is tried and
    // fails again; Cancel ends.
    watchdog.Expect([&watchdog](QWidget& dialog) {
      // The first dialog offers 10. OK with abc brings up the number message, which the next
      // Expect answers while this handler is still running, and the dialog stays open showing abc.
      GiveGuess("10", "abc")(dialog);
      QVERIFY(dialog.isVisible());
      GiveGuess("abc", "5")(dialog);
    });
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    // After the guess 5 fails too, the dialog opens again offering that last guess, and Cancel
    // ends the search with the rate box unchanged.
    watchdog.Expect(GiveGuess("5", ""));
    box.Calculate("annualRate");
    QCOMPARE(watchdog.Seen(), (QStringList{kGuessDialog, "APR Calculation|Please enter a number.",
                                           kGuessDialog}));
    QCOMPARE(box.Text("annualRate"), QString("7"));

    // Paying back less than borrowed: the only rate is negative.
    box.Fill({"1000", "0", "7", "1", "-80"});
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    // Twelve payments of 80 return only 960 on 1000, so this search ends in kNoRate instead of
    // asking for a new guess.
    box.Calculate("annualRate");
    QCOMPARE(watchdog.Seen().last(), kNoRate);
    QCOMPARE(box.Text("annualRate"), QString("7"));

    // -88.85 is the payment found in the first test, so the search lands back on 12%, shown as
    // 12.00, with no dialog.
    box.Fill({"1000", "0", "7", "1", "-88.85"});
    box.Calculate("annualRate");
    QCOMPARE(box.Text("annualRate"), QString("12.00"));
    QVERIFY(watchdog.AllAnswered());
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }

  void escape_and_close_hide_it_and_its_place_is_kept() {
    test::ProgramHome home;
    {
      DialogWatchdog watchdog;
      shell::MainWindow& window = home.Start().Window();
      // The box is wrapped before the command shows it, since the window exists while hidden.
      FinanceBox box(window);
      QVERIFY(window.Commands().Trigger(cmd::kFinanceBox));
      QTest::keyClick(box.Box("payment"), Qt::Key_Escape);
      QVERIFY(!box.window.isVisible());
      QVERIFY(!Checked(window, cmd::kFinanceBox));
      QVERIFY(window.Commands().Trigger(cmd::kFinanceBox));
      test::Click(box.window.findChild<QPushButton*>("closeButton"));
      QVERIFY(!box.window.isVisible());
      // Shown again before Close so that Visible is stored as 1, and moved so there is a place to
      // check.
      QVERIFY(window.Commands().Trigger(cmd::kFinanceBox));
      box.window.move(60, 50);
      QVERIFY(home.Close());
      QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    }
    // Close writes the window's state to the settings, which are read back here.
    QCOMPARE(home.ReadInt("FinanceBox", "Visible", -1), 1);
    QCOMPARE(home.ReadInt("FinanceBox", "Left", -1), 60);
    QCOMPARE(home.ReadInt("FinanceBox", "Top", -1), 50);

    // The next run shows it at once, where it was.
    shell::MainWindow& window = home.Start().Window();
    FinanceBox box(window);
    // Polls instead of checking once, because the stored Visible shows the window at some point
    // during start-up.
    QTRY_VERIFY(box.window.isVisible());
    QCOMPARE(box.window.pos(), QPoint(60, 50));
    QVERIFY(home.Close());
  }
};

QTEST_MAIN(FinanceBoxWindowTest)
#include "finance_box_window_test.moc"
