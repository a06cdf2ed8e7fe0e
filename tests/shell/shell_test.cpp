// The desktop program through its real widgets.
#include <QTest>

#include "shell_fixture.h"

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void placeholder() {}
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
