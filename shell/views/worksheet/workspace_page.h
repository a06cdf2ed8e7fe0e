// The worksheet's page of the options sheet ("Workspace"): the eight colours, the font, the
// tip options and "results as you type". The page edits a copy of the settings; the sheet
// hands Result() to the worksheet view on OK.
#pragma once

#include <QWidget>
#include <array>

#include "worksheet/workspace_settings.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace orvella {

class ColourPickerButton;

class CWorkspacePage final : public QWidget {
  Q_OBJECT

 public:
  explicit CWorkspacePage(const WorkspaceSettings& settings, QWidget* parent = nullptr);

  WorkspaceSettings Result() const;

 private:
  QWidget* BuildColours();
  QWidget* BuildTips();
  void ChooseFont();
  void ShowFont();

  WorkspaceSettings settings_;
  std::array<ColourPickerButton*, kSyntaxClassCount> pickers_{};
  std::array<QCheckBox*, 5> popupBoxes_{};
  QRadioButton* always_;
  QRadioButton* manyArguments_;
  QCheckBox* resultsAsYouType_;
  QLabel* fontName_;
};

}  // namespace orvella
