/*
 * Runs the regression model dialog. A QTreeWidget mirrors the ModelBrowser's built-in and user
 * libraries as root, category and model nodes, and every selection, rename, addition or removal
 * goes through the browser first, after which the tree is patched to match. Tree items carry no
 * data: NodeOf and ItemOf convert between a position and a BrowserNode, so the tree's order must
 * follow the libraries'. Edits in the equation and description boxes are committed before the
 * selection moves, the dialog closes or a model is chosen, and a refused commit keeps the user
 * where they are. The quiet_ flag silences tree signals while the code itself changes items.
 */
#include "shell/dialogs/analysis/regression_model_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/nonlinear_fit.h"
#include "platform/prompter.h"
#include "shell/dialogs/analysis/description_edit.h"
#include "shell/dialogs/analysis/preview_plot_view.h"

namespace orvella::shell {
namespace {

// Root index 0 is the built-in library and root index 1 is the user library.
constexpr int kSides = 2;

// Any index other than 1, including -1, maps to the built-in side.
LibrarySide SideOfRoot(int index) {
  return index == 1 ? LibrarySide::kUser : LibrarySide::kBuiltIn;
}
int RootOfSide(LibrarySide side) { return side == LibrarySide::kUser ? 1 : 0; }

}  // namespace

RegressionModelDialog::RegressionModelDialog(Libraries libraries, CCalcEngine& engine,
                                             NonlinearFit& fit,
                                             std::function<void(NonlinearFit&)> editInitialValues,
                                             DialogServices services, QWidget* parent)
    : QDialog(parent),
      browser_(libraries.builtIn, libraries.user),
      favourites_(libraries.favourites),
      fit_(fit),
      editInitialValues_(std::move(editInitialValues)),
      services_(std::move(services)),
      engine_(engine) {
  setWindowTitle("Select a Regression Model");
  setObjectName("RegressionModelDialog");
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  groups->addWidget(BuildTreeGroup(), 1);
  groups->addWidget(BuildPropertiesGroup(), 1);
  layout->addLayout(groups, 1);
  layout->addWidget(BuildButtons());
  // FillTree blocks the tree's signals, so the first selection is shown by calling
  // OnCurrentChanged directly.
  FillTree();
  // The tree has the focus and its first node, the root "Pre-defined", is selected.
  tree_->setFocus();
  OnCurrentChanged(tree_->topLevelItem(0), nullptr);
  resize(720, 460);
}

QWidget* RegressionModelDialog::BuildTreeGroup() {
  auto* group = new QGroupBox("List of Regression Models", this);
  auto* layout = new QVBoxLayout(group);
  tree_ = new QTreeWidget(group);
  tree_->setObjectName("ModelTree");
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  // A label can be edited only with the edit key or by clicking an already selected item, and only
  // on items that AddNode marked editable.
  tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(tree_, 1);
  auto* buttons = new QGridLayout;
  add_ = new QPushButton("Add...", group);
  remove_ = new QPushButton("Remove...", group);
  rename_ = new QPushButton("Rename", group);
  newCategory_ = new QPushButton("New Category...", group);
  buttons->addWidget(add_, 0, 0);
  buttons->addWidget(remove_, 0, 1);
  buttons->addWidget(rename_, 1, 0);
  buttons->addWidget(newCategory_, 1, 1);
  layout->addLayout(buttons);
  // The library buttons are not auto-default, so Enter still presses Select Model, the default
  // button.
  for (QPushButton* button : {add_, remove_, rename_, newCategory_}) button->setAutoDefault(false);
  connect(tree_, &QTreeWidget::currentItemChanged, this, &RegressionModelDialog::OnCurrentChanged);
  // itemChanged also fires for the code's own setText and setFlags calls; OnLabelEdited ignores
  // those through quiet_.
  connect(tree_, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* item) { OnLabelEdited(item); });
  connect(tree_, &QWidget::customContextMenuRequested, this,
          &RegressionModelDialog::ShowContextMenu);
  connect(add_, &QPushButton::clicked, this, &RegressionModelDialog::AddModel);
  connect(remove_, &QPushButton::clicked, this, &RegressionModelDialog::Remove);
  connect(rename_, &QPushButton::clicked, this, &RegressionModelDialog::Rename);
  connect(newCategory_, &QPushButton::clicked, this, &RegressionModelDialog::NewCategory);
  return group;
}

