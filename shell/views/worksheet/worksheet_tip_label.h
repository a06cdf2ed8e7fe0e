// The tip window just below a worksheet line: syntax tips while typing and the error of the
// line Enter executed. A plain label laid over the editor, so it never takes the focus.
#pragma once

#include <QLabel>
#include <functional>

#include "worksheet/worksheet_tip.h"

namespace orvella {

class WorksheetTipLabel final : public QLabel, public WorksheetTip {
 public:
  // `placeBelow` gives the point, in the parent's coordinates, just below a line's left end.
  WorksheetTipLabel(QWidget& parent, std::function<QPoint(int line)> placeBelow);

  void ShowTip(std::string_view text, int line) override;
  void HideTip() override;

 private:
  std::function<QPoint(int line)> placeBelow_;
};

}  // namespace orvella
