// The font faces the stored records name are faces of another platform. Each is drawn with
// a free face of the same metrics, installed with the program, so that text widths, and
// the label rules that depend on them, are the same on every machine.
#pragma once

#include <string_view>

namespace orvella::platform {

// The free face drawn for `recordFace` (compared without regard to case); a face with no
// counterpart is handed to the font system as it is.
std::string_view DrawnFace(std::string_view recordFace);

}  // namespace orvella::platform
