// The workspace commands that make graph items of the project: PLOT, and PLOT3D beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "worksheet/line_execution.h"

namespace orvella {

class CMyDocument;

class GraphCommands final : public WorkspaceCommands {
 public:
  explicit GraphCommands(CMyDocument& document) : document_(document) {}

  // A command it does not know fails with kOperationNotSupported.
  void Execute(std::string_view name, const std::vector<std::string>& arguments,
               LineOutcome& outcome) override;

 private:
  CMyDocument& document_;
};

}  // namespace orvella
