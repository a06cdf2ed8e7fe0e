// The three dialogs of the graph analysis: the point dialog (Differentiate, Draw Tangent),
// the two-curve dialog (Integrate, areas, intersections, volume, centre of mass) and the
// one-curve dialog (zeros, extrema, value table, arc length, surface, Analyze). Each shows
// its model's fields; OK hands them back through `confirm`, which checks them and runs the
// command, and a refusal's message is shown with its box focused.
#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "graphing/analysis/one_curve_dialog_model.h"
#include "graphing/analysis/point_dialog_model.h"
#include "graphing/analysis/two_curve_dialog_model.h"

class QComboBox;
class QLineEdit;
class QFormLayout;

namespace orvella::platform {
class Prompter;
}

namespace orvella::shell {

struct AnalysisDialogServices {
  platform::Prompter& prompter;
  std::function<FieldCheck()> confirm;
  std::function<void()> showHelp;
};

// What the three share: the title, the buttons, and showing a refused check.
class GraphAnalysisDialog : public QDialog {
  Q_OBJECT

 public:
  void accept() override;

 protected:
  GraphAnalysisDialog(std::string_view title, AnalysisDialogServices services, QWidget* parent);
  // The boxes into the model, before the check.
  virtual void ReadFields() = 0;
  // The form the dialog's rows go into; the buttons follow it.
  QFormLayout& Form() { return *form_; }
  void AddButtons();
  void Focusable(AnalysisField field, QWidget* box) { boxes_[field] = box; }
  void AddIntervalRows(const IntervalFields& fields, bool withAccuracy);
  void ReadInterval(IntervalFields& fields) const;

 private:
  AnalysisDialogServices services_;
  QFormLayout* form_;
  std::map<AnalysisField, QWidget*> boxes_;
  QLineEdit* min_ = nullptr;
  QLineEdit* max_ = nullptr;
  QLineEdit* steps_ = nullptr;
  QLineEdit* accuracy_ = nullptr;
};

class PointAnalysisDialog final : public GraphAnalysisDialog {
  Q_OBJECT

 public:
  PointAnalysisDialog(CPointDialogModel& model, AnalysisDialogServices services, QWidget* parent);

 private:
  void ReadFields() override;
  CPointDialogModel& model_;
  QComboBox* expression_;
  QLineEdit* x_;
};

class TwoCurveAnalysisDialog final : public GraphAnalysisDialog {
  Q_OBJECT

 public:
  TwoCurveAnalysisDialog(CTwoCurveDialogModel& model, AnalysisDialogServices services,
                         QWidget* parent);

 private:
  void ReadFields() override;
  CTwoCurveDialogModel& model_;
  QComboBox* y1_;
  QComboBox* y2_;
};

class OneCurveAnalysisDialog final : public GraphAnalysisDialog {
  Q_OBJECT

 public:
  OneCurveAnalysisDialog(COneCurveDialogModel& model, AnalysisDialogServices services,
                         QWidget* parent);

 private:
  void ReadFields() override;
  COneCurveDialogModel& model_;
  QComboBox* expression_;
  QLineEdit* tableName_ = nullptr;
};

}  // namespace orvella::shell
