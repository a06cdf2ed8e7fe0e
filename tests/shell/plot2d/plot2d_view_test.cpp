// The 2-D plot view and its dialogs through the real widgets, on the offscreen platform.
#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include "analysis/data_table.h"
#include "project/linear_fit_command.h"
#include "project/my_document.h"
#include "platform/qt/qt_prompter.h"
#include "platform/settings_keys.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/printing/print_source.h"
#include "shell/views/data_window.h"
#include "shell/views/plot2d/plot2d_slot.h"
#include "shell/views/plot2d/plot2d_view.h"
#include "shell/widgets/project_explorer.h"
#include "shell/shell_fixture.h"
#include "shell/shell_screenshot.h"

using namespace orvella;
using orvella::test::DialogWatchdog;

namespace {

// Builds a graph of any type with a default domain of [-10, 10]; polar and parametric callers pass
// their own domain.
std::unique_ptr<CGraph2D> Graph(GraphType2D type, const char* expr1, const char* expr2 = "",
                                double min = -10, double max = 10) {
  auto graph = std::make_unique<CGraph2D>();
  graph->Set(expr1, expr2, type, min, max);
  return graph;
}

// Clicks the first button of any kind whose text matches exactly. With no match, QFAIL records the
// failure and returns from this helper only.
void ClickButton(QWidget& dialog, const QString& text) {
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->text() == text) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  QFAIL(qPrintable("no button " + text));
}

void ClickOk(QWidget& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Only a QLineEdit of this name is accepted. It is cleared first so the typed text replaces what
// was there.
void Type(QWidget& dialog, const char* box, const QString& text) {
  auto* line = dialog.findChild<QLineEdit*>(box);
  line->clear();
  QTest::keyClicks(line, text);
}

// Finds the status-bar pane that shows the pointer position by its " x = " prefix, or returns an
// empty string.
QString PointerPane(shell::MainWindow& window) {
  for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
    if (label->text().startsWith(" x = ")) return label->text();
  }
  return {};
}

}  // namespace

// Each private slot drives the plot view through the real main window. DialogWatchdog handlers,
// queued with Expect in the order the dialogs appear, answer each modal dialog while the call that
// opened it waits.
class Plot2DViewTest : public QObject {
  Q_OBJECT

 private:
  // A program with the 2-D plot shown alone, at a fixed size.
  shell::CPlotView& StartWithPlot() {
    // kShowPlotOnly leaves the plot as the only view, and repaint draws it at once, before the
    // test reads positions from it.
    shell::Program& program = home_->Start();
    program.Window().resize(1000, 700);
    QTest::qWaitForWindowExposed(&program.Window());
    program.Window().Commands().Trigger(shell::cmd::kShowPlotOnly);
    shell::CPlotView* view = shell::Plot2DView(program.Window().Data());
    view->repaint();
    return *view;
  }
  CMyDocument& Document() { return home_->Running().Document(); }
  shell::MainWindow& Window() { return home_->Running().Window(); }

  std::unique_ptr<test::ProgramHome> home_;

 private slots:
  void init() { home_ = std::make_unique<test::ProgramHome>(); }
  void cleanup() { home_.reset(); }

