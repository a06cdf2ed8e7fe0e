/*
 * Builds the data window: a caption bar above an area that holds one widget per view slot, which
 * is either the widget of the provider made by the slot's factory or a centred placeholder label.
 * Selecting an item calls ApplyLayout, which goes through Reapply to Arrange. Arrange parks every
 * view back under the area, deletes the old splitters and places one, two stacked or four views in
 * new splitters. Drags of a stacked splitter are written into the document's view layouts for the
 * selected kind, but only after ApplyLayout and not after ShowSingleView. current_ holds the
 * layout last shown, and applied_ lets an identical layout skip the rebuild.
 */
#include "shell/views/data_window.h"

#include <QApplication>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "project/my_document.h"
#include "shell/widgets/caption_bar.h"
#include "shell/widgets/icon_library.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// Smallest width and height in pixels for any pane; also the floor for every splitter size that
// Arrange computes.
constexpr int kMinimumPane = 10;

// Stands in for a slot without a provider; StrongFocus lets it hold the keyboard focus like a real
// view.
QWidget* MakePlaceholder(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQt(text),
                           parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setObjectName("Placeholder");
  label->setFrameShape(QFrame::StyledPanel);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setFocusPolicy(Qt::StrongFocus);
  label->setMinimumSize(kMinimumPane, kMinimumPane);
  return label;
}

// ViewId values index providers_ and widgets_ directly, so every view's value must lie below
// kViewCount.
int Index(ViewId view) { return static_cast<int>(view); }

}  // namespace

DataWindow::DataWindow(ViewContext& context, QWidget* parent)
    : QWidget(parent), context_(context), caption_(new CaptionBar(this)), area_(new QWidget(this)) {
  setObjectName("DataWindow");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(caption_);
  layout->addWidget(area_, 1);
  auto* areaLayout = new QVBoxLayout(area_);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  for (const ViewSlot& slot : ViewSlots()) {
    const int i = Index(slot.view);
    // A slot gets a placeholder when it has no factory or its factory returns null.
    if (slot.factory != nullptr) providers_[i] = slot.factory(context_, area_);
    widgets_[i] = providers_[i] ? providers_[i]->Widget() : MakePlaceholder(slot.placeholder, area_);
    // The slot index is appended so each slot's widget has its own name, e.g. a placeholder in
    // slot 2 becomes "Placeholder2".
    widgets_[i]->setObjectName(widgets_[i]->objectName() + QString::number(i));
    // Hidden until Arrange places it.
    widgets_[i]->hide();
  }
  caption_->SetCaption("Orvella Math Toolkit", ApplicationIcon());
  // ShowSingleView starts from this default until the first ApplyLayout.
  current_ = {kViewWorkspace, {400, 400, 400, 400}, 0, {}};
}

DataWindow::~DataWindow() = default;

QWidget* DataWindow::ViewWidget(ViewId view) const { return widgets_[Index(view)]; }
ViewProvider* DataWindow::Provider(ViewId view) const { return providers_[Index(view)].get(); }

ViewProvider* DataWindow::FocusedProvider() const {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return nullptr;
  for (std::size_t i = 0; i < providers_.size(); ++i) {
    // Placeholders never match because their slots have no provider, so focus on a placeholder
    // gives null.
    if (providers_[i] && (focus == widgets_[i] || widgets_[i]->isAncestorOf(focus))) {
      return providers_[i].get();
    }
  }
  return nullptr;
}

platform::TextEditor& DataWindow::WorksheetText() {
  ViewProvider* worksheet = Provider(ViewId::Worksheet);
  platform::TextEditor* text = worksheet != nullptr ? worksheet->Text() : nullptr;
  return text != nullptr ? *text : ownText_;
}

// isVisibleTo(this) is relative to the data window, so a placed view counts as shown even while
// the data window itself is hidden.
bool DataWindow::IsShown(ViewId view) const { return ViewWidget(view)->isVisibleTo(this); }

void DataWindow::ApplyLayout(ItemKind kind, const DataViewLayout& layout) {
  kind_ = kind;
  // Pane drags are recorded for this kind until a ShowSingleView turns recording off.
  recordPanes_ = true;
  Reapply(layout);
}

void DataWindow::Reapply(const DataViewLayout& layout) {
  // Re-applying the same layout would tear down the splitters and lose the on-screen pane sizes
  // and focus, so it is skipped.
  if (applied_ && *applied_ == layout) return;
  applied_ = layout;
  current_ = layout;
  Arrange(ArrangeViews(layout));
  caption_->MarkShownViews(layout.viewFlags);
}

void DataWindow::ShowSingleView(std::int32_t bits) {
  recordPanes_ = false;
  DataViewLayout layout = current_;
  layout.viewFlags = bits;
  Reapply(layout);
  // The arrangement is expected to hold at least one view; the first one gets the focus.
  QWidget* first = ViewWidget(ArrangeViews(layout).views.front());
  first->setFocus();
}

// Views leave their splitters before the splitters go, so no view is deleted with them.
void DataWindow::ParkViews() {
  for (QWidget* widget : widgets_) {
    widget->hide();
    widget->setParent(area_);
  }
  // Only the outer row splitter is a direct child of the area; nested column splitters go with it,
  // and no view is deleted because all were reparented above.
  for (QSplitter* old : area_->findChildren<QSplitter*>(Qt::FindDirectChildrenOnly)) delete old;
}

