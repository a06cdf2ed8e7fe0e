// The data window: the caption bar above the four views, arranged as the selected item's
// layout says. It is what the document knows as its frame (FrameLink).
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "platform/fake/memory_text_editor.h"
#include "project/document_links.h"
#include "shell/model/view_arrangement.h"
#include "shell/views/view_provider.h"

class QSplitter;

namespace orvella::shell {

class CaptionBar;

class DataWindow : public QWidget, public FrameLink {
  Q_OBJECT

 public:
  DataWindow(ViewContext& context, QWidget* parent = nullptr);
  ~DataWindow() override;

  CaptionBar& Caption() { return *caption_; }

  // --- FrameLink ---
  void ApplyLayout(ItemKind kind, const DataViewLayout& layout) override;
  void SetDataWindowTitle(std::string_view caption, std::int32_t treeImage) override;
  void RefreshGridView() override;
  void Redraw2DPlotView() override;
  void Redraw3DPlotView() override;

  // The current layout with other view bits; pane sizes are not recorded until the next
  // selection change.
  void ShowSingleView(std::int32_t bits);
  // The current layout again, as after a toggle of the selected kind's views.
  void Reapply(const DataViewLayout& layout);
  const DataViewLayout& CurrentLayout() const { return current_; }
  bool IsShown(ViewId view) const;

  QWidget* ViewWidget(ViewId view) const;
  // The view's provider; null while the view is missing.
  ViewProvider* Provider(ViewId view) const;
  // The provider of the view that holds the keyboard focus; null when none does.
  ViewProvider* FocusedProvider() const;
  // The worksheet's text: the worksheet view's, or one kept here while it is missing, so
  // the project's modified flag always has a home.
  platform::TextEditor& WorksheetText();

  // The visible views in the order F6 moves through them.
  std::vector<QWidget*> VisiblePanes() const;

 private:
  void Arrange(const ViewArrangement& arrangement);
  void ParkViews();
  void WatchSplitter(QSplitter* splitter);
  void RecordPaneSizes(QSplitter* splitter);

  ViewContext& context_;
  CaptionBar* caption_;
  QWidget* area_;
  std::array<std::unique_ptr<ViewProvider>, kViewCount> providers_;
  std::array<QWidget*, kViewCount> widgets_{};
  std::optional<DataViewLayout> applied_;
  DataViewLayout current_{};
  ItemKind kind_ = ItemKind::None;
  bool recordPanes_ = false;
  platform::MemoryTextEditor ownText_;
};

}  // namespace orvella::shell
