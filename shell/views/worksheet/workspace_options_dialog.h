// The worksheet's options on their own, for the "Options..." command while no options
// sheet hosts the page: the page with OK and Cancel; OK applies it to the view.
#pragma once

#include <QDialog>

namespace orvella {

class CRichWorkspace;
class CWorkspacePage;

class WorkspaceOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit WorkspaceOptionsDialog(CRichWorkspace& view);

  CWorkspacePage& Page() { return *page_; }
  void accept() override;

 private:
  CRichWorkspace& view_;
  CWorkspacePage* page_;
};

}  // namespace orvella
