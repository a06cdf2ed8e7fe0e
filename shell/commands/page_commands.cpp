// "Delete Item" and "Add To Favorites" of the grid pages, for the focused row of the grid.
#include <QWidget>

#include "shell/commands/command_handlers.h"
#include "shell/views/data_window.h"
#include "shell/views/pages/page_grid_view.h"

namespace orvella::shell::page_commands {
namespace {

// The page grid in the grid's slot, itself or inside the view that holds it.
PageGridView* PageGrid(const CommandHost& host) {
  QWidget* slot = host.views.ViewWidget(ViewId::Grid);
  if (slot == nullptr) return nullptr;
  if (auto* grid = dynamic_cast<PageGridView*>(slot)) return grid;
  return slot->findChild<PageGridView*>();
}

bool Offers(const CommandHost& host, PageMenuAction action) {
  const PageGridView* grid = PageGrid(host);
  return grid != nullptr && grid->Offers(action);
}

void Run(CommandHost& host, PageMenuAction action) {
  if (PageGridView* grid = PageGrid(host)) grid->Run(action);
}

}  // namespace

void DeleteItem(CommandHost& host) { Run(host, PageMenuAction::kDeleteItem); }
bool CanDeleteItem(const CommandHost& host) { return Offers(host, PageMenuAction::kDeleteItem); }
void AddToFavorites(CommandHost& host) { Run(host, PageMenuAction::kAddToFavorites); }
bool CanAddToFavorites(const CommandHost& host) { return Offers(host, PageMenuAction::kAddToFavorites); }

}  // namespace orvella::shell::page_commands
