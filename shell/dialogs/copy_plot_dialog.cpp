/*
 * Asks how a plot should be copied: as a vector or bitmap picture, and at one of the kCopySizes
 * choices, the last of which enables typed width and height boxes. The dialog only gathers
 * CopyPlotFields. accept checks the fields with CopyPictureSize against the screen size and
 * refuses with a message when no size comes out. AskCopyPlot fills the dialog from the kept
 * settings, stores the choices on OK and returns the format and pixel size, or nothing on Cancel.
 */
#include "shell/dialogs/copy_plot_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

PixelSize ScreenSize(const QWidget* widget) {
  // The widget's own screen is used when it has one, and the primary screen otherwise.
  const QScreen* screen = widget != nullptr && widget->screen() != nullptr
                              ? widget->screen()
                              : QGuiApplication::primaryScreen();
  // With no screen at all, an empty PixelSize is returned.
  if (screen == nullptr) return {};
  return {screen->size().width(), screen->size().height()};
}

QSpinBox* SideBox(QWidget* parent, const char* name) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  // Wider than allowed, so that a typed size out of range gets its message.
  box->setRange(0, 99999);
  return box;
}

}  // namespace

CopyPlotDialog::CopyPlotDialog(const CopyPlotFields& fields, platform::Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName("CopyPlotDialog");
  setWindowTitle(ToQt(kCopyPlotTitle));
  auto* layout = new QVBoxLayout(this);

  auto* format = new QGroupBox("Format", this);
  auto* formatRow = new QHBoxLayout(format);
  vector_ = new QRadioButton("Metafile", format);
  bitmap_ = new QRadioButton("Bitmap", format);
  vector_->setToolTip("A vector picture (SVG) that scales without loss");
  formatRow->addWidget(vector_);
  formatRow->addWidget(bitmap_);
  (fields.asBitmap ? bitmap_ : vector_)->setChecked(true);
  layout->addWidget(format);

  auto* size = new QGroupBox("Size", this);
  auto* grid = new QGridLayout(size);
  for (const CopySizeChoice& choice : kCopySizes) {
    auto* button = new QRadioButton(ToQt(choice.label), size);
    // The grid row is the count of buttons so far, so the buttons stack in kCopySizes order.
    grid->addWidget(button, static_cast<int>(sizes_.size()), 0);
    // Radio buttons sharing a parent are exclusive, so if several choices matched fields.size, the
    // last one checked would win.
    button->setChecked(choice.size == fields.size);
    // toggled fires for the button going off and for the one coming on; FollowSizeChoice only
    // reads the state, so running it twice does no harm.
    connect(button, &QRadioButton::toggled, this, &CopyPlotDialog::FollowSizeChoice);
    sizes_.push_back(button);
  }
  width_ = SideBox(size, "CopyWidth");
  height_ = SideBox(size, "CopyHeight");
  width_->setValue(fields.width);
  height_->setValue(fields.height);
  auto* specify = new QHBoxLayout;
  specify->addWidget(width_);
  specify->addWidget(new QLabel("x", size));
  specify->addWidget(height_);
  // The width and height boxes sit beside the last size button, which is the one that enables
  // them.
  grid->addLayout(specify, static_cast<int>(sizes_.size()) - 1, 1);
  layout->addWidget(size);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    if (showHelp_) showHelp_();
  });
  layout->addWidget(buttons);
  // The boxes get their first enabled state from the initial choice.
  FollowSizeChoice();
}

void CopyPlotDialog::FollowSizeChoice() {
  // The last kCopySizes choice is the one that takes a typed width and height.
  const bool specify = sizes_.back()->isChecked();
  width_->setEnabled(specify);
  height_->setEnabled(specify);
}

CopyPlotFields CopyPlotDialog::Fields() const {
  CopyPlotFields fields;
  fields.asBitmap = bitmap_->isChecked();
  for (std::size_t i = 0; i < sizes_.size(); ++i) {
    // If no size button is checked, fields.size keeps the default of CopyPlotFields.
    if (sizes_[i]->isChecked()) fields.size = kCopySizes[i].size;
  }
  // Width and height are read even while the boxes are disabled.
  fields.width = width_->value();
  fields.height = height_->value();
  return fields;
}

void CopyPlotDialog::accept() {
  // When no size can be worked out, the dialog stays open with the width box selected for
  // retyping.
  if (!CopyPictureSize(Fields(), ScreenSize(this))) {
    prompter_.Inform(kCopySizeMessage);
    width_->setFocus();
    width_->selectAll();
    return;
  }
  QDialog::accept();
}

std::optional<CopyPlotRequest> AskCopyPlot(QWidget* parent, PlotCopySettings& kept,
                                           platform::SettingsStore& store,
                                           platform::Prompter& prompter,
                                           std::function<void()> showHelp) {
  CopyPlotDialog dialog(CopyFieldsFromSettings(kept), prompter, parent);
  dialog.SetHelp(std::move(showHelp));
  // On Cancel, neither kept nor store is changed.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const CopyPlotFields fields = dialog.Fields();
  // This size comes from the parent's screen, while accept checked against the dialog's screen.
  const PixelSize screen = ScreenSize(parent);
  StoreCopyChoices(fields, screen, store, kept);
  // If CopyPictureSize yields nothing here, the request carries a default PixelSize.
  return CopyPlotRequest{fields.asBitmap, CopyPictureSize(fields, screen).value_or(PixelSize{})};
}

}  // namespace orvella::shell
