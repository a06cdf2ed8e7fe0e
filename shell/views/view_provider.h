// The slot where a view plugs into the data window.
//
// A view (the worksheet, the 2-D plot, the 3-D plot, the grid) is a ViewProvider made by a
// ViewFactory. To plug one in, give its row in view_slots.cpp a factory; the main window
// then shows its widget wherever the selected item's layout asks for that view, calls
// Refresh when the document says the view must be redrawn, connects the worksheet's text to
// the document, and prints through its PrintSource. A row without a factory shows its
// placeholder line and the view's commands stay disabled.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "shell/model/view_arrangement.h"

class QPoint;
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

// The Edit menu's Cut, Copy, Paste and Undo on the view that has the focus.
class EditActions {
 public:
  virtual ~EditActions() = default;
  virtual bool CanCut() const = 0;
  virtual bool CanCopy() const = 0;
  virtual bool CanPaste() const = 0;
  virtual bool CanUndo() const { return false; }
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Undo() {}
};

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
  // Null when the Edit menu has nothing to do in the view.
  virtual EditActions* Editing() { return nullptr; }
};

// What a view is given to work with; all outlive the view.
struct ViewContext {
  CMyDocument& document;
  platform::Clipboard& clipboard;
  platform::Prompter& prompter;
  // Shows the command table's popup of that title at a global position; set by the main
  // window once its commands exist, so a view reads it only when it needs a popup.
  std::function<void(std::string_view title, const QPoint& at)> showPopup = {};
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
