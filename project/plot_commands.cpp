/*
 * Hands a worksheet's workspace command to ExecutePlot3D when its name is PLOT3D in any letter
 * case; every other name yields kOperationNotSupported.
 */
#include "project/plot_commands.h"

#include "engine/text_util.h"
#include "project/plot3d_command.h"

namespace orvella {

void PlotCommands::Execute(std::string_view name, const std::vector<std::string>& arguments,
                           LineOutcome& outcome) {
  outcome.code = EqualsNoCase(name, "PLOT3D") ? ExecutePlot3D(document_, arguments)
                                              : kOperationNotSupported;
}

}  // namespace orvella
