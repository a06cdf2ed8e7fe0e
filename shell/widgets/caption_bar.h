// The data window's caption bar: the selected item's caption with its kind's icon, and the
// tabs that show one view alone (or all of them).
#pragma once

#include <QWidget>

class QLabel;
class QTabBar;
class QMenu;

namespace orvella::shell {

class CaptionBar : public QWidget {
  Q_OBJECT

 public:
  explicit CaptionBar(QWidget* parent = nullptr);

  void SetCaption(const QString& text, const QIcon& icon);
  QString Caption() const;
  // The popup of the bar, "Toggle Views"; the bar does not own it.
  void SetPopup(QMenu* popup) { popup_ = popup; }
  QTabBar* Tabs() const { return tabs_; }
  // Marks the tab of the one view shown, or "All" when more than one is.
  void MarkShownViews(int viewFlags);

 signals:
  // The internal command of the tab clicked.
  void TabCommand(int id);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A long caption ends in "..." where the tabs begin; the whole of it is the tooltip.
  void ShowCaption();

  QLabel* icon_;
  QLabel* caption_;
  QTabBar* tabs_;
  QMenu* popup_ = nullptr;
  QString captionText_;
};

}  // namespace orvella::shell
