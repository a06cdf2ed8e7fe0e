// The slot where a view plugs into the data window.
//
// A view (the worksheet, the 2-D plot, the 3-D plot, the grid) is a ViewProvider made by a
// ViewFactory. To plug one in, give its row in view_slots.cpp a factory; the main window
// then shows its widget wherever the selected item's layout asks for that view, calls
// Refresh when the document says the view must be redrawn, connects the worksheet's text to
// the document, and prints through its PrintSource. A row without a factory shows its
// placeholder line and the view's commands stay disabled.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "shell/model/view_arrangement.h"

class QWidget;

namespace orvella {
class CMyDocument;
namespace platform {
class Clipboard;
class Prompter;
class TextEditor;
}  // namespace platform
}  // namespace orvella

namespace orvella::shell {

class PrintSource;

class ViewProvider {
 public:
  virtual ~ViewProvider() = default;
  // The widget; the data window owns it from then on (Qt parentage).
  virtual QWidget* Widget() = 0;
  // The document changed what the view shows.
  virtual void Refresh() {}
  // The worksheet's text, which holds the project's modified flag; null for other views.
  virtual platform::TextEditor* Text() { return nullptr; }
  // Null when the view does not print.
  virtual PrintSource* Printing() { return nullptr; }
};

// What a view is given to work with; all outlive the view.
struct ViewContext {
  CMyDocument& document;
  platform::Clipboard& clipboard;
  platform::Prompter& prompter;
};

using ViewFactory = std::unique_ptr<ViewProvider> (*)(ViewContext& context, QWidget* parent);

struct ViewSlot {
  ViewId view;
  std::string_view placeholder;  // what the pane says while the view is missing
  ViewFactory factory;           // null while the view is missing
};

// One row per view, in ViewId order.
std::span<const ViewSlot> ViewSlots();

}  // namespace orvella::shell
