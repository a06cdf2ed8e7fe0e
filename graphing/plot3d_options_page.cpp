/*
 * Moves the 3-D options page's values between the page fields, a CPlot3D and the settings.
 * FieldsOfPlot fills the page from a plot, with angles turned into degrees. CheckPlot3DPage must
 * pass before ApplyPlot3DPage, which turns them back into radians and replaces automatic colours
 * with concrete ones. SetPlot3DDefault runs check, apply and write in that order, then writes the
 * automatic colours over their concrete values.
 */
#include "graphing/plot3d_options_page.h"

#include "graphing/graph3d_dialog.h"
#include "graphing/plot3d_defaults.h"
#include "platform/settings_keys.h"

namespace orvella {

namespace {

// A negative colour, such as the picker's automatic -1, becomes `automatic`; any other value
// passes through unchanged.
std::int32_t Concrete(std::int32_t colour, std::int32_t automatic) {
  return colour < 0 ? automatic : colour;
}

}  // namespace

Plot3DPageFields FieldsOfPlot(const CPlot3D& plot) {
  Plot3DPageFields f;
  f.axisType = plot.axisType;
  f.boxed = plot.boxed;
  f.showTicks = plot.showTicks;
  f.showTickLabels = plot.showTickLabels;
  f.showAxisLabels = plot.showAxisLabels;
  f.backColour = plot.backColour;
  f.viewport = plot.viewportSize;
  f.axisColour = plot.axisLabel.Colour();
  f.axisStyle = plot.axisLabel.Style();
  f.axisWidth = plot.axisLabel.Width();
  f.ambientLight = plot.ambientLight;
  f.views = plot.views;
  f.deltaThetaDegrees = plot.deltaTheta * kDegreesPerRadian;
  f.deltaPhiDegrees = plot.deltaPhi * kDegreesPerRadian;
  f.deltaMu = plot.deltaMu;
  return f;
}

std::optional<PageProblem> CheckPlot3DPage(const Plot3DPageFields& f) {
  // Written as a negation so that a NaN viewport fails the check as well.
  if (!(f.viewport > 0 && f.viewport <= 100)) {
    return PageProblem{"Invalid parameter", Plot3DPageControl::Viewport};
  }
  if (f.views <= 0) return PageProblem{"Invalid parameter", Plot3DPageControl::Views};
  return std::nullopt;
}

void ApplyPlot3DPage(const Plot3DPageFields& f, CPlot3D& plot) {
  plot.axisType = f.axisType;
  plot.boxed = f.boxed;
  plot.showTicks = f.showTicks;
  plot.showTickLabels = f.showTickLabels;
  plot.showAxisLabels = f.showAxisLabels;
  plot.backColour = Concrete(f.backColour, kColourWhite);
  // The cast truncates, so a typed 80.9 is stored as 80.
  plot.viewportSize = static_cast<std::int32_t>(f.viewport);
  // The label's setters mark it modified (and its look changed) only on a real change.
  plot.axisLabel.SetColour(Concrete(f.axisColour, kColourBlack));
  plot.axisLabel.SetStyle(f.axisStyle);
  plot.axisLabel.SetWidth(f.axisWidth);
  plot.ambientLight = f.ambientLight;
  plot.views = f.views;
  plot.deltaTheta = f.deltaThetaDegrees * kRadiansPerDegree;
  plot.deltaPhi = f.deltaPhiDegrees * kRadiansPerDegree;
  plot.deltaMu = f.deltaMu;
}

std::optional<PageProblem> SetPlot3DDefault(const Plot3DPageFields& fields, CPlot3D& defaults,
                                            platform::SettingsStore& settings) {
  // On a problem, neither `defaults` nor the settings have been touched.
  if (auto problem = CheckPlot3DPage(fields)) return problem;
  ApplyPlot3DPage(fields, defaults);
  // This writes the concrete colours first, so the overwrites below must come after it or the
  // automatic value would be lost.
  WritePlot3DDefaults(settings, defaults);
  // The settings keep "automatic" so that a later change of what it means reaches them.
  if (fields.axisColour < 0) {
    platform::WriteIntSetting(settings, Plot3DSetting("AxisLineColor"), kAutomatic);
  }
  if (fields.backColour < 0) {
    platform::WriteIntSetting(settings, Plot3DSetting("BackColor"), kAutomatic);
  }
  return std::nullopt;
}

bool ApplyAxisFont(CPlot3D& plot, const FontRecord& font, std::int32_t textColour) {
  // An identical font and colour leave the record unmarked and report no change.
  if (plot.axisLabel.font == font && plot.axisLabel.textColour == textColour) return false;
  plot.axisLabel.font = font;
  plot.axisLabel.textColour = textColour;
  plot.axisLabel.SetModified(true);
  return true;
}

}  // namespace orvella
