// The unit converter through its window in the running program: the Tools command, the
// conversion on choosing a unit and on Convert, the recent units, the stored state.
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

#include "platform/ini_settings_store.h"
#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/tools/tool_windows.h"
#include "shell/tools/unit_converter_window.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"
#include "shell/shell_fixture.h"
#include "shell/tools/tool_window_helpers.h"

using namespace orvella;
using orvella::test::DialogWatchdog;
namespace cmd = orvella::shell::cmd;

namespace {

// Compared with watchdog.Seen() in full, with the title before the bar.
const QString kFailure =
    "Unit Converter|The conversion cannot be carried out.  Please make sure that the two "
    "units are the same dimensionally";

// The converter's controls, found as a user finds them: by what they are.
struct Converter {
  // Each control is looked up once here by object name, and a missing one leaves its pointer null.
  // this->window is needed because the parameter named window, the main window, hides the member.
  explicit Converter(shell::MainWindow& window)
      : window(window.Tools().Converter()),
        categories(this->window.findChild<QListWidget*>("categoryList")),
        fromUnit(this->window.findChild<QComboBox*>("fromUnit")),
        toUnit(this->window.findChild<QComboBox*>("toUnit")),
        fromValue(this->window.findChild<QLineEdit*>("fromValue")),
        toValue(this->window.findChild<QLineEdit*>("toValue")),
        convert(this->window.findChild<QPushButton*>("convertButton")),
        options(this->window.findChild<QPushButton*>("optionsButton")) {}

  QString Category() const { return categories->currentItem()->text(); }
  // Matches a radio button by its shown text and returns nullptr when none has it, so a renamed
  // option fails where the result is used.
  QRadioButton* Startup(const QString& text) const {
    for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
      if (radio->text() == text) return radio;
    }
    return nullptr;
  }

  shell::UnitConverterWindow& window;
  QListWidget* categories;
  QComboBox* fromUnit;
  QComboBox* toUnit;
  QLineEdit* fromValue;
  QLineEdit* toValue;
  QPushButton* convert;
  QPushButton* options;
};

// UpdateStates runs first so that the check mark is read from freshly refreshed command states,
// not from the last update.
bool Checked(shell::MainWindow& window, int id) {
  window.Commands().UpdateStates();
  return window.Commands().Action(id)->isChecked();
}

// Twenty length units other than inch, yard and rod.
QStringList TwentyRecentUnits() {
  // Serves as a full stored list. Since neither inch nor yard is among these, converting inch to
  // yard adds two new entries at the front.
  return {"meter", "kilometer", "hectometer", "dekameter", "decimeter", "centimeter",
          "millimeter", "micrometer", "nanometer", "picometer", "femtometer", "angstrom",
          "light year", "parsec", "mile", "nautical mile", "foot", "microinch", "hand",
          "furlong"};
}

}  // namespace

class UnitConverterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opens_on_the_last_answer_and_hides_again() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::Program& program = home.Start();
    shell::MainWindow& window = program.Window();
    CRichWorkspace* worksheet = shell::WorksheetView(window.Data());
    worksheet->setFocus();
    // 7/2 makes the program's last answer 3.5, which the converter shows as its input when opened.
    QTest::keyClicks(worksheet, "7/2");
    QTest::keyClick(worksheet, Qt::Key_Return);
    QCOMPARE(program.Document().Engine().Answer(), 3.5);

    Converter converter(window);
    QVERIFY(!converter.window.isVisible());
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    QVERIFY(converter.window.isVisible());
    QCOMPARE(converter.fromValue->text(), QString("3.5"));
    QCOMPARE(converter.window.focusWidget(), converter.fromValue);
    QVERIFY(Checked(window, cmd::kUnitConverter));
    // Without stored settings it opens on the recent units, of which there are none.
    QCOMPARE(converter.Category(), QString("Recently used"));
    QCOMPARE(converter.fromUnit->count(), 0);
    QCOMPARE(converter.options->text(), QString("Options >>>"));

    QTest::keyClick(&converter.window, Qt::Key_Escape);
    QVERIFY(!converter.window.isVisible());
    QVERIFY(!Checked(window, cmd::kUnitConverter));
    // The command toggles the window: a second Trigger while it is shown hides it.
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    QVERIFY(converter.window.isVisible());
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    QVERIFY(!converter.window.isVisible());
    // The close box hides it too.
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    // close() reports the close as accepted, yet the same window is used afterwards, so the
    // Converter's pointers stay valid.
    QVERIFY(converter.window.close());
    QVERIFY(!converter.window.isVisible());
    QVERIFY(!Checked(window, cmd::kUnitConverter));
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::No));  // the worksheet is not saved
    QVERIFY(home.Close());
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
  }

  void choosing_a_unit_converts_quietly_and_convert_tells_failures() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    Converter converter(window);
    // Length lists 30 units and starts with meter as the target.
    test::ChooseListEntry(converter.categories, "Length");
    QCOMPARE(converter.fromUnit->count(), 30);
    QCOMPARE(converter.toUnit->currentText(), QString("meter"));
    // Filling the boxes converts nothing.
    QCOMPARE(converter.toValue->text(), QString("0"));

    // 1 kilometer into meter gives 1000. Choosing the unit from the list converts at once, without
    // Convert.
    test::TypeInto(converter.fromValue, "1");
    test::ChooseDropDownEntry(converter.fromUnit, "kilometer");
    QCOMPARE(converter.toValue->text(), QString("1000"));

    // A typed unit of another dimension: the button tells, and the result stays.
    test::ChooseDropDownEntry(converter.fromUnit, "meter");
    QCOMPARE(converter.toValue->text(), QString("1"));
    // The unit boxes are editable, so a mass unit can be typed opposite a length unit. Convert
    // then shows kFailure and leaves the old result.
    test::TypeInto(converter.toUnit->lineEdit(), "kilogram");
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    test::Click(converter.convert);
    QCOMPARE(watchdog.Seen(), QStringList{kFailure});
    QCOMPARE(converter.toValue->text(), QString("1"));

    // Choosing a unit that cannot be reached says nothing.
    test::TypeInto(converter.fromUnit->lineEdit(), "meter");
    test::ChooseListEntry(converter.categories, "Mass");
    // meter is typed again after Mass is chosen, so that the source holds a length unit when gram,
    // a mass unit, is picked as the target.
    test::TypeInto(converter.fromUnit->lineEdit(), "meter");
    test::ChooseDropDownEntry(converter.toUnit, "gram");
    QTest::qWait(100);  // longer than the watchdog takes to see a message box
    // Only the earlier failure is listed: choosing gram brought up no message and left the 1 as it
    // was.
    QCOMPARE(watchdog.Seen(), QStringList{kFailure});
    QCOMPARE(converter.toValue->text(), QString("1"));
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }

  void recently_used_lists_the_newest_unit_first() {
    test::ProgramHome home;
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    Converter converter(window);
    test::ChooseListEntry(converter.categories, "Length");
    // The units of this conversion, meter and foot, go into the recent list. With the input 0, the
    // result is 0.
    test::ChooseDropDownEntry(converter.toUnit, "foot");
    QCOMPARE(converter.toValue->text(), QString("0"));  // of the input 0
    test::ChooseListEntry(converter.categories, "Recently used");
    // Newest first: foot, chosen last, comes before meter, and both drop-down lists hold the same
    // entries.
    QCOMPARE(test::Entries(converter.fromUnit), (QStringList{"foot", "meter"}));
    QCOMPARE(test::Entries(converter.toUnit), (QStringList{"foot", "meter"}));
    QCOMPARE(converter.fromUnit->currentText(), QString("foot"));
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());
  }

  void a_full_recent_list_drops_the_oldest_and_is_kept() {
    test::ProgramHome home;
    const QStringList twenty = TwentyRecentUnits();
    // Written before Start so the run reads twenty stored recent units, the most the list keeps.
    home.WriteSettings([&twenty](platform::SettingsStore& store) {
      store.WriteInt("Converter", "RecentCount", 20);
      for (int i = 0; i < 20; ++i) {
        store.WriteText("Converter", QString("Recent%1").arg(i).toStdString(),
                        twenty[i].toStdString());
      }
    });
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    QVERIFY(window.Commands().Trigger(cmd::kUnitConverter));
    Converter converter(window);
    QCOMPARE(test::Entries(converter.fromUnit), twenty);

    // 36 inch into yard gives 1 and puts both units into a list that is already full.
    test::TypeInto(converter.fromValue, "36");
    test::TypeInto(converter.fromUnit->lineEdit(), "inch");
    test::TypeInto(converter.toUnit->lineEdit(), "yard");
    test::Click(converter.convert);
    QCOMPARE(converter.toValue->text(), QString("1"));
    // The list shows anew when its category is chosen again.
    test::ChooseListEntry(converter.categories, "Length");
    test::ChooseListEntry(converter.categories, "Recently used");
    // The pair goes in front, yard first as the later-added target. The two oldest, hand and
    // furlong, drop off, so 20 remain.
    const QStringList expected = QStringList{"yard", "inch"} + twenty.mid(0, 18);
    QCOMPARE(test::Entries(converter.fromUnit), expected);
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());

    // The settings file is read directly after Close. Recent19 holds twenty[17], microinch, the
    // last entry kept.
    platform::IniSettingsStore stored(home.Path("settings.ini").toStdString());
    QCOMPARE(stored.ReadInt("Converter", "RecentCount", 0), 20);
    QCOMPARE(stored.ReadText("Converter", "Recent0", ""), std::string("yard"));
    QCOMPARE(stored.ReadText("Converter", "Recent19", ""), std::string("microinch"));
  }

  void opens_as_the_last_run_left_it() {
    test::ProgramHome home;
    home.WriteSettings([](platform::SettingsStore& store) {
      // The stored 2 shows as the Last used category option checked below. Because LastCategory
      // names no category, the window still opens on Length.
      store.WriteInt("Converter", "StartupCategory", 2);
      store.WriteInt("Converter", "LastCategory", 40);  // no such category
      // IsBig 1 opens the window with its options shown, and Visible 1 shows it at start-up at
      // Left 30, Top 40.
      store.WriteInt("Converter", "IsBig", 1);
      store.WriteInt("Converter", "Visible", 1);
      store.WriteInt("Converter", "Left", 30);
      store.WriteInt("Converter", "Top", 40);
    });
    DialogWatchdog watchdog;
    shell::MainWindow& window = home.Start().Window();
    Converter converter(window);
    // Polls until the window is shown, since it is shown at some point during start-up.
    QTRY_VERIFY(converter.window.isVisible());
    QVERIFY(Checked(window, cmd::kUnitConverter));
    QCOMPARE(converter.Category(), QString("Length"));
    QCOMPARE(converter.window.pos(), QPoint(30, 40));
    QCOMPARE(converter.options->text(), QString("Options <<<"));
    QVERIFY(converter.Startup("Last used category")->isChecked());
    // No LogResults was written, yet the box is checked on opening.
    QCheckBox* log = converter.window.findChild<QCheckBox*>("logResults");
    QVERIFY(log->isVisible() && log->isChecked());

    // The compact size hides the options.
    const int fullHeight = converter.window.height();
    // The button reads >>> while compact and <<< while the options show. QTRY waits for the resize
    // to take effect.
    test::Click(converter.options);
    QCOMPARE(converter.options->text(), QString("Options >>>"));
    QTRY_VERIFY(converter.window.height() < fullHeight);
    QVERIFY(!log->isVisible());
    test::Click(converter.options);
    QTRY_COMPARE(converter.window.height(), fullHeight);
    // Each change is checked in the settings after Close: unchecking the log gives LogResults 0,
    // User defined gives StartupCategory 1, Speed gives LastCategory 7, the last Options click
    // gives IsBig 0, and the move gives Left 50, Top 60.
    test::Click(log);
    test::Click(converter.Startup("User defined"));
    test::ChooseListEntry(converter.categories, "Speed");
    test::Click(converter.options);
    converter.window.move(50, 60);
    QVERIFY2(watchdog.Unexpected().isEmpty(), qPrintable(watchdog.Unexpected()));
    QVERIFY(home.Close());

    QCOMPARE(home.ReadInt("Converter", "Visible", -1), 1);
    QCOMPARE(home.ReadInt("Converter", "IsBig", -1), 0);
    QCOMPARE(home.ReadInt("Converter", "LogResults", -1), 0);
    QCOMPARE(home.ReadInt("Converter", "StartupCategory", -1), 1);
    QCOMPARE(home.ReadInt("Converter", "LastCategory", -1), 7);
    QCOMPARE(home.ReadInt("Converter", "Left", -1), 50);
    QCOMPARE(home.ReadInt("Converter", "Top", -1), 60);
  }
};

QTEST_MAIN(UnitConverterWindowTest)
#include "unit_converter_window_test.moc"
