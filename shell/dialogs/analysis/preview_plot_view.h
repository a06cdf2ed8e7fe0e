// The model dialog's preview: the PreviewPlot drawn by the 2-D renderer into a picture at
// the screen's pixel ratio, redrawn only when the curve changed or the widget was resized.
#pragma once

#include <QImage>
#include <QWidget>

#include "shell/model/analysis_preview_plot.h"

namespace orvella::shell {

class PreviewPlotView : public QWidget {
  Q_OBJECT

 public:
  PreviewPlotView(CCalcEngine& engine, QWidget* parent);

  PreviewPlot& Plot() { return plot_; }
  // The curve, then a fresh picture.
  void Show(const PreviewCurve& curve);

  QSize sizeHint() const override { return {260, 180}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Render();

  PreviewPlot plot_;
  QImage picture_;
};

}  // namespace orvella::shell
