// "Sort" for a table: the key column, the direction and "Sort selected column only",
// whose warning shows as soon as it is checked.
#pragma once

#include <QDialog>

#include "shell/model/grid_data_dialogs.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace orvella::platform {
class Prompter;
}

namespace orvella::shell {

class SortTableDialog final : public QDialog {
  Q_OBJECT

 public:
  SortTableDialog(SortTableModel model, platform::Prompter& prompter, QWidget* parent);
  // The fields as they stand.
  SortTableModel Model() const;

 private:
  SortTableModel model_;
  QComboBox* key_;
  QRadioButton* ascending_;
  QRadioButton* descending_;
  QCheckBox* columnOnly_;
};

}  // namespace orvella::shell
