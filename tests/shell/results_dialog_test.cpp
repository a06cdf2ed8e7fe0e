// The "Results" dialog through its widgets: the grid as the model lays it out, and the log
// check box handed back only on OK.
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "shell/dialogs/results_dialog.h"

using namespace orvella;

namespace {

// One text line and one number with many places, so the display format's rounding shows in the
// grid.
CResultReport ListReport() {
  CResultReport report;
  report.title = "List Analysis";
  report.AddText("List: ", "List1", true);
  report.AddNumber("Std Deviation: ", 1.29099444873581, true);
  return report;
}

// Compares the exact text, mnemonic ampersand included; returns nullptr when no button matches.
QPushButton* ButtonNamed(QWidget& parent, const QString& text) {
  for (QPushButton* button : parent.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

}  // namespace

class ResultsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The model lays the grid out with the title in row 1, then one line per row, labels indented by
  // four spaces in column 0 and values in column 1; values cannot be edited.
  void ShowsTheReportInTwoColumns() {
    const CResultReport report = ListReport();
    const CNumberFormat format;
    CResultsDisplayModel model(report, format, true);
    shell::ResultsDialog dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* grid = dialog.findChild<QTableWidget*>("ResultsGrid");
    QCOMPARE(dialog.windowTitle(), QString("List Analysis"));
    QCOMPARE(grid->item(1, 0)->text(), QString("List Analysis"));
    QCOMPARE(grid->item(2, 0)->text(), QString("    List: "));
    QCOMPARE(grid->item(2, 1)->text(), QString("List1"));
    // The number in the format handed in (two places by default).
    QCOMPARE(grid->item(3, 1)->text(), QString("1.29"));
    QCOMPARE(grid->columnWidth(0), kResultsLabelColumnWidth);
    QVERIFY(grid->rowCount() >= 5);
    QVERIFY(!(grid->item(3, 1)->flags() & Qt::ItemIsEditable));
  }

  // The model is built with true, so the log box starts ticked; clicking it and then OK writes
  // false back into model.logResults.
  void OkHandsBackTheCheckBox() {
    const CResultReport report = ListReport();
    const CNumberFormat format;
    CResultsDisplayModel model(report, format, true);
    shell::ResultsDialog dialog(model, nullptr);
    dialog.show();
    auto* log = dialog.findChild<QCheckBox*>();
    QVERIFY(log->isChecked());
    QTest::mouseClick(log, Qt::LeftButton);
    QTest::mouseClick(ButtonNamed(dialog, "&OK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!model.logResults);
  }

  // Escape rejects the dialog, so the unticked box is not handed back and logResults stays true.
  void EscapeKeepsTheModel() {
    const CResultReport report = ListReport();
    const CNumberFormat format;
    CResultsDisplayModel model(report, format, true);
    shell::ResultsDialog dialog(model, nullptr);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QCheckBox*>(), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(model.logResults);
  }
};

// QTEST_MAIN supplies main with the QApplication that widgets need.
QTEST_MAIN(ResultsDialogTest)
#include "results_dialog_test.moc"
