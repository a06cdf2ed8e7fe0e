/*
 * Keeps a QTreeWidget of fixed category nodes and item nodes in step with CMyDocument. The node
 * ids handed to the document are the QTreeWidgetItem pointers themselves, so an id is valid only
 * while its item exists. Data roles on each node record its kind, the kind of children a category
 * holds, whether it is an item, and its last accepted label. Changes made from code block signals,
 * so itemChanged reaches OnItemChanged only for user edits, which it passes to the document as
 * renames and reverts when refused. Moves of the current item are reported to the document as
 * selections.
 */
#include "shell/widgets/project_explorer.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include "project/my_document.h"
#include "shell/model/explorer_rules.h"
#include "shell/widgets/icon_library.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// Fixed nodes carry the kind they denote; item nodes the kind of their item.
constexpr int kKindRole = Qt::UserRole;
// Set on fixed nodes; Category() finds the top-level node whose value matches.
constexpr int kChildKindRole = Qt::UserRole + 1;
// False on fixed nodes and true on item nodes; it gates label editing, renames and the popup's
// kind.
constexpr int kIsItemRole = Qt::UserRole + 2;
// The label before an edit, to return to when the document refuses the new one.
constexpr int kLabelRole = Qt::UserRole + 3;

// A role with no data reads as 0 through toInt.
ItemKind KindOf(const QTreeWidgetItem* item, int role) {
  return static_cast<ItemKind>(item->data(0, role).toInt());
}

}  // namespace

ProjectExplorer::ProjectExplorer(CMyDocument& document, QWidget* parent)
    : QTreeWidget(parent), document_(document) {
  setObjectName("ProjectExplorer");
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  BuildFixedNodes();
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A null current item is not passed to the document, yet SelectionMoved still fires.
    if (item != nullptr) document_.SelectNode(IdOf(item));
    emit SelectionMoved();
  });
  connect(this, &QTreeWidget::itemChanged, this, &ProjectExplorer::OnItemChanged);
}

void ProjectExplorer::BuildFixedNodes() {
  QTreeWidgetItem* group = nullptr;
  for (const FixedNode& node : FixedNodes()) {
    // An entry with a group goes under the most recent top-level entry, so FixedNodes() has to
    // list a top-level node before its children.
    QTreeWidgetItem* item = node.group.empty() ? new QTreeWidgetItem(this)
                                               : new QTreeWidgetItem(group);
    if (node.group.empty()) group = item;
    item->setText(0, ToQt(node.text));
    item->setIcon(0, TreeImageIcon(node.treeImage));
    item->setData(0, kKindRole, ItemKindCode(node.kind));
    item->setData(0, kChildKindRole, ItemKindCode(node.childKind));
    item->setData(0, kIsItemRole, false);
  }
}

ExplorerNodeId ProjectExplorer::IdOf(const QTreeWidgetItem* item) {
  // The item's address is the id; FromId turns it back.
  return reinterpret_cast<ExplorerNodeId>(item);
}

QTreeWidgetItem* ProjectExplorer::FromId(ExplorerNodeId node) {
  return reinterpret_cast<QTreeWidgetItem*>(node);
}

QTreeWidgetItem* ProjectExplorer::Category(ItemKind childKind) const {
  // None never names a category.
  if (childKind == ItemKind::None) return nullptr;
  // Only top-level nodes are searched.
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    if (KindOf(item, kChildKindRole) == childKind) return item;
  }
  return nullptr;
}

std::string ProjectExplorer::NodeText(ExplorerNodeId node) const {
  return node == kNoNode ? std::string() : FromId(node)->text(0).toStdString();
}

ItemKind ProjectExplorer::NodeKind(ExplorerNodeId node) const {
  return node == kNoNode ? ItemKind::None : KindOf(FromId(node), kKindRole);
}

ExplorerNodeId ProjectExplorer::FindItemNode(ItemKind kind, std::string_view label) const {
  QTreeWidgetItem* category = Category(kind);
  if (category == nullptr) return kNoNode;
  // Only the wanted label is trimmed, and the match ignores case, e.g. " sales " finds "Sales".
  const QString wanted = ToQt(label).trimmed();
  for (int i = 0; i < category->childCount(); ++i) {
    if (category->child(i)->text(0).compare(wanted, Qt::CaseInsensitive) == 0) {
      return IdOf(category->child(i));
    }
  }
  return kNoNode;
}

ExplorerNodeId ProjectExplorer::AddItemNode(ItemKind kind, std::string_view label) {
  QTreeWidgetItem* category = Category(kind);
  if (category == nullptr) return kNoNode;
  // Blocked so that setting the text and data does not reach OnItemChanged as an edit.
  const QSignalBlocker quiet(this);
  auto* item = new QTreeWidgetItem(category);
  item->setText(0, ToQt(label));
  item->setIcon(0, TreeImageIcon(KindInfo(kind).treeImage));
  item->setData(0, kKindRole, ItemKindCode(kind));
  item->setData(0, kIsItemRole, true);
  // The first accepted label, which a later edit is compared with.
  item->setData(0, kLabelRole, item->text(0));
  if (CanEditLabel(kind)) item->setFlags(item->flags() | Qt::ItemIsEditable);
  // Expanded so that the new node is visible.
  category->setExpanded(true);
  return IdOf(item);
}

