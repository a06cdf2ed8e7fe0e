// "Initial Values": per parameter its starting value, "Auto" and "Constant", and the fit
// method, bound to InitialValuesModel. Twenty rows; a model with more parameters is shown
// in pages of twenty with "Previous" and "Next". OK writes everything into the fit.
#pragma once

#include <QDialog>
#include <array>

#include "analysis/initial_values_model.h"
#include "shell/dialogs/analysis/dialog_services.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvella {
class NonlinearFit;
}

namespace orvella::shell {

class InitialValuesDialog : public QDialog {
  Q_OBJECT

 public:
  InitialValuesDialog(NonlinearFit& fit, DialogServices services, QWidget* parent);

  struct RowWidgets {
    QLabel* label = nullptr;
    QLineEdit* value = nullptr;
    QCheckBox* autoValue = nullptr;
    QCheckBox* constant = nullptr;
  };
  const RowWidgets& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  QComboBox* Method() const { return method_; }
  QPushButton* NextPage() const { return next_; }
  QPushButton* PreviousPage() const { return previous_; }

  void accept() override;

 private:
  QWidget* BuildRows();
  QWidget* BuildMethod();
  void ShowRows();

  NonlinearFit& fit_;
  DialogServices services_;
  InitialValuesModel model_;
  std::array<RowWidgets, kInitialValueRows> rows_{};
  QComboBox* method_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

}  // namespace orvella::shell
