#include "platform/qt/font_faces.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvella::platform {
namespace {

struct FaceMapping {
  std::string_view recordFace;
  std::string_view drawnFace;
};

// Liberation Sans, Serif and Mono share the advance widths of the faces they stand for;
// the bitmap-era sans faces get the sans face, the closest in width of the installed ones.
constexpr std::array<FaceMapping, 11> kFaceMappings{{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Verdana", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

bool SameFace(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char p, char q) {
    return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
  });
}

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string_view DrawnFace(std::string_view recordFace) {
  const std::string_view face = TrimSpaces(recordFace);
  // A record without a face asks for the platform's default, which the sans face is.
  if (face.empty()) return "Liberation Sans";
  for (const FaceMapping& mapping : kFaceMappings) {
    if (SameFace(mapping.recordFace, face)) return mapping.drawnFace;
  }
  return face;
}

}  // namespace orvella::platform
