// The 2-D plot's commands: adding and editing graphs, the plot options of the function plot
// and of the data plot, the view's zooms, the grid and axis toggles.
#include "graphing/plot2d_defaults.h"
#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_row.h"
#include "shell/dialogs/graph2d/graph2d_dialog.h"
#include "shell/dialogs/graph2d/plot_options_dialog.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/model/plot2d_options_model.h"
#include "shell/views/data_window.h"
#include "shell/views/plot2d/plot2d_slot.h"
#include "shell/views/plot2d/plot2d_view.h"

namespace orvella::shell::plot2d_commands {
namespace {

// Every options and axis change ends here, so each one both repaints the plot and marks the
// document modified.
void Redraw(CommandHost& host) {
  host.views.Redraw2DPlotView();
  host.document.SetModifiedFlag(true);
}

// The lambda keeps the `string_view`, not a copy of its text, so the topic's characters must
// outlive the returned callback.
std::function<void()> HelpOn(CommandHost& host, std::string_view topic) {
  return [&host, topic] { host.help.ShowHelp(topic); };
}

// The graph Graph Properties edits: the selected 2-D graph or data graph.
struct EditedGraph {
  // Null when the selection is not a 2-D or data graph, or when its index is out of range.
  CGraph2D* graph = nullptr;
  // Tells `GraphProperties` which template and settings section belong to the graph.
  ItemKind kind = ItemKind::None;
};

// The 3D Plot menu's "Graph Properties...", while it has a handler of its own.
const CommandRow* Graph3DPropertiesRow() {
  // Looks for the 3D Plot menu's Properties row. Rows whose handler is this file's
  // `GraphProperties` are skipped, so forwarding from there can never call back into itself. The
  // first match wins; with no such row the result is null.
  for (const CommandRow& row : CommandTable()) {
    if (row.id == cmd::kProperties && row.place == "3D Plot" && row.run != nullptr &&
        row.run != &GraphProperties) {
      return &row;
    }
  }
  return nullptr;
}

EditedGraph SelectedGraph(CMyDocument& document) {
  const DocumentSelection& selection = document.Selection();
  // Only the Graph2D and DataGraph selection kinds map to a plot; any other kind gives a null
  // plot.
  CPlot2D* plot = selection.kind == ItemKind::Graph2D     ? &document.FunctionPlot()
                  : selection.kind == ItemKind::DataGraph ? &document.DataPlot()
                                                          : nullptr;
  // A negative index, or one at or past `GraphCount()`, yields the empty EditedGraph rather than
  // an out-of-range `Graph` call.
  if (plot == nullptr || selection.index < 0 || selection.index >= plot->GraphCount()) return {};
  return {&plot->Graph(selection.index), selection.kind};
}

// Returns the dialog's fields on OK and `nullopt` otherwise. The dialog's set-as-default callback
// writes the chosen fields into `graphTemplate` and into the store under `section`. The help
// button always opens the add-graph topic, for editing as well as adding.
std::optional<Graph2DFields> AskGraph(CommandHost& host, const QString& title,
                                      const Graph2DFields& fields, CGraph2D& graphTemplate,
                                      std::string_view section) {
  Graph2DDialog::Services services{
      host.document.Engine(), host.prompter,
      [&host, &graphTemplate, section](const Graph2DFields& chosen) {
        return SetGraph2DDefault(chosen, graphTemplate, host.store, section);
      },
      HelpOn(host, kAddGraphHelpTopic)};
  Graph2DDialog dialog(title, fields, std::move(services), &host.window);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Fields();
}

// Chooses the data plot or the function plot, its defaults object and its settings section
// together from `dataPlot`. Set-as-default writes into the defaults and the store, not into the
// plot being edited.
void EditPlotOptions(CommandHost& host, bool dataPlot) {
  CMyDocument& document = host.document;
  CPlot2D& plot = dataPlot ? document.DataPlot() : document.FunctionPlot();
  CPlot2D& defaults = dataPlot ? document.DataPlotDefaults() : document.FunctionPlotDefaults();
  const std::string_view section = dataPlot ? kDataPlotSection : kFunctionPlotSection;
  PlotOptionsDialog::Services services{
      host.prompter,
      [&host, &defaults, section](const PlotOptionsFields& fields) {
        return SetPlotOptionsDefault(fields, defaults, host.store, section);
      },
      plot.axes.tickLabel.font, plot.axes.tickLabel.textColour,
      // The font applies at once, to the table preview too when the data plot is edited.
      [&host, &plot, dataPlot](const FontRecord& font, std::int32_t colour) {
        // The second target is null for the function plot, so the loop changes only `plot` there.
        // The font callback sets the font outside the OK path, so a change it made stays even if
        // the dialog is then cancelled.
        for (CPlot2D* target : {&plot, dataPlot ? &host.document.TablePreviewPlot() : nullptr}) {
          if (target == nullptr) continue;
          target->axes.tickLabel.font = font;
          target->axes.tickLabel.textColour = colour;
        }
        Redraw(host);
      }};
  // The dialog starts from fields read off the plot's current state.
  PlotOptionsDialog dialog(FieldsOfPlot(plot, dataPlot), std::move(services), &host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  // Data plot options are applied to the table preview plot too, keeping the two alike.
  if (dataPlot) {
    ApplyDataPlotOptions(dialog.Fields(), plot, document.TablePreviewPlot());
  } else {
    ApplyPlotOptions(dialog.Fields(), plot);
  }
  Redraw(host);
}

// The function plot's axis and grid commands change it alone; the data plot's change the
// table preview plot alike.
template <typename Change>
void ChangeAxes(CommandHost& host, bool dataPlot, Change change) {
  // For the data plot, the same change runs on both the data plot and the table preview plot.
  if (dataPlot) {
    change(host.document.DataPlot().axes);
    change(host.document.TablePreviewPlot().axes);
  } else {
    change(host.document.FunctionPlot().axes);
  }
  Redraw(host);
}

// The host is const for the enabling rules; the document it refers to is not.
const CPlotAxes& AxesOf(const CommandHost& host, bool dataPlot) {
  // For the data plot, only the data plot's own axes are read, never the table preview's, so they
  // decide the toggles and check marks.
  return dataPlot ? host.document.DataPlot().axes : host.document.FunctionPlot().axes;
}

}  // namespace

// New graphs start from the function graph template's fields, and set-as-default writes back to
// that template. This path redraws but does not call `SetModifiedFlag` itself.
void Add2DGraph(CommandHost& host) {
  CMyDocument& document = host.document;
  const auto fields = AskGraph(host, "Add 2D Graph",
                               FieldsForNewGraph(document.FunctionGraphTemplate()),
                               document.FunctionGraphTemplate(), kFunctionGraphSection);
  if (!fields) return;
  document.AddGraph(ItemKind::Graph2D, MakeGraph2D(*fields));
  host.views.Redraw2DPlotView();
}

void GraphProperties(CommandHost& host) {
  CMyDocument& document = host.document;
  const EditedGraph edited = SelectedGraph(document);
  // When no 2-D or data graph is selected, the command is handed to the 3D Plot row if one exists;
  // otherwise it does nothing.
  if (edited.graph == nullptr) {
    // "Properties..." of the View menu serves 3-D graphs too: their own row edits them.
    if (const CommandRow* surfaces = Graph3DPropertiesRow()) surfaces->run(host);
    return;
  }
  const bool dataGraph = edited.kind == ItemKind::DataGraph;
  // Data graphs use the data graph template and section, and every other graph uses the function
  // ones, so defaults saved from the dialog land in the right place.
  CGraph2D& graphTemplate =
      dataGraph ? document.DataGraphTemplate() : document.FunctionGraphTemplate();
  const auto fields = AskGraph(host, "Graph Properties", FieldsOfGraph(*edited.graph, dataGraph),
                               graphTemplate,
                               dataGraph ? kDataGraphSection : kFunctionGraphSection);
  // The dialog is modal, but a command run from it may have replaced the selection.
  const EditedGraph still = SelectedGraph(document);
  // The selection is compared by graph pointer. Cancel, or a different graph now selected, leaves
  // everything unchanged.
  if (!fields || still.graph != edited.graph) return;
  // The old label is taken before the fields are applied, because `RelabelItemNode` finds the
  // explorer node by it.
  const std::string oldLabel = edited.graph->Label();
  ApplyGraph2DFields(*fields, *edited.graph);
  // The plot's automatic appearance is reapplied after the fields, and only when the graph belongs
  // to a plot.
  if (edited.graph->Plot() != nullptr) edited.graph->Plot()->ApplyAutomaticAppearance(*edited.graph);
  document.RelabelItemNode(edited.kind, oldLabel, edited.graph->Label());
  Redraw(host);
}

// True only for a selected 2-D or data graph with a valid index. A 3-D selection gives false here,
// even though `GraphProperties` would forward it.
bool HasGraphProperties(const CommandHost& host) {
  return SelectedGraph(host.document).graph != nullptr;
}

void PlotOptions(CommandHost& host) { EditPlotOptions(host, false); }
void DataPlotOptions(CommandHost& host) { EditPlotOptions(host, true); }

// Passes the command id to the 2-D plot view. With no view open, nothing happens.
template <int command>
void ViewCommand(CommandHost& host) {
  if (CPlotView* view = Plot2DView(host.views)) view->Execute(command);
}
template void ViewCommand<kCommandZoomIn>(CommandHost&);
template void ViewCommand<kCommandZoomOut>(CommandHost&);
template void ViewCommand<kCommandZoomOriginal>(CommandHost&);
template void ViewCommand<kCommandRecenter>(CommandHost&);

bool HasPlotView(const CommandHost& host) { return Plot2DView(host.views) != nullptr; }

template <bool dataPlot>
void ToggleGrid(CommandHost& host) {
  // The new value comes from the read axes, and `ChangeAxes` writes it to every target. So for the
  // data plot, the data plot and the table preview end up equal even if they differed before.
  const bool on = !AxesOf(host, dataPlot).showGrid;
  ChangeAxes(host, dataPlot, [on](CPlotAxes& axes) { axes.showGrid = on; });
}
template <bool dataPlot>
bool GridShown(const CommandHost& host) {
  return AxesOf(host, dataPlot).showGrid;
}

template <bool dataPlot>
void ToggleBoxed(CommandHost& host) {
  const bool on = !AxesOf(host, dataPlot).boxed;
  ChangeAxes(host, dataPlot, [on](CPlotAxes& axes) { axes.boxed = on; });
}
template <bool dataPlot>
bool Boxed(const CommandHost& host) {
  return AxesOf(host, dataPlot).boxed;
}

template <bool dataPlot, int type>
void SetAxisType(CommandHost& host) {
  // The template integer is cast straight to `AxisType`; only the values instantiated below are
  // used.
  ChangeAxes(host, dataPlot, [](CPlotAxes& axes) { axes.axisType = static_cast<AxisType>(type); });
}
template <bool dataPlot, int type>
bool IsAxisType(const CommandHost& host) {
  return AxesOf(host, dataPlot).axisType == static_cast<AxisType>(type);
}

// The command table names each of these.
template void ToggleGrid<false>(CommandHost&);
template bool GridShown<false>(const CommandHost&);
template void ToggleBoxed<false>(CommandHost&);
template bool Boxed<false>(const CommandHost&);
template void SetAxisType<false, 0>(CommandHost&);
template bool IsAxisType<false, 0>(const CommandHost&);
template void SetAxisType<false, 1>(CommandHost&);
template bool IsAxisType<false, 1>(const CommandHost&);
template void SetAxisType<false, 4>(CommandHost&);
template bool IsAxisType<false, 4>(const CommandHost&);
template void ToggleGrid<true>(CommandHost&);
template bool GridShown<true>(const CommandHost&);
template void ToggleBoxed<true>(CommandHost&);
template bool Boxed<true>(const CommandHost&);
template void SetAxisType<true, 0>(CommandHost&);
template bool IsAxisType<true, 0>(const CommandHost&);
template void SetAxisType<true, 1>(CommandHost&);
template bool IsAxisType<true, 1>(const CommandHost&);
template void SetAxisType<true, 4>(CommandHost&);
template bool IsAxisType<true, 4>(const CommandHost&);

}  // namespace orvella::shell::plot2d_commands
