// "Insert Function": a category ("Favorites" or one of the function table's), a name from
// it, and the name's syntax and description. The lists come from the core's model.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace orvella {

class InsertFunctionDialog final : public QDialog {
  Q_OBJECT

 public:
  InsertFunctionDialog(std::vector<std::string> favourites, QWidget* parent = nullptr);

  // The name selected when the dialog was accepted; empty when none was selected.
  const std::string& ChosenName() const { return chosen_; }

  void accept() override;

 private:
  void ShowCategory(int row);
  void ShowName();

  std::vector<std::string> favourites_;
  QListWidget* categories_;
  QListWidget* names_;
  QLabel* syntax_;
  QLabel* description_;
  std::string chosen_;
};

}  // namespace orvella
