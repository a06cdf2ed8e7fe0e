// The 2-D plot view: the function plot, the data plot or the table preview plot, as the
// project's selection says. It paints a picture of its size at the screen's device pixel
// ratio, drawn afresh only when the plot changed; pointer moves, clicks, the wheel, drags
// and the trace crosshair work on that picture without drawing the plot again.
//
// The frame connects:
//   pointerText(text)  -> the status bar's pointer pane
//   SetCommands(...)   -> the command table's actions, popups and triggers, from which the
//                         context menus are built and the Delete key removes the item
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "project/plot_view_model.h"
#include "shell/model/plot2d_navigation.h"

class QMenu;
class QAction;

namespace orvella {
class CMyDocument;
namespace platform {
class Clipboard;
class Prompter;
class SettingsStore;
}  // namespace platform
}  // namespace orvella

namespace orvella::shell {

// The parts of the command table the view builds its menus and keys from.
struct PlotViewCommands {
  std::function<QAction*(int id)> action;
  std::function<QMenu*(std::string_view title, QWidget* parent)> popup;
  std::function<bool(int id)> trigger;
  std::function<void()> updateStates;
};

class CPlotView final : public QWidget {
  Q_OBJECT

 public:
  CPlotView(CMyDocument& document, platform::Clipboard& clipboard, platform::Prompter& prompter,
            QWidget* parent = nullptr);
  ~CPlotView() override;

  void SetCommands(PlotViewCommands commands) { commands_ = std::move(commands); }

  // The document changed the plot or the selection: the picture is drawn again at the next
  // paint.
  void Refresh();
  // The view commands on the function plot (Zoom In, Zoom Out, Zoom Original, Recenter).
  bool Execute(int command);
  // "Copy": the copy dialog, then the picture on the clipboard.
  void CopyPlot();

  bool TraceOn() const { return trace_; }
  void SetTrace(bool on);

  CPlotViewModel& Model() { return model_; }
  PlotWindow Shown() const { return model_.Shown(); }
  // The picture as last painted; tests and the tour look at it.
  const QImage& Picture() const { return picture_; }
  // How many times the plot was drawn into the picture; a pointer move must not add one.
  int DrawCount() const { return drawCount_; }
  QSize sizeHint() const override { return {400, 300}; }

 signals:
  void pointerText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DrawPicture(qreal ratio);
  void EnsurePicture();
  void EnsurePicture(qreal ratio);
  void ShowFailures(const std::set<int>& failed);
  void ShowPlotMenu(const PlotContextMenu& menu, const QPoint& globalPos);
  void UpdateTrace(PixelPoint pixel);
  bool Navigable() const { return model_.Shown() == PlotWindow::Function; }

  CMyDocument& document_;
  platform::Clipboard& clipboard_;
  platform::Prompter& prompter_;
  CPlotViewModel model_;
  PlotViewCommands commands_;
  QImage picture_;
  bool stale_ = true;
  int drawCount_ = 0;
  // A left-button drag over the function plot: where it started and the range then.
  std::optional<QPoint> dragFrom_;
  WorldRect dragRange_;
  bool dragged_ = false;
  bool trace_ = false;
  std::optional<TracePoint> traced_;
};

}  // namespace orvella::shell
