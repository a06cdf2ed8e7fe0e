/*
 * A modal Options dialog, parented to the worksheet view, that holds the worksheet page above OK
 * and Cancel buttons.
 */
#include "shell/views/worksheet/workspace_options_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "shell/views/worksheet/workspace_page.h"
#include "shell/views/worksheet/worksheet_view.h"

namespace orvella {

WorkspaceOptionsDialog::WorkspaceOptionsDialog(CRichWorkspace& view)
    : QDialog(&view), view_(view), page_(new CWorkspacePage(view.Settings(), this)) {
  setWindowTitle(QStringLiteral("Options"));
  setObjectName(QStringLiteral("workspaceOptions"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &WorkspaceOptionsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &WorkspaceOptionsDialog::reject);
}

void WorkspaceOptionsDialog::accept() {
  // Only OK reaches the view: the page's result goes to ApplySettings, which applies and writes
  // it, before the dialog closes, and Cancel changes nothing.
  view_.ApplySettings(page_->Result());
  QDialog::accept();
}

}  // namespace orvella
