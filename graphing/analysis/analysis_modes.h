// The graph-analysis commands as the analysis dialogs know them: one mode per command,
// the dialog that asks for its inputs and the dialog's title.
#pragma once

#include <array>
#include <string_view>

namespace orvella {

// Each command hands its mode to the dialog it opens; the values are bits.
enum class AnalysisMode : int {
  kDifferentiate = 1,
  kIntegrate = 2,
  kArea = 4,
  kIntersections = 8,
  kZeros = 16,
  kExtrema = 32,
  kValueTable = 64,
  kTangent = 128,
  kVolume = 256,
  kArcLength = 512,
  kSurface = 1024,
  kCenterOfMass = 2048,
  kAnalyze = 4096,
};

enum class AnalysisDialog {
  kPoint,     // one expression and a point X
  kTwoCurve,  // y1, y2 and an interval
  kOneCurve,  // one expression and an interval
};

struct AnalysisModeInfo {
  AnalysisMode mode;
  AnalysisDialog dialog;
  std::string_view title;
};

inline constexpr std::array<AnalysisModeInfo, 13> kAnalysisModes{{
    {AnalysisMode::kDifferentiate, AnalysisDialog::kPoint, "Differentiate function"},
    {AnalysisMode::kTangent, AnalysisDialog::kPoint, "Draw tangent of function"},
    {AnalysisMode::kIntegrate, AnalysisDialog::kTwoCurve, "Integrate between two curves"},
    {AnalysisMode::kArea, AnalysisDialog::kTwoCurve, "Find area between two curves"},
    {AnalysisMode::kIntersections, AnalysisDialog::kTwoCurve,
     "Find intersections between two curves"},
    {AnalysisMode::kVolume, AnalysisDialog::kTwoCurve,
     "Find volume of revolution between two curves"},
    {AnalysisMode::kCenterOfMass, AnalysisDialog::kTwoCurve,
     "Find center of mass of area under curve"},
    {AnalysisMode::kZeros, AnalysisDialog::kOneCurve, "Find zeros of function"},
    {AnalysisMode::kExtrema, AnalysisDialog::kOneCurve, "Find extrema of function"},
    {AnalysisMode::kValueTable, AnalysisDialog::kOneCurve, "Generate value table"},
    {AnalysisMode::kArcLength, AnalysisDialog::kOneCurve, "Find arc length of function"},
    {AnalysisMode::kSurface, AnalysisDialog::kOneCurve, "Find area of surface of revolution"},
    {AnalysisMode::kAnalyze, AnalysisDialog::kOneCurve, "Analyze function"},
}};

// The row of a mode; every AnalysisMode value has one.
const AnalysisModeInfo& ModeInfo(AnalysisMode mode);

// The help page each analysis dialog's "Help" button opens.
inline constexpr std::string_view kGraphAnalysisHelpTopic = "Analyze2DGraph.htm";

}  // namespace orvella
