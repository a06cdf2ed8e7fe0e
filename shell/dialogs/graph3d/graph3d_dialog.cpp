/*
 * Builds the 3-D graph dialog from two tables of member pointers, one for the twelve number edits
 * and one for the three colour buttons, so building, showing and reading all walk the same order.
 * The constructor lays out five groups and the buttons, then Show fills every widget from fields_.
 * OK and Set As Default both call Read first, which copies the widgets into fields_ only when
 * every number edit parses. The model's check or default setter then runs on fields_, and Complain
 * shows any problem it returns and focuses the edit it names.
 */
#include "shell/dialogs/graph3d/graph3d_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "shell/dialogs/graph3d/number_text.h"
#include "shell/views/worksheet/colour_picker_button.h"

namespace orvella::shell {
namespace {

using Fields = Graph3DDialogFields;

// The number edits, in the order of numbers_: where each shows and which field it holds.
struct NumberRow {
  // Also the name ControlName returns, so Complain can find the edit with findChild.
  const char* name;  // object name
  const char* label;
  // The Graph3DDialogFields member this edit is shown from and read into.
  double Fields::*field;
};

// The domain's six, then the view point's and the light source's theta, phi and mu.
constexpr std::array<NumberRow, 12> kNumbers = {{
    {"xMin", "x-min:", &Fields::xMin},
    {"xMax", "x-max:", &Fields::xMax},
    {"yMin", "y-min:", &Fields::yMin},
    {"yMax", "y-max:", &Fields::yMax},
    {"zMin", "z-min:", &Fields::zMin},
    {"zMax", "z-max:", &Fields::zMax},
    {"viewTheta", "Theta:", &Fields::viewThetaDegrees},
    {"viewPhi", "Phi:", &Fields::viewPhiDegrees},
    {"viewMu", "Mu:", &Fields::viewMu},
    {"lightTheta", "Theta:", &Fields::lightThetaDegrees},
    {"lightPhi", "Phi:", &Fields::lightPhiDegrees},
    {"lightMu", "Mu:", &Fields::lightMu},
}};
// Entries before this index go to the Domain group and the rest to Perspective & Lighting.
// Reordering kNumbers moves edits between the groups.
constexpr int kDomainEdits = 6;

// Same scheme for the colour buttons: colours_[i] is built, shown and read through
// kColours[i].field.
struct ColourRow {
  const char* name;
  const char* label;
  std::int32_t Fields::*field;
};
constexpr std::array<ColourRow, 3> kColours = {{
    {"lineColour", "Line Color:", &Fields::lineColour},
    {"fillColour", "Fill Color:", &Fields::fillColour},
    {"lightColour", "Light Color:", &Fields::lightColour},
}};

// Where a failed check puts the focus, by object name.
const char* ControlName(Graph3DControl control) {
  // Each returned name must match an object name set in kNumbers or MakeEquation. Otherwise
  // findChild in Complain finds nothing and the focus stays where it was.
  switch (control) {
    case Graph3DControl::Expression:
      return "expression";
    case Graph3DControl::XMin:
      return "xMin";
    case Graph3DControl::YMin:
      return "yMin";
    case Graph3DControl::ZMin:
      return "zMin";
    case Graph3DControl::ViewMu:
      return "viewMu";
    case Graph3DControl::LightMu:
      return "lightMu";
  }
  // Reached only for a value outside the listed enumerators, which falls back to the expression
  // edit.
  return "expression";
}

QLineEdit* NumberEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMinimumWidth(70);
  return edit;
}

}  // namespace

