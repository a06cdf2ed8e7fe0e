/*
 * CPlotView keeps an off-screen picture of the plot the model shows and copies it to the screen on
 * each paint. The plot is drawn into that picture again only when stale_ is set (by Refresh, a
 * resize, a pan, the wheel, a command or a copy) or when the view's size or pixel ratio no longer
 * match. Clicks and the context menu pass that picture to the model as a drawing device. Pointer
 * moves only send status text and move the trace crosshair, which is drawn over the picture.
 * Panning, zooming and tracing work only on the function plot, and the commands_ callbacks drive
 * the menus and the Delete key.
 */
#include "shell/views/plot2d/plot2d_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <map>
#include <memory>

#include "platform/qt/qpainter_device.h"
#include "project/my_document.h"
#include "shell/commands/command_ids.h"
#include "shell/dialogs/copy_plot_dialog.h"
#include "shell/widgets/icon_library.h"
#include "shell/widgets/project_explorer.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// A drag shorter than this is a click that shook.
constexpr int kDragThreshold = 3;
// One wheel notch in Qt's angle delta, which counts eighths of a degree: a delta of 240 gives 2
// notches, and a touchpad's 60 gives 0.5.
constexpr double kWheelNotch = 120.0;

PixelPoint PixelOf(const QPointF& position) {
  return {static_cast<std::int32_t>(position.x()), static_cast<std::int32_t>(position.y())};
}

}  // namespace

CPlotView::CPlotView(CMyDocument& document, platform::Clipboard& clipboard,
                     platform::Prompter& prompter, QWidget* parent)
    : QWidget(parent),
      document_(document),
      clipboard_(clipboard),
      prompter_(prompter),
      model_(document) {
  setObjectName("PlotView");
  // Moves arrive even with no button held, so the pointer pane and the trace follow a hovering
  // pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The picture covers every pixel; Qt need not clear them first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CPlotView::~CPlotView() = default;

// The model syncs first so that Shown and ShownPlot reflect the project. The trace point belongs
// to the old plot, so it is dropped until the next move.
void CPlotView::Refresh() {
  model_.SyncWithProject();
  stale_ = true;
  traced_.reset();
  update();
}

void CPlotView::EnsurePicture() {
  // Between paints the picture keeps the ratio it was painted at.
  EnsurePicture(picture_.isNull() ? devicePixelRatioF() : picture_.devicePixelRatio());
}

// Scaling a QSize rounds: at ratio 1.5 a 401 x 300 view needs 602 x 450 pixels. A changed size or
// ratio forces a redraw even when stale_ is clear.
void CPlotView::EnsurePicture(qreal ratio) {
  const QSize pixels = size() * ratio;
  if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) stale_ = true;
  if (stale_) DrawPicture(ratio);
}

void CPlotView::DrawPicture(qreal ratio) {
  picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture_.setDevicePixelRatio(ratio);
  // Cleared before the null check, so a view with no area does not retry at every paint and
  // drawCount_ does not grow.
  stale_ = false;
  if (picture_.isNull()) return;
  picture_.fill(Qt::white);
  std::set<int> failed;
  CPlot2D& plot = model_.ShownPlot();
  const bool functionPlot = model_.Shown() == PlotWindow::Function;
  if (functionPlot) plot.onGraphFailed = [&failed](int index) { failed.insert(index); };
  {
    platform::QPainterDevice device(picture_);
    model_.Paint(device, {0, 0, width(), height()});
  }
  // The callback refers to the local set, so it is cleared before that set goes out of scope.
  plot.onGraphFailed = nullptr;
  ++drawCount_;
  if (functionPlot) ShowFailures(failed);
}