void ProjectExplorer::SetNodeText(ExplorerNodeId node, std::string_view label) {
  if (node == kNoNode) return;
  const QSignalBlocker quiet(this);
  FromId(node)->setText(0, ToQt(label));
  // Keeps the accepted label in step, so a later edit is compared with this text.
  FromId(node)->setData(0, kLabelRole, ToQt(label));
}

void ProjectExplorer::DeleteNode(ExplorerNodeId node) {
  if (node == kNoNode) return;
  // Removes the node from the tree; the id must not be used afterwards.
  delete FromId(node);
}

void ProjectExplorer::SelectNode(ExplorerNodeId node) {
  if (node != kNoNode) setCurrentItem(FromId(node));
}

void ProjectExplorer::EditLabel(ExplorerNodeId node) {
  if (node == kNoNode) return;
  scrollToItem(FromId(node));
  editItem(FromId(node));
}

void ProjectExplorer::EditSelectedLabel() {
  if (QTreeWidgetItem* item = currentItem()) EditLabel(IdOf(item));
}

// Label editing starts only for the kinds whose items can be renamed.
bool ProjectExplorer::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const QTreeWidgetItem* item = itemFromIndex(index);
  // Refuses fixed nodes and kinds that cannot be renamed, whatever the trigger, including a call
  // from EditLabel.
  if (item == nullptr || !item->data(0, kIsItemRole).toBool() ||
      !CanEditLabel(KindOf(item, kKindRole))) {
    return false;
  }
  return QTreeWidget::edit(index, trigger, event);
}

void ProjectExplorer::OnItemChanged(QTreeWidgetItem* item) {
  if (!item->data(0, kIsItemRole).toBool()) return;
  const QString oldLabel = item->data(0, kLabelRole).toString();
  const QString newLabel = item->text(0).trimmed();
  if (newLabel == oldLabel) return;
  const ItemKind kind = KindOf(item, kKindRole);
  // The document renames its selected item, so a rename is tried only while the edited node is
  // current. An empty label, a node that is no longer current, or a refusal puts the old text
  // back; e.g. clearing "Sales" shows "Sales" again.
  const bool renamed = !newLabel.isEmpty() && currentItem() == item &&
                       document_.RenameSelectedItem(newLabel.toStdString());
  {
    // Blocked so that writing the text back does not call this method again.
    const QSignalBlocker quiet(this);
    item->setText(0, renamed ? newLabel : oldLabel);
    if (renamed) item->setData(0, kLabelRole, newLabel);
  }
  if (renamed) {
    emit Renamed(QString::fromStdString(FormatCaption(kind, newLabel.toStdString())),
                 KindInfo(kind).treeImage);
  }
}

void ProjectExplorer::keyPressEvent(QKeyEvent* event) {
  // Only Delete with no modifiers asks for removal; any other key goes to the tree.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    emit RemoveRequested();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void ProjectExplorer::contextMenuEvent(QContextMenuEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  if (item == nullptr) return;
  // Makes the clicked node current first, which also selects it in the document, so the popup's
  // commands act on it.
  setCurrentItem(item);
  const bool isItem = item->data(0, kIsItemRole).toBool();
  // Fixed nodes pass None as their kind.
  const ItemKind kind = isItem ? KindOf(item, kKindRole) : ItemKind::None;
  const QString title = ToQt(PopupTitleFor(kind, item->text(0).toStdString()));
  emit PopupRequested(title, event->globalPos());
}

void ProjectExplorer::AddItemsOf(ItemKind kind) {
  // Walks the indices until the document gives an empty name. For 2-D graphs an empty name below
  // GraphCount is still added; e.g. with 3 graphs named "a", "" and "b", all three get nodes.
  for (int i = 0;; ++i) {
    const std::string name = document_.ItemName(kind, i);
    if (name.empty()) {
      // A 2-D graph may have an empty label; the count tells when the list ends.
      const int count = kind == ItemKind::Graph2D ? document_.FunctionPlot().GraphCount() : i;
      if (i >= count) return;
    }
    AddItemNode(kind, name);
  }
}

void ProjectExplorer::Rebuild() {
  const QSignalBlocker quiet(this);
  // Each of these kinds must have a category, since Category's result is used without a null
  // check.
  for (ItemKind kind : {ItemKind::DataTable, ItemKind::DataGraph, ItemKind::List,
                        ItemKind::Matrix, ItemKind::Graph2D, ItemKind::Graph3D}) {
    qDeleteAll(Category(kind)->takeChildren());
    AddItemsOf(kind);
  }
  // Solver models are listed only on the first rebuild; their nodes are kept by later ones.
  if (!solverModelsListed_) {
    solverModelsListed_ = true;
    AddItemsOf(ItemKind::SolverModel);
  }
  // No node is current afterwards, and with signals blocked the document is not told.
  setCurrentItem(nullptr);
}

}  // namespace orvella::shell