Graph3DDialog::Graph3DDialog(const Graph3DDialogFields& fields, Graph3DDialogContext context,
                             const QString& title, QWidget* parent)
    : QDialog(parent), fields_(fields), context_(std::move(context)) {
  setObjectName("Graph3DDialog");
  setWindowTitle(title);
  auto* layout = new QGridLayout(this);
  // A four-row grid: the equation across both columns, then Domain beside Colors, then Perspective
  // beside Style, and the buttons across the bottom.
  layout->addWidget(MakeEquation(), 0, 0, 1, 2);
  layout->addWidget(MakeDomain(), 1, 0);
  layout->addWidget(MakeColours(), 1, 1);
  layout->addWidget(MakePerspective(), 2, 0);
  layout->addWidget(MakeStyle(), 2, 1);
  layout->addWidget(MakeButtons(), 3, 0, 1, 2);
  // Show must run after every Make call, since it writes through the widget pointers those calls
  // create.
  Show(fields_);
  expression_->setFocus();
}

QWidget* Graph3DDialog::MakeEquation() {
  auto* group = new QGroupBox("Equation", this);
  auto* row = new QHBoxLayout(group);
  expression_ = new QLineEdit(group);
  expression_->setObjectName("expression");
  row->addWidget(new QLabel("z =", group));
  row->addWidget(expression_, 1);
  return group;
}

QWidget* Graph3DDialog::MakeDomain() {
  auto* group = new QGroupBox("Domain", this);
  auto* grid = new QGridLayout(group);
  // Two edits per row, each taking a label column and an edit column. For example, i = 3 (y-max)
  // lands in row 1, with its label in column 2 and its edit in column 3.
  for (int i = 0; i < kDomainEdits; ++i) {
    numbers_[i] = NumberEdit(kNumbers[i].name, group);
    const int row = i / 2;
    const int column = (i % 2) * 2;
    grid->addWidget(new QLabel(kNumbers[i].label, group), row, column);
    grid->addWidget(numbers_[i], row, column + 1);
  }
  autoSize_ = new QCheckBox("Autosize z-axis", group);
  autoSize_->setObjectName("autoSize");
  // Row 3 is the first row free after the three rows of min/max pairs, and the box spans all four
  // columns.
  grid->addWidget(autoSize_, 3, 0, 1, 4);
  return group;
}

QWidget* Graph3DDialog::MakeColours() {
  auto* group = new QGroupBox("Colors", this);
  auto* grid = new QGridLayout(group);
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    // Each button starts at its colour in fields_. Show sets the same value again when called from
    // the constructor.
    colours_[i] = new ColourPickerButton(fields_.*kColours[i].field, group);
    colours_[i]->setObjectName(kColours[i].name);
    grid->addWidget(new QLabel(kColours[i].label, group), static_cast<int>(i), 0);
    grid->addWidget(colours_[i], static_cast<int>(i), 1);
  }
  // Stretch on the row below the last colour keeps the buttons at the top of the group.
  grid->setRowStretch(3, 1);
  return group;
}

QWidget* Graph3DDialog::MakePerspective() {
  auto* group = new QGroupBox("Perspective && Lighting", this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("View point:", group), 0, 0);
  grid->addWidget(new QLabel("Light source:", group), 1, 0);
  for (std::size_t i = kDomainEdits; i < kNumbers.size(); ++i) {
    // Three label/edit pairs per row, after the column of "View point" and "Light source" labels.
    // For example, index 10 (lightPhi) is offset 4, giving row 1 and label column 1 + 2*1 = 3,
    // with its edit in column 4.
    const int row = static_cast<int>(i - kDomainEdits) / 3;
    const int column = 1 + 2 * (static_cast<int>(i - kDomainEdits) % 3);
    numbers_[i] = NumberEdit(kNumbers[i].name, group);
    grid->addWidget(new QLabel(kNumbers[i].label, group), row, column);
    grid->addWidget(numbers_[i], row, column + 1);
  }
  return group;
}

