// The model of the 3-D "Plot Options" page: its fields, the checks of OK and "Set As
// Default", applying them to the project's 3-D plot or to the 3-D plot defaults, and the
// "Font..." button, which applies the axis font and text colour at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graphing/plot3d.h"
#include "platform/font_record.h"
#include "platform/settings_store.h"

namespace orvella {

enum class Plot3DPageControl { Viewport, Views };

struct PageProblem {
  std::string message;
  Plot3DPageControl focus = Plot3DPageControl::Viewport;
};

struct Plot3DPageFields {
  AxisType3D axisType = AxisType3D::kFramed;
  bool boxed = false;
  bool showTicks = true;
  bool showTickLabels = true;
  bool showAxisLabels = true;
  std::int32_t backColour = kColourWhite;  // -1: the picker's automatic entry
  double viewport = 80;                    // percent, as typed
  std::int32_t axisColour = kColourBlack;  // -1: automatic
  std::int32_t axisStyle = kPenSolid;
  std::int32_t axisWidth = 1;
  std::int32_t ambientLight = 20;
  std::int32_t views = 1;
  double deltaThetaDegrees = 15;
  double deltaPhiDegrees = 15;
  double deltaMu = 1000;  // tenths of the distance
};

Plot3DPageFields FieldsOfPlot(const CPlot3D& plot);

// 0 < viewport <= 100, then views > 0. The first failure, or nothing.
std::optional<PageProblem> CheckPlot3DPage(const Plot3DPageFields& fields);

// Copies every field into `plot`: the viewport's integer part, the angles in radians, an
// automatic background as white and an automatic axis colour as black. A change of the
// axis pen marks the axis label record modified. Assumes the fields passed the check.
void ApplyPlot3DPage(const Plot3DPageFields& fields, CPlot3D& plot);

// "Set As Default": the check, then the fields applied to `defaults` and written to the
// Plot3DDef settings, where an automatic colour stays -1.
std::optional<PageProblem> SetPlot3DDefault(const Plot3DPageFields& fields, CPlot3D& defaults,
                                            platform::SettingsStore& settings);

// The font dialog's OK: the font and text colour of the axis labels, applied to the plot
// at once. True when either changed (the label record is then marked modified, and the
// project should be too), whatever becomes of the page.
bool ApplyAxisFont(CPlot3D& plot, const FontRecord& font, std::int32_t textColour);

}  // namespace orvella