QWidget* RegressionModelDialog::BuildPropertiesGroup() {
  auto* group = new QGroupBox("Model Properties", this);
  auto* layout = new QVBoxLayout(group);
  equation_ = new QLineEdit(group);
  equation_->setObjectName("EquationBox");
  description_ = new DescriptionEdit(group);
  description_->setObjectName("DescriptionBox");
  description_->setTabChangesFocus(true);
  previewCaption_ = new QLabel(group);
  preview_ = new PreviewPlotView(engine_, group);
  layout->addWidget(new QLabel("Equation:", group));
  layout->addWidget(equation_);
  layout->addWidget(new QLabel("Description:", group));
  layout->addWidget(description_, 1);
  layout->addWidget(previewCaption_);
  layout->addWidget(preview_, 2);
  previewCaption_->setText(ToQt(kPreviewLabel));
  return group;
}

QWidget* RegressionModelDialog::BuildButtons() {
  auto* holder = new QWidget(this);
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  select_ = new QPushButton("Select Model", holder);
  select_->setDefault(true);
  initialValues_ = new QPushButton("Initial Values...", holder);
  initialValues_->setAutoDefault(false);
  auto* help = new QPushButton("Help", holder);
  help->setAutoDefault(false);
  layout->addStretch();
  layout->addWidget(select_);
  layout->addWidget(initialValues_);
  layout->addWidget(help);
  connect(select_, &QPushButton::clicked, this, &RegressionModelDialog::SelectModel);
  connect(initialValues_, &QPushButton::clicked, this, &RegressionModelDialog::OpenInitialValues);
  connect(help, &QPushButton::clicked, this,
          [this] { services_.showHelp("NonlinearRegression.htm"); });
  return holder;
}

// Finds a button by its exact shown text, ampersands included; the first match in findChildren
// order is returned, or null when there is none.
QPushButton* RegressionModelDialog::Button(std::string_view text) const {
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (button->text() == ToQt(text)) return button;
  }
  return nullptr;
}

// --- the tree ---

void RegressionModelDialog::FillTree() {
  // A node uses -1 for "none": a root is {side, -1, -1}, a category is {side, c, -1} and a model
  // is {side, c, m}.
  const QSignalBlocker block(tree_);
  for (int root = 0; root < kSides; ++root) {
    const LibrarySide side = SideOfRoot(root);
    QTreeWidgetItem* rootItem = AddNode(nullptr, {side, -1, -1});
    const auto& categories = browser_.Library(side).Categories();
    for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
      QTreeWidgetItem* categoryItem = AddNode(rootItem, {side, c, -1});
      for (int m = 0; m < static_cast<int>(categories[c].models.size()); ++m) {
        AddNode(categoryItem, {side, c, m});
      }
    }
    // Only the two roots are expanded; categories start collapsed.
    rootItem->setExpanded(true);
  }
}

QTreeWidgetItem* RegressionModelDialog::AddNode(QTreeWidgetItem* parent, const BrowserNode& node) {
  // While quiet_ is set, itemChanged from setText or setFlags and currentItemChanged from the
  // insertion both return early in their handlers.
  quiet_ = true;
  // A null parent makes a top-level item, appended after the existing ones.
  auto* item = parent == nullptr ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parent);
  item->setText(0, ToQt(browser_.Label(node)));
  if (ModelBrowser::CanEditLabel(node)) item->setFlags(item->flags() | Qt::ItemIsEditable);
  quiet_ = false;
  return item;
}

// The tree mirrors both libraries in order, so a node's position is its index.
BrowserNode RegressionModelDialog::NodeOf(QTreeWidgetItem* item) const {
  // The walk goes from the item up to its root and puts each index in front, so path reads root,
  // category, model; the third model of the first user category gives {1, 0, 2}, that is {kUser,
  // 0, 2}.
  std::vector<int> path;
  for (QTreeWidgetItem* at = item; at != nullptr; at = at->parent()) {
    QTreeWidgetItem* parent = at->parent();
    path.insert(path.begin(), parent != nullptr ? parent->indexOfChild(at)
                                                : tree_->indexOfTopLevelItem(at));
  }
  BrowserNode node;
  // A null item gives a default-constructed BrowserNode.
  if (path.empty()) return node;
  node.side = SideOfRoot(path[0]);
  if (path.size() > 1) node.category = path[1];
  if (path.size() > 2) node.model = path[2];
  return node;
}