  // Five dialogs are seen: the graph dialog, then one message box per refusal. The refusals are
  // for nothing typed, for t in a rectangular graph, and for the reversed domain on Ok and again
  // on Set As Default. Each box gets one queued Ok before a domain of [5, 6] is accepted.
  void add_graph_dialog_checks_in_order_and_focuses_the_box() {
    DialogWatchdog watchdog;
    StartWithPlot();
    QString focusAfterDomain;
    watchdog.Expect([&](QWidget& dialog) {
      ClickOk(dialog);  // nothing typed
      Type(dialog, "Expression", "sin(t)");
      ClickOk(dialog);
      Type(dialog, "Expression", "  sin(x) ");
      Type(dialog, "DomainMin", "5");
      Type(dialog, "DomainMax", "1");
      ClickOk(dialog);
      // Read right after the message box closes, to show that the domain refusal moves focus to
      // DomainMin.
      focusAfterDomain = dialog.focusWidget() ? dialog.focusWidget()->objectName() : "";
      ClickButton(dialog, "Set As Default");  // the same domain check
      Type(dialog, "DomainMax", "6");
      ClickOk(dialog);
    });
    for (int i = 0; i < 4; ++i) watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    QVERIFY(Window().Commands().Trigger(shell::cmd::kAdd2DGraph));
    QTRY_VERIFY(watchdog.AllAnswered());
    const QStringList seen = watchdog.Seen();
    QCOMPARE(seen.size(), 5);
    QVERIFY(seen[1].endsWith("|Please enter an expression of x"));
    QVERIFY(seen[2].endsWith("|" + QString::fromStdString(CCalcEngine::ErrorText(kUnrecognizedFunction))));
    QVERIFY(seen[3].endsWith("|The domain you've entered is invalid"));
    QVERIFY(seen[4].endsWith("|The domain you've entered is invalid"));
    QCOMPARE(focusAfterDomain, QString("DomainMin"));
    QCOMPARE(watchdog.Unexpected(), QString());
    const CPlot2D& plot = Document().FunctionPlot();
    QCOMPARE(plot.GraphCount(), 1);
    // The label shows the expression without its surrounding spaces.
    QCOMPARE(QString::fromStdString(plot.Graph(0).Label()), QString("y = sin(x)"));
    QCOMPARE(plot.Graph(0).DomainMax(), 6.0);
    // The plot takes a rectangular graph's domain.
    QCOMPARE(plot.range.xMin, 5.0);
  }

