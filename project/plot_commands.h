// The workspace commands that add graphs to the project: the worksheet hands them over by
// name, and they reach the document through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "worksheet/line_execution.h"

namespace orvella {

class CMyDocument;

class PlotCommands : public WorkspaceCommands {
 public:
  explicit PlotCommands(CMyDocument& document) : document_(document) {}

  // PLOT3D; any other name fails with kOperationNotSupported.
  void Execute(std::string_view name, const std::vector<std::string>& arguments,
               LineOutcome& outcome) override;

 private:
  CMyDocument& document_;
};

}  // namespace orvella
