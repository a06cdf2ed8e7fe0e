// What the data-analysis dialogs need from the program around them: where messages go and
// how a help topic is shown.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

namespace orvella::platform {
class Prompter;
}

namespace orvella::shell {

struct DialogServices {
  platform::Prompter& prompter;
  std::function<void(std::string_view topic)> showHelp;
};

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvella::shell
