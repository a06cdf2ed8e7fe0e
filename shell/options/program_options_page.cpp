/*
 * Builds the program options page: two groups of confirmation check boxes, one for deleting and
 * one for overwriting, with one box per kConfirmBoxes row. It also has a view options panel that
 * pairs a list of item kinds with one check box per kViewBoxes entry. The model starts from the
 * document settings' confirm and view-layout values, and every box writes to it as soon as it is
 * toggled. Apply hands the model to the document settings and the settings store.
 */
#include "shell/options/program_options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "project/document_settings.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
ProgramOptionsPage::ProgramOptionsPage(DocumentSettings& settings, platform::SettingsStore& store,
                                       platform::Prompter& prompter, QWidget* parent)
    : OptionsPage(parent),
      settings_(settings),
      store_(store),
      prompter_(prompter),
      model_(settings.confirmDelete, settings.confirmOverwrite, settings.viewLayouts) {
  setObjectName("ProgramOptionsPage");
  auto* layout = new QHBoxLayout(this);
  auto* confirms = new QVBoxLayout;
  confirms->addWidget(BuildConfirmGroup("Confirm when deleting", true));
  confirms->addWidget(BuildConfirmGroup("Confirm when overwriting", false));
  confirms->addStretch();
  layout->addLayout(confirms);
  layout->addWidget(BuildViewGroup(), 1);
  // Selecting the first kind fires currentRowChanged, which fills the view boxes; this must come
  // after BuildViewGroup, where that signal is connected.
  kinds_->setCurrentRow(0);
}

QWidget* ProgramOptionsPage::BuildConfirmGroup(const QString& title, bool deleting) {
  auto* box = new QGroupBox(title, this);
  box->setObjectName(deleting ? "ConfirmDelete" : "ConfirmOverwrite");
  auto* layout = new QVBoxLayout(box);
  for (const ConfirmBox& row : kConfirmBoxes) {
    auto* check = new QCheckBox(ToQt(row.label), box);
    check->setChecked(deleting ? model_.ConfirmsDelete(row.kind) : model_.ConfirmsOverwrite(row.kind));
    // The kind is copied out of the row so the lambda captures it by value.
    const ItemKind kind = row.kind;
    connect(check, &QCheckBox::toggled, this, [this, kind, deleting](bool on) {
      // The deleting flag picks which of the model's two tables the box edits.
      deleting ? model_.SetConfirmDelete(kind, on) : model_.SetConfirmOverwrite(kind, on);
    });
    layout->addWidget(check);
  }
  return box;
}

QWidget* ProgramOptionsPage::BuildViewGroup() {
  auto* box = new QGroupBox("View options", this);
  auto* layout = new QHBoxLayout(box);
  kinds_ = new QListWidget(box);
  kinds_->setObjectName("ViewKinds");
  for (const ViewOptionRow& row : kViewOptionRows) kinds_->addItem(ToQt(row.label));
  layout->addWidget(kinds_, 1);
  auto* checks = new QVBoxLayout;
  for (std::size_t i = 0; i < kViewBoxes.size(); ++i) {
    const ViewId view = kViewBoxes[i].view;
    viewBoxes_[i] = new QCheckBox(ToQt(kViewBoxes[i].label), box);
    connect(viewBoxes_[i], &QCheckBox::toggled, this, [this, view](bool on) { OnViewBox(view, on); });
    checks->addWidget(viewBoxes_[i]);
  }
  checks->addStretch();
  layout->addLayout(checks);
  connect(kinds_, &QListWidget::currentRowChanged, this, [this] { ShowViews(); });
  return box;
}

// Maps a view to its box by searching kViewBoxes, and returns null when no box shows that view.
QCheckBox* ProgramOptionsPage::ViewBox(ViewId view) const {
  for (std::size_t i = 0; i < kViewBoxes.size(); ++i) {
    if (kViewBoxes[i].view == view) return viewBoxes_[i];
  }
  return nullptr;
}

void ProgramOptionsPage::ShowViews() {
  const int row = kinds_->currentRow();
  // With no kind selected, the boxes are left as they are.
  if (row < 0) return;
  DataViewLayout shown{};
  shown.viewFlags = model_.ViewFlags(row);
  for (std::size_t i = 0; i < kViewBoxes.size(); ++i) {
    // Signals are blocked so that setting a box here does not call OnViewBox and write back into
    // the model.
    const QSignalBlocker quiet(viewBoxes_[i]);
    viewBoxes_[i]->setChecked(ShowsView(shown, kViewBoxes[i].view));
  }
}

// A change applies at once; a refused one is told and the boxes show the flags that stay.
void ProgramOptionsPage::OnViewBox(ViewId view, bool on) {
  const int row = kinds_->currentRow();
  // With no kind selected the toggle is not stored, and ShowViews then returns early, leaving the
  // box as clicked.
  if (row >= 0 && !model_.SetView(row, view, on)) prompter_.Inform(kNoViewSpecified);
  ShowViews();
}

// Nothing reaches the document settings or the store before this call.
void ProgramOptionsPage::Apply() { model_.Apply(settings_, store_); }

}  // namespace orvella::shell
