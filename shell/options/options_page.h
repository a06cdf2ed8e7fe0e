// A page of the options sheet: it edits a model of its own and hands it over on OK.
#pragma once

#include <QWidget>

namespace orvella::shell {

class OptionsPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  virtual void Apply() = 0;
};

}  // namespace orvella::shell