  // The dialog opens on the selected graph with its expression filled in. After the graph is
  // switched to parametric, the explorer item is relabelled from the new equations.
  void graph_properties_of_the_selected_graph_relabel_its_item() {
    DialogWatchdog watchdog;
    StartWithPlot();
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "x^2"));
    auto& explorer = Window().Explorer();
    explorer.SelectNode(explorer.FindItemNode(ItemKind::Graph2D, "y = x^2"));
    watchdog.Expect([&](QWidget& dialog) {
      QCOMPARE(dialog.windowTitle(), QString("Graph Properties"));
      QCOMPARE(dialog.findChild<QLineEdit*>("Expression")->text(), QString("x^2"));
      dialog.findChildren<QRadioButton*>()[2]->click();  // Parametric
      Type(dialog, "XOfT", "cos(t)");
      Type(dialog, "YOfT", "sin(t)");
      ClickOk(dialog);
    });
    QVERIFY(Window().Commands().Trigger(shell::cmd::kProperties));
    QTRY_VERIFY(watchdog.AllAnswered());
    QCOMPARE(Document().FunctionPlot().Graph(0).Type(), GraphType2D::kParametric);
    QCOMPARE(explorer.currentItem()->text(0), QString("x = cos(t); y = sin(t)"));
  }

  // Three refusals come first, each with its own message box: an XMax of -10, then steps of 0,
  // which also puts focus on Steps, then an x tick of 0. The second tab holds the tick boxes and
  // is shown before XTick is typed into. The last Ok is accepted.
  void plot_options_check_the_interval_then_the_parameters() {
    DialogWatchdog watchdog;
    StartWithPlot();
    QString focusAfterSteps;
    watchdog.Expect([&](QWidget& dialog) {
      Type(dialog, "XMax", "-10");
      ClickOk(dialog);
      Type(dialog, "XMax", "30");
      Type(dialog, "Steps", "0");
      ClickOk(dialog);
      focusAfterSteps = dialog.focusWidget() ? dialog.focusWidget()->objectName() : "";
      Type(dialog, "Steps", "800");
      dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
      Type(dialog, "XTick", "0");
      ClickOk(dialog);
      Type(dialog, "XTick", "5");
      ClickOk(dialog);
    });
    for (int i = 0; i < 3; ++i) watchdog.Expect(DialogWatchdog::Press(QMessageBox::Ok));
    QVERIFY(Window().Commands().Trigger(shell::cmd::kPlot2DOptions));
    QTRY_VERIFY(watchdog.AllAnswered());
    const QStringList seen = watchdog.Seen();
    QCOMPARE(seen.size(), 4);
    QVERIFY(seen[1].endsWith("|The interval you've entered is invalid"));
    QVERIFY(seen[2].endsWith("|Invalid parameter"));
    QVERIFY(seen[3].endsWith("|Invalid parameter"));
    QCOMPARE(focusAfterSteps, QString("Steps"));
    const CPlot2D& plot = Document().FunctionPlot();
    QCOMPARE(plot.range.xMax, 30.0);
    QCOMPARE(plot.steps, 800);
    QCOMPARE(plot.axes.xTickInterval, 5.0);
  }

  // The font chooser opened by PlotFont runs inside the button click and is answered by the second
  // expectation. Its font goes to the plot at once. The options sheet is rejected afterwards, yet
  // the font stays, with bold stored as weight 700, and the document is marked modified.
  void plot_font_applies_at_once_even_when_the_sheet_is_cancelled() {
    DialogWatchdog watchdog;
    StartWithPlot();
    watchdog.Expect([](QWidget& dialog) {
      dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
      QTest::mouseClick(dialog.findChild<QPushButton*>("PlotFont"), Qt::LeftButton);
      static_cast<QDialog&>(dialog).reject();
    });
    watchdog.Expect([](QWidget& chooser) {
      QFont font("Liberation Sans");
      font.setPointSize(12);
      font.setBold(true);
      qobject_cast<QFontDialog*>(&chooser)->setCurrentFont(font);
      static_cast<QDialog&>(chooser).accept();
    });
    QVERIFY(Window().Commands().Trigger(shell::cmd::kPlot2DOptions));
    QTRY_VERIFY(watchdog.AllAnswered());
    const FontRecord& font = Document().FunctionPlot().axes.tickLabel.font;
    QCOMPARE(QString::fromUtf8(font.FaceName().data(), font.FaceName().size()),
             QString("Liberation Sans"));
    QCOMPARE(font.weight, 700);
    QVERIFY(font.height < -12);  // 12 points in pixels, as a character height
    QVERIFY(Document().IsModified());
  }

  // Ctrl+C on the view opens the copy dialog. Bitmap at a specified 640 by 400 is kept in the
  // document settings and in the store. The clipboard image, divided by its device pixel ratio,
  // has that size.
  void copy_dialog_stores_format_and_size_and_opens_with_them() {
    DialogWatchdog watchdog;
    shell::CPlotView& view = StartWithPlot();
    watchdog.Expect([&](QWidget& dialog) {
      QVERIFY(dialog.findChild<QRadioButton*>() != nullptr);
      for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == "Bitmap" || button->text() == "Specify:") button->click();
      }
      dialog.findChild<QSpinBox*>("CopyWidth")->setValue(640);
      dialog.findChild<QSpinBox*>("CopyHeight")->setValue(400);
      ClickOk(dialog);
    });
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(watchdog.AllAnswered());
    const PlotCopySettings kept = Document().Settings().plotCopy;
    QCOMPARE(kept.format, 1);
    QCOMPARE(kept.width, 640);
    QCOMPARE(kept.height, 400);
    platform::SettingsStore& store = home_->Running().Store();
    QCOMPARE(ReadIntSetting(store, platform::Setting("PlotCopy", "Width")), 640);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size() / copied.devicePixelRatio(), QSize(640, 400));

    // Opening the dialog again shows the stored choices; it is rejected, so only its boxes are
    // read.
    bool bitmapChecked = false, specifyChecked = false;
    int width = 0;
    watchdog.Expect([&](QWidget& dialog) {
      for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == "Bitmap") bitmapChecked = button->isChecked();
        if (button->text() == "Specify:") specifyChecked = button->isChecked();
      }
      width = dialog.findChild<QSpinBox*>("CopyWidth")->value();
      static_cast<QDialog&>(dialog).reject();
    });
    view.CopyPlot();
    QTRY_VERIFY(watchdog.AllAnswered());
    QVERIFY(bitmapChecked);
    QVERIFY(specifyChecked);
    QCOMPARE(width, 640);
  }

  // Graph 0 is y = x^2 and graph 1 is y = x. The world point (5, 5) lies on y = x, while y = x^2
  // is at 25 there.
  void click_selects_the_graph_and_the_explorer_follows() {
    DialogWatchdog watchdog;
    shell::CPlotView& view = StartWithPlot();
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "x^2"));
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "x"));
    view.repaint();
    const CPlot2D& plot = Document().FunctionPlot();
    const PixelPoint onLine = plot.WorldToScreen(5, 5);  // on y = x, far from y = x^2
    // The picture has the window's pixels at its device pixel ratio.
    QCOMPARE(view.Picture().size(), view.size() * view.devicePixelRatioF());
    QCOMPARE(view.Picture().devicePixelRatio(), view.devicePixelRatioF());
    const int drawn = view.DrawCount();
    // A point near the line but off both graphs still fills the pointer pane.
    QTest::mouseMove(&view, QPoint(onLine.x + 30, onLine.y - 40));
    QVERIFY(PointerPane(Window()).startsWith(" x = "));
    QCOMPARE(view.DrawCount(), drawn);  // moving the pointer draws no plot
    // One click on the line selects graph 1 in the explorer, in the document's selection and in
    // the view's model.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(onLine.x, onLine.y));
    QCOMPARE(Window().Explorer().currentItem()->text(0), QString("y = x"));
    QCOMPARE(Document().Selection().kind, ItemKind::Graph2D);
    QCOMPARE(Document().Selection().index, 1);
    QCOMPARE(view.Model().SelectedGraph(), 1);
    view.repaint();
    // After the repaint, the selected graph is drawn with its marks.
    QVERIFY(plot.Graph(1).MarksShown());

    // Delete removes the selected graph, after the confirmation.
    watchdog.Expect(DialogWatchdog::Press(QMessageBox::Yes));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Delete);
    QTRY_VERIFY(watchdog.AllAnswered());
    QCOMPARE(plot.GraphCount(), 1);
    QCOMPARE(watchdog.Unexpected(), QString());
  }

  // An angleDelta of 240 is two notches of 120. It zooms in about the pointer, so the world point
  // under it stays within 1e-9.
  void wheel_zoom_about_the_pointer_then_zoom_original() {
    shell::CPlotView& view = StartWithPlot();
    const CPlot2D& plot = Document().FunctionPlot();
    const WorldRect before = plot.range;
    const QPoint pointer(view.width() * 3 / 4, view.height() / 3);
    const WorldPoint anchor = plot.ScreenToWorld({pointer.x(), pointer.y()});
    QWheelEvent wheel(pointer, view.mapToGlobal(pointer), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the wheel event before it returns, so the range has already changed when
    // it is read.
    QApplication::sendEvent(&view, &wheel);
    view.repaint();
    QVERIFY(plot.range.xMax - plot.range.xMin < before.xMax - before.xMin);
    const WorldPoint after = plot.ScreenToWorld({pointer.x(), pointer.y()});
    QVERIFY(std::abs(after.x - anchor.x) < 1e-9);
    QVERIFY(std::abs(after.y - anchor.y) < 1e-9);
    // A drag moves it further; Zoom Original still returns to the range before both.
    QTest::mousePress(&view, Qt::LeftButton, {}, pointer);
    QTest::mouseMove(&view, pointer + QPoint(60, 25));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, pointer + QPoint(60, 25));
    QVERIFY(!(plot.range == before));
    QVERIFY(Window().Commands().Trigger(shell::cmd::kZoomOriginal));
    QCOMPARE(plot.range, before);
  }

  // Pictures for the tour: the function plot with the three kinds of graph, the graph
  // dialog, and a data plot with its fitted line.
  void tour_pictures() {
    // Each Expect is queued before the command that opens its dialog. Each of these dialogs is
    // only pictured and rejected, and the AllAnswered wait after the copy dialog covers all three.
    DialogWatchdog watchdog;
    shell::CPlotView& view = StartWithPlot();
    CMyDocument& document = Document();
    document.AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "sin(x)*3"));
    document.AddGraph(ItemKind::Graph2D,
                      Graph(GraphType2D::kPolar, "2+cos(3*t)", "", 0, 6.2832));
    document.AddGraph(ItemKind::Graph2D,
                      Graph(GraphType2D::kParametric, "6*cos(t)", "4*sin(2*t)", 0, 6.2832));
    document.FunctionPlot().SetRange(-10, 10, -7, 7);
    auto& explorer = Window().Explorer();
    explorer.SelectNode(explorer.FindItemNode(ItemKind::Graph2D, "y = sin(x)*3"));
    view.repaint();
    QVERIFY(test::SaveTourPicture(Window(), "plot2d-01-function-plot"));
    watchdog.Expect([](QWidget& dialog) {
      test::SaveTourPicture(dialog, "plot2d-02-graph-properties");
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(Window().Commands().Trigger(shell::cmd::kProperties));
    watchdog.Expect([](QWidget& dialog) {
      test::SaveTourPicture(dialog, "plot2d-03-plot-options");
      dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
      test::SaveTourPicture(dialog, "plot2d-04-plot-options-axes");
      static_cast<QDialog&>(dialog).reject();
    });
    QVERIFY(Window().Commands().Trigger(shell::cmd::kPlot2DOptions));
    watchdog.Expect([](QWidget& dialog) {
      test::SaveTourPicture(dialog, "plot2d-05-copy-plot");
      static_cast<QDialog&>(dialog).reject();
    });
    view.CopyPlot();
    QTRY_VERIFY(watchdog.AllAnswered());

    // An XY table of 8 rows, with x from 0 to 7 and nearly linear y values, named so the explorer
    // can find it for the linear fit.
    auto table = std::make_unique<CDataTable>();
    table->SetUpColumns(TableLayout::kXY, 2, 8);
    const double ys[] = {1.1, 2.9, 5.2, 6.8, 9.1, 11.2, 12.8, 15.1};
    for (int row = 0; row < 8; ++row) {
      table->SetCell(0, row, row);
      table->SetCell(1, row, ys[row]);
    }
    table->SetName("Measured");
    document.AddTable(std::move(table));
    explorer.SelectNode(explorer.FindItemNode(ItemKind::DataTable, "Measured"));
    platform::QtPrompter prompter(&Window(), "Orvella Math Toolkit");
    QCOMPARE(RunLinearFit(document, prompter, 0), kNoError);
    QCOMPARE(document.DataPlot().GraphCount(), 1);
    explorer.SelectNode(
        explorer.FindItemNode(ItemKind::DataGraph, document.DataPlot().Graph(0).Label()));
    // Selecting the fitted data graph in the explorer switches the view to the data plot.
    QCOMPARE(view.Shown(), PlotWindow::Data);
    view.repaint();
    QVERIFY(test::SaveTourPicture(Window(), "plot2d-06-data-plot-fit"));
    QCOMPARE(watchdog.Unexpected(), QString());
  }

  // The pointer goes to world (2, 9), off the curve, yet the pane shows the selected graph's value
  // at the pointer's x. For " x = 2.00, f(x) = 1.00", the text between the first '=' and the ','
  // gives 2.00, and the text after the second '=' gives 1.00 = 2^2/4.
  void trace_follows_the_selected_graph_without_drawing_the_plot() {
    shell::CPlotView& view = StartWithPlot();
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "x^2/4"));
    auto& explorer = Window().Explorer();
    explorer.SelectNode(explorer.FindItemNode(ItemKind::Graph2D, "y = x^2/4"));
    view.repaint();
    view.SetTrace(true);
    const int drawn = view.DrawCount();
    const PixelPoint at = Document().FunctionPlot().WorldToScreen(2, 9);
    QTest::mouseMove(&view, QPoint(at.x, at.y));
    view.repaint();
    const QString text = PointerPane(Window());
    QVERIFY2(text.contains("f(x) = "), qPrintable(text));
    const double x = text.section('=', 1, 1).section(',', 0, 0).toDouble();
    const double y = text.section('=', 2, 2).toDouble();
    QVERIFY(std::abs(y - x * x / 4) < 0.02);
    // Tracing draws no new plot, even with the repaint in between.
    QCOMPARE(view.DrawCount(), drawn);
  }

  // entries is compared as soon as sendEvent returns, so the menu is read while it is open. A
  // timer fires 50 ms later inside the menu's event loop, lists the entries, prefixes those of the
  // Axis submenu, skips top-level separators and closes the popup.
  void right_click_on_the_plot_opens_the_plot_menu() {
    shell::CPlotView& view = StartWithPlot();
    QStringList entries;
    QTimer::singleShot(50, [&entries] {
      QWidget* popup = QApplication::activePopupWidget();
      // With no popup open, entries stays empty and the comparison fails.
      if (popup == nullptr) return;
      for (QAction* action : popup->actions()) {
        if (!action->isSeparator()) entries << action->text();
        if (action->menu() != nullptr) {
          for (QAction* sub : action->menu()->actions()) entries << "Axis/" + sub->text();
        }
      }
      popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), view.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&view, &event);
    QCOMPARE(entries, QStringList({"Add Graph", "Recenter", "Zoom In", "Zoom Out", "Zoom Original",
                                   "Show Grid", "Axis", "Axis/Normal", "Axis/Frame", "Axis/None",
                                   "Axis/Boxed", "Plot Options...", "Copy", "Trace"}));
  }

  // Paginate must report one page. The blank file opens a painter on the printer but prints
  // nothing, so the size difference comes from the page's drawing.
  void the_function_plot_prints_on_a_page() {
    shell::Program& program = home_->Start();
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "sin(x)"));
    shell::PrintSource* pages = program.Window().Data().Provider(shell::ViewId::Plot2D)->Printing();
    QVERIFY(pages != nullptr);
    const auto print = [&](const QString& file, bool withPlot) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      QCOMPARE(pages->Paginate(printer), 1);
      // The painter ends with the lambda, which finishes the PDF before its size is read.
      QPainter painter(&printer);
      if (withPlot) pages->PrintPage(painter, printer, 1);
    };
    print(home_->Path("blank.pdf"), false);
    print(home_->Path("plot.pdf"), true);
    // Axes, labels, grid and the curve: far more than an empty page holds.
    QVERIFY(QFileInfo(home_->Path("plot.pdf")).size() >
            QFileInfo(home_->Path("blank.pdf")).size() + 3000);
  }

  // The view is repainted before the tips are read. The graph "x+", which ends in an operator,
  // gets the error tooltip, and the drawable graph gets none.
  void failing_graph_shows_the_error_image_in_the_explorer() {
    shell::CPlotView& view = StartWithPlot();
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "x+"));
    Document().AddGraph(ItemKind::Graph2D, Graph(GraphType2D::kRectangular, "x/2"));
    view.repaint();
    auto& explorer = Window().Explorer();
    const auto tip = [&](const char* label) {
      return shell::ProjectExplorer::FromId(explorer.FindItemNode(ItemKind::Graph2D, label))
          ->toolTip(0);
    };
    QCOMPARE(tip("y = x+"), QString("This graph could not be drawn"));
    QCOMPARE(tip("y = x/2"), QString());
  }
};

// QTEST_MAIN runs the slots in a full application, as the widgets need; the moc include supplies
// the class's Q_OBJECT code.
QTEST_MAIN(Plot2DViewTest)
#include "plot2d_view_test.moc"
