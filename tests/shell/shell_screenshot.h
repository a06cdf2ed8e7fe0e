// Pictures of the main window for the tour: build/tour/NN-name.png.
#pragma once

#include <QDir>
#include <QWidget>

namespace orvella::test {

inline QString TourFolder() { return QStringLiteral(ORVELLA_TOUR_DIR); }

// The whole window as a user sees it, at twice the pixels so text stays readable.
inline bool SaveTourPicture(QWidget& window, const QString& name) {
  QDir().mkpath(TourFolder());
  window.repaint();
  QPixmap picture(window.size() * 2);
  picture.setDevicePixelRatio(2);
  window.render(&picture);
  return picture.save(TourFolder() + "/" + name + ".png");
}

}  // namespace orvella::test
