#include "shell/views/pages/page_grid_slot.h"

#include "platform/text_editor.h"
#include "project/my_document.h"
#include "shell/views/data_window.h"
#include "shell/views/pages/page_grid_view.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"

namespace orvella::shell {
namespace {

// Through the worksheet view when there is one, so that the text is coloured and tipped as
// typed text is; else through the document's text, character by character.
void TypeIntoWorksheet(const QWidget& grid, CMyDocument& document, std::string_view text) {
  for (const QWidget* widget = &grid; widget != nullptr; widget = widget->parentWidget()) {
    const auto* views = qobject_cast<const DataWindow*>(widget);
    if (views == nullptr) continue;
    if (CRichWorkspace* worksheet = WorksheetView(*views)) {
      worksheet->TypeText(text);
      return;
    }
    break;
  }
  if (platform::TextEditor* editor = document.Worksheet()) {
    for (char character : text) editor->Type(std::string_view(&character, 1));
  }
}

class PageGridProvider final : public ViewProvider {
 public:
  PageGridProvider(ViewContext& context, QWidget* parent) {
    CMyDocument& document = context.document;
    view_ = new PageGridView(
        document, [this, &document](std::string_view text) { TypeIntoWorksheet(*view_, document, text); },
        parent);
  }

  QWidget* Widget() override { return view_; }
  void Refresh() override { view_->Refresh(); }

 private:
  PageGridView* view_;  // owned by the data window through Qt parentage
};

}  // namespace

std::unique_ptr<ViewProvider> MakePageGridView(ViewContext& context, QWidget* parent) {
  return std::make_unique<PageGridProvider>(context, parent);
}

}  // namespace orvella::shell
