// The "Copy plot to clipboard" dialog: a vector picture or a bitmap, at the size on the
// screen, the screen's size, one of five fixed sizes or a size typed in. It opens with the
// choices stored last time and stores the new ones on OK.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pixel_geometry.h"
#include "project/document_settings.h"

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

inline constexpr std::string_view kCopyPlotTitle = "Copy plot to clipboard";
inline constexpr std::string_view kCopyPlotHelpTopic = "PlotCopy.htm";
// A bitmap of every pixel is held in memory; beyond this side it would not fit sensibly.
inline constexpr std::int32_t kMaxCopySide = 10000;
inline constexpr std::string_view kCopySizeMessage =
    "Please enter a width and a height from 1 to 10000 pixels";

// The stored format: 0 the vector picture ("Metafile"), 1 the bitmap.
inline constexpr std::int32_t kCopyAsVector = 0;
inline constexpr std::int32_t kCopyAsBitmap = 1;

enum class CopySize { OnScreen, FullScreen, Fixed600, Fixed800, Fixed1024, Fixed1280, Fixed1600, Specify };

struct CopySizeChoice {
  CopySize size;
  std::string_view label;
  PixelSize pixels;  // 0 x 0 where the size is not fixed
};

inline constexpr std::array<CopySizeChoice, 8> kCopySizes{{
    {CopySize::OnScreen, "Use on-screen size", {}},
    {CopySize::FullScreen, "Full-screen size", {}},
    {CopySize::Fixed600, "600 x 480", {600, 480}},
    {CopySize::Fixed800, "800 x 600", {800, 600}},
    {CopySize::Fixed1024, "1024 x 768", {1024, 768}},
    {CopySize::Fixed1280, "1280 x 1024", {1280, 1024}},
    {CopySize::Fixed1600, "1600 x 1200", {1600, 1200}},
    {CopySize::Specify, "Specify:", {}},
}};

struct CopyPlotFields {
  bool asBitmap = false;
  CopySize size = CopySize::OnScreen;
  std::int32_t width = 0;  // the "Specify:" boxes
  std::int32_t height = 0;
};

// The stored format; "Specify:" with the stored size when both sides are positive, else the
// on-screen size.
CopyPlotFields CopyFieldsFromSettings(const PlotCopySettings& stored);

// The picture's size: 0 x 0 for the on-screen size (the plot's window), `screen` for the
// full screen. None, with kCopySizeMessage, when a typed size is outside 1..kMaxCopySide.
std::optional<PixelSize> CopyPictureSize(const CopyPlotFields& fields, PixelSize screen);

// OK: the format always; the size unless it is the on-screen one (then 0 and 0). Written
// to the settings store and kept in the project's settings.
PlotCopySettings StoreCopyChoices(const CopyPlotFields& fields, PixelSize screen,
                                  platform::SettingsStore& store, PlotCopySettings& kept);

}  // namespace orvella::shell
