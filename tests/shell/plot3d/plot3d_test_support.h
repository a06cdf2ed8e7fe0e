// What the 3-D view's tests share: the program's 3-D view, a graph added as the user adds
// one, and the picture waited for and looked at.
#pragma once

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "graphing/graph3d_dialog.h"
#include "project/my_document.h"
#include "project/plot3d_menu.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/views/plot3d/plot3d_slot.h"
#include "shell/views/plot3d/plot3d_view.h"

namespace orvella::test {

inline shell::CPlot3DView* View3D(shell::MainWindow& window) {
  return shell::Plot3DView(window.Data());
}

// A graph added as by the Add 3D Graph dialog's OK, then selected, so the 3-D view shows.
inline CGraph3D& AddSurface(CMyDocument& document, const std::string& expression,
                            int resolution = 30, std::int32_t style = kFillLitWithGrid) {
  Graph3DDialogFields fields = FieldsForNewGraph(document.Graph3DTemplate());
  fields.expression = expression;
  fields.resolution = resolution;
  fields.fillStyle = style;
  AddGraph3DFromDialog(document, fields);
  return *SelectedGraph3D(document);
}

// Waits until the row-by-row drawing is done; false when it never finishes.
inline bool WaitForPicture(shell::CPlot3DView& view) {
  if (!view.Drawing()) return true;
  QSignalSpy done(&view, &shell::CPlot3DView::pictureCompleted);
  return done.wait(10000);
}

// Pixels of the picture that are not the white background.
inline int InkedPixels(const QImage& picture) {
  int inked = 0;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) inked += (line[x] & 0xffffff) != 0xffffff;
  }
  return inked;
}

}  // namespace orvella::test
