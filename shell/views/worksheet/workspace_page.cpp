/*
 * Builds the worksheet's options page from a copy of the settings: a group of colour pickers laid
 * out from kPickers, a font button with a label showing the face and size, popup-tip checkboxes
 * from kPopupRows, a pair of function-tip radio buttons and a results-as-you-type checkbox. The
 * constructor seeds every widget from settings_ once. Only the font is written back into settings_
 * as it changes, through ChooseFont. Everything else stays in the widgets until Result() reads it
 * into a fresh copy, so Result() can be called any number of times without changing the page's own
 * copy.
 */
#include "shell/views/worksheet/workspace_page.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/views/worksheet/colour_picker_button.h"

namespace orvella {
namespace {

// One labelled picker row; the table's order is the order shown, while pickers_ is indexed by the
// class value, so the two orders need not match.
struct PickerRow {
  const char* label;
  SyntaxClass syntaxClass;
};
// In the order the page shows them.
constexpr std::array<PickerRow, kSyntaxClassCount> kPickers = {{
    {"Default:", SyntaxClass::kDefault},
    {"Built-in functions:", SyntaxClass::kBuiltInFunction},
    {"User functions:", SyntaxClass::kUserFunction},
    {"Background:", SyntaxClass::kBackground},
    {"Comment:", SyntaxClass::kComment},
    {"Variable:", SyntaxClass::kVariable},
    {"Built-in constants:", SyntaxClass::kPredefinedConstant},
    {"User constants", SyntaxClass::kUserConstant},
}};

struct PopupRow {
  const char* label;
  PopupBit bit;
};
// Row i belongs to popupBoxes_[i]; Result() sets the row's bit when that box is checked.
constexpr std::array<PopupRow, 5> kPopupRows = {{
    {"Built-in functions", kPopupBuiltInFunctions},
    {"User functions", kPopupUserFunctions},
    {"Built-in constants", kPopupBuiltInConstants},
    {"User constants", kPopupUserConstants},
    {"Variables", kPopupVariables},
}};

}  // namespace

CWorkspacePage::CWorkspacePage(const WorkspaceSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("workspacePage"));
  setWindowTitle(QStringLiteral("Workspace"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildColours());
  auto* font = new QHBoxLayout;
  auto* fontButton = new QPushButton(QStringLiteral("Font..."), this);
  fontName_ = new QLabel(this);
  font->addWidget(fontButton);
  font->addWidget(fontName_, 1);
  layout->addLayout(font);
  layout->addWidget(BuildTips());
  resultsAsYouType_ = new QCheckBox(QStringLiteral("Show results as you type"), this);
  resultsAsYouType_->setObjectName(QStringLiteral("resultsAsYouType"));
  resultsAsYouType_->setChecked(settings_.resultsAsYouType);
  layout->addWidget(resultsAsYouType_);
  layout->addStretch();
  connect(fontButton, &QPushButton::clicked, this, &CWorkspacePage::ChooseFont);
  // Fills the font label from the settings; this must come after fontName_ has been created above.
  ShowFont();
}

QWidget* CWorkspacePage::BuildColours() {
  auto* box = new QGroupBox(QStringLiteral("Colours"), this);
  auto* form = new QFormLayout(box);
  for (const PickerRow& row : kPickers) {
    // Each picker starts at the setting's colour and is named after the colour's settings key.
    auto* picker = new ColourPickerButton(settings_.Color(row.syntaxClass), box);
    picker->setObjectName(QString::fromLatin1(ColorKey(row.syntaxClass).data(),
                                              static_cast<qsizetype>(ColorKey(row.syntaxClass).size())));
    // Stored by class value, not by row, so Result() can read the pickers back in class order.
    pickers_[static_cast<std::size_t>(row.syntaxClass)] = picker;
    form->addRow(QString::fromLatin1(row.label), picker);
  }
  return box;
}

QWidget* CWorkspacePage::BuildTips() {
  auto* tips = new QWidget(this);
  auto* layout = new QHBoxLayout(tips);
  auto* popups = new QGroupBox(QStringLiteral("Show popup syntax for"), tips);
  auto* popupLayout = new QVBoxLayout(popups);
  for (std::size_t i = 0; i < kPopupRows.size(); ++i) {
    popupBoxes_[i] = new QCheckBox(QString::fromLatin1(kPopupRows[i].label), popups);
    popupBoxes_[i]->setChecked(settings_.ShowsTipsFor(kPopupRows[i].bit));
    popupLayout->addWidget(popupBoxes_[i]);
  }
  auto* functions = new QGroupBox(QStringLiteral("Show function syntax"), tips);
  auto* functionLayout = new QVBoxLayout(functions);
  always_ = new QRadioButton(QStringLiteral("Always"), functions);
  manyArguments_ = new QRadioButton(QStringLiteral("Only when more than one argument"), functions);
  (settings_.functionTips == FunctionTipRule::kAlways ? always_ : manyArguments_)->setChecked(true);
  functionLayout->addWidget(always_);
  functionLayout->addWidget(manyArguments_);
  layout->addWidget(popups);
  layout->addWidget(functions);
  return tips;
}

void CWorkspacePage::ChooseFont() {
  QFont current(QString::fromStdString(settings_.fontFace));
  // The stored size is turned into points at the screen's vertical DPI for the dialog, and turned
  // back after it.
  current.setPointSizeF(WorksheetFontPoints(settings_.fontSize, logicalDpiY()));
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, current, this);
  // Cancel leaves both the settings and the label as they were.
  if (!chosen) return;
  settings_.fontFace = font.family().toStdString();
  // The size chosen is the size shown: FontSize counts screen pixels, not points.
  settings_.fontSize = WorksheetFontSize(font.pointSizeF(), logicalDpiY());
  ShowFont();
}

void CWorkspacePage::ShowFont() {
  const double points = WorksheetFontPoints(settings_.fontSize, logicalDpiY());
  // With 'g' and precision 3, a size of 10.5 shows as "10.5" and 12.0 shows as "12".
  fontName_->setText(QStringLiteral("%1, %2 pt")
                         .arg(QString::fromStdString(settings_.fontFace))
                         .arg(points, 0, 'g', 3));
}

WorkspaceSettings CWorkspacePage::Result() const {
  // Starting from settings_ carries over the font chosen in the dialog and every field the page
  // has no widget for.
  WorkspaceSettings result = settings_;
  for (int i = 0; i < kSyntaxClassCount; ++i) {
    result.SetColor(static_cast<SyntaxClass>(i), pickers_[static_cast<std::size_t>(i)]->Color());
  }
  // Cleared and rebuilt, so a box that was unchecked clears its bit.
  result.popupOptions = 0;
  for (std::size_t i = 0; i < kPopupRows.size(); ++i) {
    if (popupBoxes_[i]->isChecked()) result.popupOptions |= kPopupRows[i].bit;
  }
  // Bits the page does not show are kept as they were.
  result.popupOptions |= settings_.popupOptions & ~31;
  // Only manyArguments_ is read; when it is unchecked the rule is kAlways.
  result.functionTips =
      manyArguments_->isChecked() ? FunctionTipRule::kMoreThanOneArgument : FunctionTipRule::kAlways;
  result.resultsAsYouType = resultsAsYouType_->isChecked();
  return result;
}

}  // namespace orvella
