// The "Add 3D Graph" dialog, also shown by "Graph Properties..." of a 3-D graph. Its
// widgets show the fields of the dialog model and hand them back; the model checks them,
// shows the memory note and sets the defaults.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "graphing/graph3d_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

namespace orvella {
class ColourPickerButton;
}

namespace orvella::shell {

// What the dialog needs besides its fields; all outlive it.
struct Graph3DDialogContext {
  CCalcEngine& engine;
  CGraph3D& graphTemplate;
  platform::SettingsStore& settings;
  platform::Prompter& prompter;
  std::function<void()> showHelp;
};

class Graph3DDialog final : public QDialog {
  Q_OBJECT

 public:
  Graph3DDialog(const Graph3DDialogFields& fields, Graph3DDialogContext context,
                const QString& title, QWidget* parent = nullptr);

  // The fields as OK left them.
  const Graph3DDialogFields& Fields() const { return fields_; }

  void accept() override;

 private:
  QWidget* MakeEquation();
  QWidget* MakeDomain();
  QWidget* MakeColours();
  QWidget* MakePerspective();
  QWidget* MakeStyle();
  QWidget* MakeButtons();
  void Show(const Graph3DDialogFields& fields);
  // False when an edit holds no number: the user has been told.
  bool Read();
  void Complain(const DialogProblem& problem);
  void SetAsDefault();

  Graph3DDialogFields fields_;
  Graph3DDialogContext context_;
  QLineEdit* expression_ = nullptr;
  std::array<QLineEdit*, 12> numbers_{};
  QCheckBox* autoSize_ = nullptr;
  std::array<ColourPickerButton*, 3> colours_{};
  QSlider* resolution_ = nullptr;
  QComboBox* style_ = nullptr;
};

}  // namespace orvella::shell