// The explorer shows a graph that could not be drawn with the error image, and the others
// with their kind's image again.
void CPlotView::ShowFailures(const std::set<int>& failed) {
  auto* explorer = dynamic_cast<ProjectExplorer*>(document_.Explorer());
  if (explorer == nullptr) return;
  const CPlot2D& plot = document_.FunctionPlot();
  const QSignalBlocker quiet(explorer);
  for (int i = 0; i < plot.GraphCount(); ++i) {
    QTreeWidgetItem* item = ProjectExplorer::FromId(
        explorer->FindItemNode(ItemKind::Graph2D, plot.Graph(i).Label()));
    if (item == nullptr) continue;
    item->setIcon(0, failed.contains(i) ? ShellIcon("remove")
                                        : TreeImageIcon(KindInfo(ItemKind::Graph2D).treeImage));
    item->setToolTip(0, failed.contains(i) ? "This graph could not be drawn" : QString());
  }
}

void CPlotView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The target's ratio: the screen's, or a picture's when the window is rendered into one.
  EnsurePicture(painter.device()->devicePixelRatioF());
  painter.drawImage(0, 0, picture_);
  if (!traced_) return;
  // The crosshair lies over the picture, so moving it never draws the plot again.
  const PixelRect& area = model_.ShownPlot().layout.plot;
  painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
  painter.drawLine(traced_->pixel.x, area.top, traced_->pixel.x, area.bottom);
  painter.drawLine(area.left, traced_->pixel.y, area.right, traced_->pixel.y);
  painter.setPen(QPen(Qt::black, 1));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawEllipse(QPoint(traced_->pixel.x, traced_->pixel.y), 4, 4);
}

void CPlotView::resizeEvent(QResizeEvent* event) {
  stale_ = true;
  QWidget::resizeEvent(event);
}

void CPlotView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  // The click is handed the picture as a drawing device, so the picture is brought to the current
  // size first.
  EnsurePicture();
  {
    platform::QPainterDevice screen(picture_);
    model_.LeftClick(PixelOf(event->position()), screen);
  }
  update();
  if (!Navigable()) return;
  dragFrom_ = event->position().toPoint();
  // Each move pans from this range by the whole offset since the press, so the pan steps do not
  // add up.
  dragRange_ = model_.ShownPlot().range;
  dragged_ = false;
}

void CPlotView::mouseMoveEvent(QMouseEvent* event) {
  const PixelPoint pixel = PixelOf(event->position());
  emit pointerText(ToQt(model_.PointerMoved(pixel)));
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    const QPoint delta = event->position().toPoint() - *dragFrom_;
    // An offset of (2, 1), length 3, starts the drag, while (1, 1) stays a click. Once the drag
    // has started, any offset pans, even one back to zero.
    if (dragged_ || delta.manhattanLength() >= kDragThreshold) {
      dragged_ = true;
      setCursor(Qt::ClosedHandCursor);
      PanFrom(model_.ShownPlot(), dragRange_, delta.x(), delta.y());
      stale_ = true;
    }
  }
  if (trace_) UpdateTrace(pixel);
  update();
}

void CPlotView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Only a real drag changes the range, so a plain click leaves the project unmodified.
  if (dragged_) {
    unsetCursor();
    document_.SetModifiedFlag(true);
  }
  dragFrom_.reset();
  dragged_ = false;
}

void CPlotView::wheelEvent(QWheelEvent* event) {
  if (!Navigable()) {
    event->ignore();
    return;
  }
  const double notches = event->angleDelta().y() / kWheelNotch;
  if (notches == 0.0) return;
  // Brings the picture up to date first, so the zoom works on the layout of the current view size.
  EnsurePicture();
  const PixelPoint pixel = PixelOf(event->position());
  ZoomAtPixel(model_.ShownPlot(), pixel, notches);
  // The range is part of the project.
  document_.SetModifiedFlag(true);
  // The point under the pointer has a new value in the new range, so its text is sent again.
  emit pointerText(ToQt(model_.PointerMoved(pixel)));
  stale_ = true;
  if (trace_) UpdateTrace(pixel);
  update();
  event->accept();
}