QWidget* Graph3DDialog::MakeStyle() {
  auto* group = new QGroupBox("Style", this);
  auto* grid = new QGridLayout(group);
  resolution_ = new QSlider(Qt::Horizontal, group);
  resolution_->setObjectName("resolution");
  // Read stores the slider's value unchanged as fields.resolution.
  resolution_->setRange(0, kMaxResolution);
  resolution_->setPageStep(10);
  grid->addWidget(new QLabel("Grid resolution:", group), 0, 0, 1, 3);
  grid->addWidget(new QLabel("Low", group), 1, 0);
  grid->addWidget(resolution_, 1, 1);
  grid->addWidget(new QLabel("High", group), 1, 2);
  style_ = new QComboBox(group);
  style_->setObjectName("gridStyle");
  // The combo's index is the fill style number: Show selects by fields.fillStyle and Read stores
  // currentIndex. The items must therefore follow the order of kFillStyleNames.
  for (const FillStyleName& name : kFillStyleNames) {
    style_->addItem(QString::fromUtf8(name.dialogName.data(),
                                      static_cast<qsizetype>(name.dialogName.size())));
  }
  grid->addWidget(new QLabel("Grid style:", group), 2, 0, 1, 3);
  grid->addWidget(style_, 3, 0, 1, 3);
  return group;
}

QWidget* Graph3DDialog::MakeButtons() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* setDefault = buttons->addButton("Set As Default", QDialogButtonBox::ActionRole);
  setDefault->setObjectName("setAsDefault");
  QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(setDefault, &QPushButton::clicked, this, &Graph3DDialog::SetAsDefault);
  // Help does nothing when no handler was given.
  connect(help, &QPushButton::clicked, this, [this] {
    if (context_.showHelp) context_.showHelp();
  });
  return buttons;
}

void Graph3DDialog::Show(const Graph3DDialogFields& fields) {
  expression_->setText(QString::fromStdString(fields.expression));
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    numbers_[i]->setText(NumberText(fields.*kNumbers[i].field));
  }
  autoSize_->setChecked(fields.autoSize);
  for (std::size_t i = 0; i < kColours.size(); ++i) colours_[i]->SetColor(fields.*kColours[i].field);
  resolution_->setValue(fields.resolution);
  // An unknown fill style is shown as kFillLitWithGrid, so reading the dialog back stores that
  // index in its place.
  style_->setCurrentIndex(IsKnownFillStyle(fields.fillStyle) ? fields.fillStyle : kFillLitWithGrid);
}

bool Graph3DDialog::Read() {
  // Starting from a copy keeps the fields the dialog does not show. fields_ is replaced only after
  // every number has been read, so a failing edit leaves it as it was.
  Graph3DDialogFields read = fields_;
  read.expression = expression_->text().toStdString();
  auto complain = [this](const char* message) { context_.prompter.Inform(message); };
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    // ReadNumber has already told the user and focused the edit when it returns nothing. The loop
    // therefore stops at the first bad edit in table order.
    const std::optional<double> value = ReadNumber(*numbers_[i], complain);
    if (!value) return false;
    read.*kNumbers[i].field = *value;
  }
  read.autoSize = autoSize_->isChecked();
  for (std::size_t i = 0; i < kColours.size(); ++i) read.*kColours[i].field = colours_[i]->Color();
  read.resolution = resolution_->value();
  read.fillStyle = style_->currentIndex();
  fields_ = read;
  return true;
}

void Graph3DDialog::Complain(const DialogProblem& problem) {
  context_.prompter.Inform(problem.message);
  // Focus moves only when a line edit with the problem's object name exists.
  if (auto* edit = findChild<QLineEdit*>(ControlName(problem.focus))) {
    edit->setFocus();
    edit->selectAll();
  }
}

// The dialog closes only when every number reads and the model's check returns no problem.
// Otherwise it stays open, with fields_ holding what was read.
void Graph3DDialog::accept() {
  if (!Read()) return;
  if (auto problem = ConfirmGraph3DDialog(fields_, context_.engine, context_.settings,
                                          context_.prompter)) {
    Complain(*problem);
    return;
  }
  QDialog::accept();
}

// Stores the read values as defaults without closing the dialog. fields_ keeps those values even
// when the setter reports a problem.
void Graph3DDialog::SetAsDefault() {
  if (!Read()) return;
  if (auto problem = SetGraph3DDefault(fields_, context_.graphTemplate, context_.settings)) {
    Complain(*problem);
  }
}

}  // namespace orvella::shell
