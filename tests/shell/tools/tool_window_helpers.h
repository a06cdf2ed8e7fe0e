// What the tests of the tools' windows do as a user would: type into a box, pick an entry
// of a list or of a drop-down list with the mouse, press a button.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace orvella::test {

// Replaces the box's text as typed.
inline void TypeInto(QLineEdit* box, const QString& text) {
  QVERIFY(box != nullptr);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
}

inline void ClickItem(QAbstractItemView* view, const QModelIndex& index) {
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

inline void ChooseListEntry(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  ClickItem(list, list->indexFromItem(found.first()));
}

// Opens the drop-down list and clicks the entry.
inline void ChooseDropDownEntry(QComboBox* box, const QString& text) {
  const int index = box->findText(text, Qt::MatchExactly);
  QVERIFY2(index >= 0, qPrintable(text));
  box->showPopup();
  QAbstractItemView* view = box->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  ClickItem(view, view->model()->index(index, 0));
  QTRY_VERIFY(!view->isVisible());
}

inline QStringList Entries(const QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}

// Near the left edge: a check box or radio button laid out wider than its text takes
// clicks on its box and text only.
inline void Click(QAbstractButton* button) {
  QVERIFY(button != nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace orvella::test
