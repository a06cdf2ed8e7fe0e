// "Select a Regression Model": the built-in and the user's equation libraries as a tree,
// the selected model's equation, description and preview, and the user library's edits,
// bound to ModelBrowser. "Select Model" sets the chosen model on the fit and closes with
// OK; Esc and the close box cancel (the close box only once an edited user model is sound).
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "analysis/equation_library.h"
#include "shell/dialogs/analysis/dialog_services.h"
#include "shell/model/analysis_model_browser.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvella {
class CCalcEngine;
class NonlinearFit;
}  // namespace orvella

namespace orvella::shell {

class DescriptionEdit;
class PreviewPlotView;

class RegressionModelDialog : public QDialog {
  Q_OBJECT

 public:
  struct Libraries {
    const EquationLibrary& builtIn;
    EquationLibrary& user;
    // "Add to Favorites" appends here.
    std::vector<EquationModel>& favourites;
  };
  // `engine` samples the preview; `editInitialValues` opens the "Initial Values" dialog
  // for the fit.
  RegressionModelDialog(Libraries libraries, CCalcEngine& engine, NonlinearFit& fit,
                        std::function<void(NonlinearFit&)> editInitialValues,
                        DialogServices services, QWidget* parent);

  // The model chosen with "Select Model".
  const std::optional<EquationModel>& Chosen() const { return chosen_; }

  QTreeWidget* Tree() const { return tree_; }
  QLineEdit* EquationBox() const { return equation_; }
  DescriptionEdit* DescriptionBox() const { return description_; }
  QLabel* PreviewCaption() const { return previewCaption_; }
  PreviewPlotView* Preview() const { return preview_; }
  QPushButton* Button(std::string_view text) const;
  // The tree item of a node; null when there is none.
  QTreeWidgetItem* ItemOf(const BrowserNode& node) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildTreeGroup();
  QWidget* BuildPropertiesGroup();
  QWidget* BuildButtons();
  void FillTree();
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const BrowserNode& node);
  BrowserNode NodeOf(QTreeWidgetItem* item) const;

  // The selection moving from `previous` to `current`: the user model left is committed
  // first; a refused commit puts the selection back.
  void OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  bool CommitBoxes();
  void ShowControls(const BrowserControls& controls);
  void OnLabelEdited(QTreeWidgetItem* item);
  void StartLabelEdit(QTreeWidgetItem* item);
  void ShowContextMenu(const QPoint& at);

  void SelectModel();
  void OpenInitialValues();
  void NewCategory();
  void AddModel();
  void Rename();
  void Remove();
  void AddToFavorites();

  ModelBrowser browser_;
  std::vector<EquationModel>& favourites_;
  NonlinearFit& fit_;
  std::function<void(NonlinearFit&)> editInitialValues_;
  DialogServices services_;
  std::optional<EquationModel> chosen_;
  // Set while the program itself changes the tree, so that its signals change nothing.
  bool quiet_ = false;

  QTreeWidget* tree_ = nullptr;
  QLineEdit* equation_ = nullptr;
  DescriptionEdit* description_ = nullptr;
  QLabel* previewCaption_ = nullptr;
  PreviewPlotView* preview_ = nullptr;
  QPushButton* select_ = nullptr;
  QPushButton* initialValues_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* newCategory_ = nullptr;
  CCalcEngine& engine_;
};

}  // namespace orvella::shell
