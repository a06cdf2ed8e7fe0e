#include "graphing/analysis/analysis_modes.h"

namespace orvella {

const AnalysisModeInfo& ModeInfo(AnalysisMode mode) {
  for (const AnalysisModeInfo& info : kAnalysisModes) {
    if (info.mode == mode) return info;
  }
  // Unreachable for the enumerators; a cast-in value gets the general dialog's row.
  return kAnalysisModes.back();
}

}  // namespace orvella
