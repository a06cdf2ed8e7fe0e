// The project explorer: a tree of the project's categories and items. It is the document's
// ExplorerLink; selecting a node tells the document, editing a label asks it to rename.
#pragma once

#include <QTreeWidget>
#include <string>

#include "project/document_links.h"

namespace orvella {
class CMyDocument;
}

namespace orvella::shell {

class ProjectExplorer : public QTreeWidget, public ExplorerLink {
  Q_OBJECT

 public:
  explicit ProjectExplorer(CMyDocument& document, QWidget* parent = nullptr);

  // The items again from the document's collections, in collection order.
  void Rebuild();
  QTreeWidgetItem* Category(ItemKind childKind) const;
  static QTreeWidgetItem* FromId(ExplorerNodeId node);
  static ExplorerNodeId IdOf(const QTreeWidgetItem* item);
  // Starts editing the selected node's label when its kind allows it.
  void EditSelectedLabel();

  // --- ExplorerLink ---
  std::string NodeText(ExplorerNodeId node) const override;
  ItemKind NodeKind(ExplorerNodeId node) const override;
  ExplorerNodeId FindItemNode(ItemKind kind, std::string_view label) const override;
  ExplorerNodeId AddItemNode(ItemKind kind, std::string_view label) override;
  void SetNodeText(ExplorerNodeId node, std::string_view label) override;
  void DeleteNode(ExplorerNodeId node) override;
  void SelectNode(ExplorerNodeId node) override;
  void EditLabel(ExplorerNodeId node) override;

 signals:
  // The Delete key: the Remove command.
  void RemoveRequested();
  // A right-click: the popup of this title at that place.
  void PopupRequested(const QString& title, const QPoint& globalPos);
  void SelectionMoved();
  // The selected item took a new name: the data window's caption follows.
  void Renamed(const QString& caption, int treeImage);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  void BuildFixedNodes();
  void OnItemChanged(QTreeWidgetItem* item);
  void AddItemsOf(ItemKind kind);

  CMyDocument& document_;
  bool settingText_ = false;
  bool solverModelsListed_ = false;
};

}  // namespace orvella::shell
