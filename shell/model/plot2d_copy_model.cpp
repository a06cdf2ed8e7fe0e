/*
 * Converts between the stored PlotCopySettings and the copy dialog's fields, and works out the
 * picture's size from those fields. CopyFieldsFromSettings sets up the dialog when it opens.
 * CopyPictureSize checks and resolves the chosen size. StoreCopyChoices writes the result to the
 * PlotCopy section and into the kept settings.
 */
#include "shell/model/plot2d_copy_model.h"

#include "platform/settings_keys.h"

namespace orvella::shell {
namespace {

using platform::Setting;

bool SideFits(std::int32_t side) { return side >= 1 && side <= kMaxCopySide; }

}  // namespace

CopyPlotFields CopyFieldsFromSettings(const PlotCopySettings& stored) {
  CopyPlotFields fields;
  // Any stored format other than kCopyAsBitmap opens as the vector picture.
  fields.asBitmap = stored.format == kCopyAsBitmap;
  // A stored 0 x 0, the on-screen size, leaves the default fields. A stored fixed or full-screen
  // size reopens as Specify with its pixels, for example Specify 800 x 600.
  if (stored.width > 0 && stored.height > 0) {
    fields.size = CopySize::Specify;
    fields.width = stored.width;
    fields.height = stored.height;
  }
  return fields;
}

std::optional<PixelSize> CopyPictureSize(const CopyPlotFields& fields, PixelSize screen) {
  switch (fields.size) {
    case CopySize::OnScreen:
      return PixelSize{};
    case CopySize::FullScreen:
      return screen;
    case CopySize::Specify:
      if (!SideFits(fields.width) || !SideFits(fields.height)) return std::nullopt;
      return PixelSize{fields.width, fields.height};
    default:
      break;
  }
  // Fixed sizes come from the table, so Fixed800 gives 800 x 600.
  for (const CopySizeChoice& choice : kCopySizes) {
    if (choice.size == fields.size) return choice.pixels;
  }
  return PixelSize{};
}

PlotCopySettings StoreCopyChoices(const CopyPlotFields& fields, PixelSize screen,
                                  platform::SettingsStore& store, PlotCopySettings& kept) {
  PlotCopySettings chosen;
  chosen.format = fields.asBitmap ? kCopyAsBitmap : kCopyAsVector;
  if (fields.size != CopySize::OnScreen) {
    // A typed size that fails the 1..kMaxCopySide check is stored as 0 x 0.
    const PixelSize size = CopyPictureSize(fields, screen).value_or(PixelSize{});
    chosen.width = size.width;
    chosen.height = size.height;
  }
  platform::WriteIntSetting(store, Setting("PlotCopy", "Format"), chosen.format);
  platform::WriteIntSetting(store, Setting("PlotCopy", "Width"), chosen.width);
  platform::WriteIntSetting(store, Setting("PlotCopy", "Height"), chosen.height);
  kept = chosen;
  return chosen;
}

}  // namespace orvella::shell
