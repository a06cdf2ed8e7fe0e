// The sheet's "Workspace" page: the worksheet's own page, applied on OK to the open
// worksheet view (background, font, colours and tips), which writes every "Workspace" key.
#pragma once

#include "shell/options/options_page.h"

namespace orvella {
class CRichWorkspace;
class CWorkspacePage;
namespace platform {
class SettingsStore;
}
}  // namespace orvella

namespace orvella::shell {

class WorkspaceOptionsPage final : public OptionsPage {
  Q_OBJECT

 public:
  // Without a view the settings are only written, for the view made next.
  WorkspaceOptionsPage(CRichWorkspace* view, platform::SettingsStore& store, QWidget* parent);
  void Apply() override;

 private:
  CRichWorkspace* view_;
  platform::SettingsStore& store_;
  CWorkspacePage* page_;
};

}  // namespace orvella::shell
