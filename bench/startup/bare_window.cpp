// The yardstick for the start-up time: a bare Qt main window with a menu bar, a splitter, a
// tree, a text editor and a table, timed to its first paint as orvella is.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "shell/first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  for (const char* menu : {"&File", "&Edit", "&View", "&Help"}) {
    window.menuBar()->addMenu(menu)->addAction("Item");
  }
  auto* split = new QSplitter(&window);
  auto* tree = new QTreeWidget(split);
  tree->addTopLevelItem(new QTreeWidgetItem(QStringList{"Node"}));
  new QTextEdit(split);
  new QTableWidget(20, 5, split);
  window.setCentralWidget(split);
  window.resize(1100, 760);
  orvella::shell::FirstPaintProbe::Watch(window);
  window.show();
  return QApplication::exec();
}
