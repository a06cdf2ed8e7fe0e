/*
 * Hosts the worksheet's own settings page, seeded from the open view or, when there is no view,
 * from the store. Apply hands the result to the view, or else writes it to the store and saves.
 */
#include "shell/options/workspace_options_page.h"

#include <QVBoxLayout>

#include "platform/settings_store.h"
#include "shell/views/worksheet/workspace_page.h"
#include "shell/views/worksheet/worksheet_view.h"

namespace orvella::shell {

// view may be null; the page is then filled from the stored settings.
WorkspaceOptionsPage::WorkspaceOptionsPage(CRichWorkspace* view, platform::SettingsStore& store,
                                           QWidget* parent)
    : OptionsPage(parent),
      view_(view),
      store_(store),
      page_(new CWorkspacePage(view != nullptr ? view->Settings() : ReadWorkspaceSettings(store),
                               this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);
}

void WorkspaceOptionsPage::Apply() {
  if (view_ != nullptr) {
    // With a view, the view takes the settings and this method writes nothing itself.
    view_->ApplySettings(page_->Result());
    return;
  }
  WriteWorkspaceSettings(store_, page_->Result());
  store_.Save();
}

}  // namespace orvella::shell
