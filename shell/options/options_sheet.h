// The "Options" sheet: six pages in a fixed order. A page whose part of the program has not
// been built yet shows disabled with a line saying what it will hold.
#pragma once

#include <QDialog>
#include <vector>

class QTabWidget;

namespace orvella::shell {

struct CommandHost;
class OptionsPage;

class OptionsSheet : public QDialog {
  Q_OBJECT

 public:
  // Opens on page `firstPage` (0 for the number format page).
  OptionsSheet(CommandHost& host, int firstPage, QWidget* parent);
  QTabWidget* Pages() const { return tabs_; }

  void accept() override;

 private:
  QTabWidget* tabs_;
  std::vector<OptionsPage*> pages_;
};

}  // namespace orvella::shell