void DataWindow::Arrange(const ViewArrangement& arrangement) {
  ParkViews();
  QLayout* areaLayout = area_->layout();
  auto view = [&](int i) { return ViewWidget(arrangement.views[static_cast<std::size_t>(i)]); };
  if (arrangement.shape == ArrangementShape::Single) {
    // A single view goes straight into the area layout with no splitter, so there is nothing to
    // drag or record.
    areaLayout->addWidget(view(0));
    view(0)->show();
    return;
  }
  auto* rows = new QSplitter(Qt::Vertical, area_);
  rows->setChildrenCollapsible(false);
  areaLayout->addWidget(rows);
  if (arrangement.shape == ArrangementShape::Stacked) {
    rows->addWidget(view(0));
    rows->addWidget(view(1));
    // The bottom view takes what the handle and the top view leave, so the top one gets
    // exactly its stored height.
    const int height = std::max(area_->height() - rows->handleWidth(), 2 * kMinimumPane);
    // Example: area 300 high, handle 5 gives height 295; a stored top of 500 is clamped to 285,
    // leaving the bottom 10, and a stored top of 4 becomes 10.
    const int top = std::clamp(arrangement.topHeight, kMinimumPane, height - kMinimumPane);
    rows->setStretchFactor(0, 0);
    // On resize only the bottom pane grows or shrinks, so the top keeps its stored height.
    rows->setStretchFactor(1, 1);
    rows->setSizes({top, height - top});
    // Only the stacked splitter is watched; drags in the four-view grid are not recorded.
    WatchSplitter(rows);
  } else {
    // Pixel sizes from the area: relative ones would be spread by the panes' size hints
    // while the splitters have no geometry yet, squeezing a pane to a sliver.
    const int halfWidth = std::max(area_->width() / 2, kMinimumPane);
    const int halfHeight = std::max(area_->height() / 2, kMinimumPane);
    for (int row = 0; row < 2; ++row) {
      auto* columns = new QSplitter(Qt::Horizontal, rows);
      columns->setChildrenCollapsible(false);
      // Views fill the grid row by row: views 0 and 1 on top, 2 and 3 below.
      columns->addWidget(view(row * 2));
      columns->addWidget(view(row * 2 + 1));
      columns->setStretchFactor(0, 1);
      columns->setStretchFactor(1, 1);
      columns->setSizes({halfWidth, halfWidth});
    }
    rows->setStretchFactor(0, 1);
    rows->setStretchFactor(1, 1);
    rows->setSizes({halfHeight, halfHeight});
  }
  for (QWidget* widget : widgets_) {
    // Widgets placed in a splitter no longer have the area as parent; unused ones stay parked and
    // hidden.
    if (widget->parent() != area_) widget->show();
  }
  rows->show();
}

void DataWindow::WatchSplitter(QSplitter* splitter) {
  // Qt drops the connection when the splitter is deleted in ParkViews, so the captured pointer is
  // not used after that.
  connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] { RecordPaneSizes(splitter); });
}

// A dragged splitter keeps its heights for the selected kind and the kinds sharing its
// layout, so the next time the kind is selected it looks the same.
void DataWindow::RecordPaneSizes(QSplitter* splitter) {
  // After ShowSingleView, drags change only what is on screen.
  if (!recordPanes_) return;
  DataViewLayouts& layouts = context_.document.Settings().viewLayouts;
  const QList<int> sizes = splitter->sizes();
  for (int i = 0; i < splitter->count() && i < sizes.size(); ++i) {
    for (ViewId view : kViewOrder) {
      // Each pane is matched to its view by widget, and its size is passed on as that view's
      // height for the kind.
      if (ViewWidget(view) == splitter->widget(i)) RecordPaneHeight(layouts, kind_, view, sizes[i]);
    }
  }
  // With no kind there is no stored layout to read back; otherwise current_ and applied_ both take
  // the stored layout, so the next Reapply with it does not rebuild and undo the drag.
  if (kind_ != ItemKind::None) {
    current_ = layouts[ItemKindCode(kind_)];
    applied_ = current_;
  }
}

void DataWindow::SetDataWindowTitle(std::string_view caption, std::int32_t treeImage) {
  caption_->SetCaption(ToQt(caption),
                       TreeImageIcon(treeImage));
}

void DataWindow::RefreshGridView() {
  // For a slot that holds a placeholder this does nothing; the same holds for both plot redraws
  // below.
  if (ViewProvider* grid = Provider(ViewId::Grid)) grid->Refresh();
}
void DataWindow::Redraw2DPlotView() {
  if (ViewProvider* plot = Provider(ViewId::Plot2D)) plot->Refresh();
}
void DataWindow::Redraw3DPlotView() {
  if (ViewProvider* plot = Provider(ViewId::Plot3D)) plot->Refresh();
}

std::vector<QWidget*> DataWindow::VisiblePanes() const {
  std::vector<QWidget*> panes;
  // F6 follows this fixed order whatever the arrangement, skipping views that are not shown.
  for (ViewId view : {ViewId::Worksheet, ViewId::Plot2D, ViewId::Grid, ViewId::Plot3D}) {
    if (IsShown(view)) panes.push_back(ViewWidget(view));
  }
  return panes;
}

}  // namespace orvella::shell