QTreeWidgetItem* RegressionModelDialog::ItemOf(const BrowserNode& node) const {
  // The descent stops at a level whose index is -1; child() returns null for an index out of
  // range, and the later step then keeps that null.
  QTreeWidgetItem* item = tree_->topLevelItem(RootOfSide(node.side));
  if (item != nullptr && node.category >= 0) item = item->child(node.category);
  if (item != nullptr && node.model >= 0) item = item->child(node.model);
  return item;
}

// --- selection ---

bool RegressionModelDialog::CommitBoxes() {
  // Commit returns an empty message when it accepts the boxes, and otherwise the text to show the
  // user.
  const std::string message = browser_.Commit(equation_->text().toStdString(),
                                              description_->toPlainText().toStdString());
  if (message.empty()) return true;
  services_.prompter.Inform(message);
  // The focus goes to the equation box so the refused entry can be corrected.
  equation_->setFocus();
  return false;
}

void RegressionModelDialog::OnCurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  if (quiet_ || current == nullptr) return;
  if (browser_.NeedsCommit() && !CommitBoxes()) {
    // The previous item is put back with signals blocked, so this handler is not entered again and
    // does not try a second commit.
    const QSignalBlocker block(tree_);
    tree_->setCurrentItem(previous);
    return;
  }
  // The browser moves to the node and returns the controls' new state.
  ShowControls(browser_.Select(NodeOf(current)));
}

void RegressionModelDialog::ShowControls(const BrowserControls& controls) {
  equation_->setText(ToQt(controls.equation));
  description_->setPlainText(ToQt(controls.description));
  equation_->setEnabled(controls.boxesEnabled);
  description_->setEnabled(controls.boxesEnabled);
  select_->setEnabled(controls.canChoose);
  initialValues_->setEnabled(controls.canChoose);
  // New Category is not included here, because it always adds to the user root whatever is
  // selected.
  for (QPushButton* button : {add_, rename_, remove_}) button->setEnabled(controls.canEdit);
  // preview holds two levels: with no outer value the preview stays as it is; an outer value
  // holding nothing shows the no-preview caption and hides the plot; a curve is drawn.
  if (!controls.preview) return;
  if (const auto& curve = *controls.preview) {
    previewCaption_->setText(ToQt(kPreviewLabel));
    preview_->Show(*curve);
    preview_->show();
  } else {
    previewCaption_->setText(ToQt(kNoPreviewLabel));
    preview_->hide();
  }
}

// --- labels ---

void RegressionModelDialog::StartLabelEdit(QTreeWidgetItem* item) {
  // Roots and other nodes whose labels cannot be edited are ignored.
  if (item == nullptr || !ModelBrowser::CanEditLabel(NodeOf(item))) return;
  tree_->setCurrentItem(item);
  // The item may sit in a category opened a moment ago: the tree lays it out first.
  tree_->scrollToItem(item);
  tree_->editItem(item);
}

void RegressionModelDialog::OnLabelEdited(QTreeWidgetItem* item) {
  if (quiet_) return;
  const BrowserNode node = NodeOf(item);
  const QString typed = item->text(0);
  // The browser decides what label is stored; the item is then rewritten from browser_.Label, so a
  // refused or adjusted name is replaced by what the library holds.
  const RenameOutcome outcome = browser_.Rename(node, typed.toStdString());
  // quiet_ keeps this setText from coming back into this handler as another edit.
  quiet_ = true;
  item->setText(0, ToQt(browser_.Label(node)));
  quiet_ = false;
  if (outcome.clash.empty()) return;
  // The timer captures the node rather than the item pointer and looks the item up only when it
  // fires, so an item that has gone by then gives null, which StartLabelEdit ignores.
  services_.prompter.Inform(outcome.clash);
  // Once the editor has closed, the label is edited again.
  QTimer::singleShot(0, this, [this, node] { StartLabelEdit(ItemOf(node)); });
}

// --- buttons ---