void CPlotView::contextMenuEvent(QContextMenuEvent* event) {
  EnsurePicture();
  PlotContextMenu menu;
  const PixelPoint pixel{event->pos().x(), event->pos().y()};
  // "Recenter" centres on the point clicked.
  emit pointerText(ToQt(model_.PointerMoved(pixel)));
  {
    platform::QPainterDevice screen(picture_);
    menu = model_.RightClick(pixel, screen);
  }
  update();
  // Refreshed before either menu reads the actions' enabling and checks.
  if (commands_.updateStates) commands_.updateStates();
  // Over an item, the command table's menu of that title is shown; otherwise the plot's own menu
  // is shown.
  if (menu.itemKind != ItemKind::None) {
    if (!commands_.popup) return;
    // The popup is owned here and deleted once exec returns; a null popup shows nothing.
    std::unique_ptr<QMenu> popup(commands_.popup(menu.title, this));
    if (popup) popup->exec(event->globalPos());
    return;
  }
  ShowPlotMenu(menu, event->globalPos());
}

// The plot's menu in its own words ("Add Graph", not the menu bar's "Add 2D Graph..."), each
// entry enabled and checked as its command is.
void CPlotView::ShowPlotMenu(const PlotContextMenu& menu, const QPoint& globalPos) {
  QMenu popup(ToQt(menu.title), this);
  std::map<std::string_view, QMenu*> submenus;
  for (const MenuEntry& entry : menu.entries) {
    QMenu* into = &popup;
    if (!entry.submenu.empty()) {
      // The first entry with a submenu name creates that submenu; later entries with the same name
      // join it.
      QMenu*& sub = submenus[entry.submenu];
      if (sub == nullptr) sub = popup.addMenu(ToQt(entry.submenu));
      into = sub;
    }
    QAction* action = into->addAction(ToQt(entry.label));
    if (entry.id == kCommandCopy) {
      connect(action, &QAction::triggered, this, &CPlotView::CopyPlot);
      continue;
    }
    const QAction* command = commands_.action ? commands_.action(entry.id) : nullptr;
    action->setEnabled(command != nullptr && command->isEnabled());
    if (command != nullptr && command->isCheckable()) {
      action->setCheckable(true);
      action->setChecked(command->isChecked());
    }
    const int id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] {
      if (commands_.trigger) commands_.trigger(id);
    });
  }
  if (Navigable()) {
    popup.addSeparator();
    QAction* trace = popup.addAction("Trace");
    trace->setCheckable(true);
    trace->setChecked(trace_);
    connect(trace, &QAction::toggled, this, &CPlotView::SetTrace);
  }
  popup.exec(globalPos);
}

void CPlotView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    if (commands_.trigger) commands_.trigger(cmd::kRemove);
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    CopyPlot();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool CPlotView::Execute(int command) {
  if (!model_.Execute(command)) return false;
  document_.SetModifiedFlag(true);
  stale_ = true;
  update();
  return true;
}

void CPlotView::SetTrace(bool on) {
  trace_ = on;
  // Turning trace on shows nothing until the next pointer move or wheel step.
  if (!on) traced_.reset();
  update();
}

void CPlotView::UpdateTrace(PixelPoint pixel) {
  // No crosshair unless the function plot is shown. When a point is found, its text is sent after
  // the plain pointer text that the move already sent.
  traced_ = Navigable() ? TraceAt(model_.ShownPlot(), model_.SelectedGraph(), pixel)
                        : std::nullopt;
  if (traced_) emit pointerText(ToQt(TraceText(*traced_)));
}

void CPlotView::CopyPlot() {
  const std::optional<CopyPlotRequest> request =
      AskCopyPlot(this, document_.Settings().plotCopy, document_.Store(), prompter_);
  if (!request) return;
  model_.ShownPlot().CopyToClipboard(clipboard_, request->asBitmap, request->size);
  // The copy laid the plot out elsewhere for a moment; the picture is drawn afresh.
  stale_ = true;
  update();
}

}  // namespace orvella::shell
