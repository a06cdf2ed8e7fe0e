/*
 * Dispatches a workspace command by name, compared without regard to case, to the PLOT or PLOT3D
 * executor on the document and stores its code in the outcome; any other name sets
 * kOperationNotSupported.
 */
#include "project/graph_commands.h"

#include "engine/text_util.h"
#include "project/plot3d_command.h"
#include "project/plot_command.h"

namespace orvella {

void GraphCommands::Execute(std::string_view name, const std::vector<std::string>& arguments,
                            LineOutcome& outcome) {
  if (EqualsNoCase(name, "PLOT")) {
    outcome.code = ExecutePlot(document_, arguments);
    return;
  }
  if (EqualsNoCase(name, "PLOT3D")) {
    outcome.code = ExecutePlot3D(document_, arguments);
    return;
  }
  outcome.code = kOperationNotSupported;
}

}  // namespace orvella
