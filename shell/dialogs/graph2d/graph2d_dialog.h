// "Add 2D Graph", and "Graph Properties" of a 2-D graph or a data graph: the type, the
// expressions, the domain and the look. The checks and what OK does are the model's
// (plot2d_graph_dialog_model.h); the dialog shows its messages and focuses the box named.
#pragma once

#include <QDialog>
#include <functional>

#include "shell/model/plot2d_graph_dialog_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvella {
class CCalcEngine;
class ColourPickerButton;
namespace platform {
class Prompter;
}
}  // namespace orvella

namespace orvella::shell {

class Graph2DDialog final : public QDialog {
  Q_OBJECT

 public:
  struct Services {
    CCalcEngine& engine;
    platform::Prompter& prompter;
    // "Set As Default" with the fields; the failure, or nothing.
    std::function<std::optional<Graph2DProblem>(const Graph2DFields&)> setAsDefault;
    std::function<void()> showHelp;
  };

  // `title` is "Add 2D Graph" or "Graph Properties".
  Graph2DDialog(const QString& title, const Graph2DFields& fields, Services services,
                QWidget* parent);

  // The fields as the boxes hold them; after OK, checked and trimmed.
  Graph2DFields Fields() const;
  void accept() override;

 private:
  void FollowType();
  void SetAsDefault();
  void ShowProblem(const Graph2DProblem& problem);
  QWidget* BoxOf(Graph2DBox box) const;

  Services services_;
  Graph2DFields fields_;
  QRadioButton* types_[3];
  QLabel* expressionCaption_;
  QLineEdit* expression_;
  QLabel* xCaption_;
  QLineEdit* xOfT_;
  QLabel* yCaption_;
  QLineEdit* yOfT_;
  QLineEdit* min_;
  QLineEdit* max_;
  ColourPickerButton* colour_;
  QComboBox* style_;
  QComboBox* width_;
};

}  // namespace orvella::shell
