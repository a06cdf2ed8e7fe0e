// What the data-analysis dialogs need from the program around them: where messages go and
// how a help topic is shown.
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include "platform/qt/qt_conversions.h"

namespace orvella::platform {
class Prompter;
}

namespace orvella::shell {

struct DialogServices {
  platform::Prompter& prompter;
  std::function<void(std::string_view topic)> showHelp;
};

}  // namespace orvella::shell
