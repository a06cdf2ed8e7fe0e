// The "Options" page of the options sheet: which removals and overwrites ask first, and which
// views each kind of item shows. View changes apply at once to the layouts; the confirm bits
// go to the document and the settings on OK.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "project/data_view_layout.h"
#include "project/item_kind.h"
#include "shell/model/view_arrangement.h"

namespace orvella {
struct DocumentSettings;
namespace platform {
class SettingsStore;
}
}  // namespace orvella

namespace orvella::shell {

inline constexpr std::string_view kNoViewSpecified = "One or more views must be specified";

// The six kinds with a confirm bit, in the order of the check boxes.
struct ConfirmBox {
  std::string_view label;
  ItemKind kind;
};
inline constexpr std::array<ConfirmBox, 6> kConfirmBoxes{{
    {"Data tables", ItemKind::DataTable},
    {"2D Graphs", ItemKind::Graph2D},
    {"Data Graphs", ItemKind::DataGraph},
    {"Lists", ItemKind::List},
    {"Matrix", ItemKind::Matrix},
    {"3D Graphs", ItemKind::Graph3D},
}};

struct ViewOptionRow {
  std::string_view label;
  ItemKind kind;
};
inline constexpr std::array<ViewOptionRow, 9> kViewOptionRows{{
    {"Data Tables", ItemKind::DataTable},
    {"Data Graphs", ItemKind::DataGraph},
    {"2D Graphs", ItemKind::Graph2D},
    {"3D Graphs", ItemKind::Graph3D},
    {"Lists", ItemKind::List},
    {"Matrices", ItemKind::Matrix},
    {"Variables", ItemKind::Variables},
    {"User-defined", ItemKind::UserFunctions},
    {"Pre-defined", ItemKind::PredefinedFunctions},
}};

// The check boxes "Workspace", "2D Plot", "3D Plot", "Grid".
struct ViewBox {
  std::string_view label;
  ViewId view;
};
inline constexpr std::array<ViewBox, 4> kViewBoxes{{
    {"Workspace", ViewId::Worksheet},
    {"2D Plot", ViewId::Plot2D},
    {"3D Plot", ViewId::Plot3D},
    {"Grid", ViewId::Grid},
}};

class OptionsPageModel {
 public:
  OptionsPageModel(std::int32_t confirmDelete, std::int32_t confirmOverwrite,
                   DataViewLayouts& layouts);

  bool ConfirmsDelete(ItemKind kind) const;
  bool ConfirmsOverwrite(ItemKind kind) const;
  void SetConfirmDelete(ItemKind kind, bool on);
  void SetConfirmOverwrite(ItemKind kind, bool on);

  std::int32_t ViewFlags(int row) const;
  // Sets or clears one view of the row's kind at once. A change that would leave no view
  // is refused (false) and the flags stay; three views become all four, the only
  // arrangement three views have. The kinds sharing the layout follow.
  bool SetView(int row, ViewId view, bool on);

  // OK: the document takes the bits for the rest of the run and they are written.
  void Apply(DocumentSettings& settings, platform::SettingsStore& store) const;

 private:
  std::int32_t confirmDelete_;
  std::int32_t confirmOverwrite_;
  DataViewLayouts& layouts_;
};

}  // namespace orvella::shell