void RegressionModelDialog::SelectModel() {
  // An unsound edit of the model left open blocks the choice.
  if (browser_.NeedsCommit() && !CommitBoxes()) return;
  // When Choose returns null, the dialog stays open; otherwise a copy of the model is kept for
  // Chosen() and the dialog closes with OK.
  if (const EquationModel* model = browser_.Choose(fit_)) {
    chosen_ = *model;
    accept();
  }
}

void RegressionModelDialog::OpenInitialValues() {
  // Without a selected model there is nothing to prepare.
  if (browser_.SelectedModel() == nullptr) return;
  // An equation that is not sound leaves the fit with the parameters it had.
  browser_.PrepareInitialValues(fit_);
  editInitialValues_(fit_);
}

void RegressionModelDialog::NewCategory() {
  // The new category's item is appended as the last child of the user root, which keeps NodeOf
  // right only if the browser also adds the category last.
  const BrowserNode node = browser_.NewCategory();
  AddNode(tree_->topLevelItem(RootOfSide(LibrarySide::kUser)), node);
  StartLabelEdit(ItemOf(node));
}

void RegressionModelDialog::AddModel() {
  const std::optional<BrowserNode> node = browser_.AddModel();
  // No node means the browser added nothing.
  if (!node) return;
  QTreeWidgetItem* category = ItemOf({node->side, node->category, -1});
  AddNode(category, *node);
  // The category is expanded so the new model's item can be laid out and edited at once.
  category->setExpanded(true);
  StartLabelEdit(ItemOf(*node));
}

void RegressionModelDialog::Rename() { StartLabelEdit(tree_->currentItem()); }

void RegressionModelDialog::Remove() {
  const std::optional<RemoveQuestion> question = browser_.RemoveQuestionText();
  // No question means nothing that can be removed is selected.
  if (!question) return;
  // Declining the confirmation leaves the library and the tree untouched.
  if (!services_.prompter.Confirm(question->title, question->text, {}).yes) return;
  // The node is taken before the removal, while its position still matches its tree item.
  const BrowserNode removed = browser_.Selection();
  browser_.RemoveSelected();
  // The browser stands on the root while the item goes, so that the tree's new selection
  // commits nothing.
  browser_.Select({LibrarySide::kUser, -1, -1});
  // Deleting the item takes it out of the tree, so the positions of the items after it match the
  // library again.
  delete ItemOf(removed);
  // Whatever item the tree now has as current is selected in the browser and its controls are
  // shown.
  if (QTreeWidgetItem* current = tree_->currentItem()) {
    ShowControls(browser_.Select(NodeOf(current)));
  }
}

void RegressionModelDialog::AddToFavorites() {
  // Only a model, not a root or category, can become a favourite.
  if (const EquationModel* model = browser_.SelectedModel()) AddFavourite(favourites_, *model);
}

void RegressionModelDialog::ShowContextMenu(const QPoint& at) {
  QTreeWidgetItem* item = tree_->itemAt(at);
  // The menu appears only over nodes whose label can be edited.
  if (item == nullptr || !ModelBrowser::CanEditLabel(NodeOf(item))) return;
  tree_->setCurrentItem(item);
  if (tree_->currentItem() != item) return;  // the model left could not be committed
  QMenu menu(this);
  menu.addAction("Add Equation", this, &RegressionModelDialog::AddModel);
  menu.addSeparator();
  menu.addAction("New Category...", this, &RegressionModelDialog::NewCategory);
  menu.addSeparator();
  menu.addAction("Rename", this, &RegressionModelDialog::Rename);
  menu.addSeparator();
  menu.addAction("Remove...", this, &RegressionModelDialog::Remove);
  // "Add to Favorites" is enabled only while a model is selected.
  menu.addAction("Add to Favorites", this, &RegressionModelDialog::AddToFavorites)
      ->setEnabled(browser_.SelectedModel() != nullptr);
  // The click position is in viewport coordinates, so it is mapped from the viewport to the
  // screen.
  menu.exec(tree_->viewport()->mapToGlobal(at));
}

void RegressionModelDialog::closeEvent(QCloseEvent* event) {
  // Esc goes through reject rather than closeEvent, so only the close box is held back by a
  // refused commit.
  if (browser_.NeedsCommit() && !CommitBoxes()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace orvella::shell
