// Every command of the program, in menu order. A row without a handler belongs to a part of
// the program that has not been built yet and shows disabled.
#include <array>

#include "shell/commands/command_handlers.h"
#include "shell/commands/command_ids.h"
#include "shell/commands/command_row.h"
#include "shell/commands/plot3d_command_rules.h"
#include "shell/model/view_arrangement.h"

namespace orvella::shell {
namespace {

using namespace cmd;
namespace fc = file_commands;
namespace pc = print_commands;
namespace vc = view_commands;
namespace dc = data_commands;
namespace tc = tool_commands;
namespace hc = help_commands;
namespace wc = worksheet_commands;
namespace ac = analysis_commands;
namespace p2 = plot2d_commands;
namespace p3c = plot3d_commands;
namespace ec = edit_commands;
namespace gc = grid_commands;

// The view templates take an int, so each ViewId is cast once here for use as a template argument.
constexpr int kWorksheet = static_cast<int>(ViewId::Worksheet);
constexpr int kPlot2D = static_cast<int>(ViewId::Plot2D);
constexpr int kPlot3D = static_cast<int>(ViewId::Plot3D);
constexpr int kGrid = static_cast<int>(ViewId::Grid);

// A separator has id 0 and an empty label. CommandSet makes no action for it, only a separator in
// its menu, and ignores it entirely when its place is empty. FindCommand also skips it.
constexpr CommandRow kSeparator(std::string_view place) { return {0, place, "", "", ""}; }

// Entry `index` of the "Recent Models" submenu; its label follows the recent fits.
template <int index>
constexpr CommandRow RecentFitRow() {
  // Ids run from 20020 to 20029 for indexes 0 to 9. "Recent Model" is only the starting text: on
  // every refresh RecentFitLabel replaces it, and an empty result hides the entry. HasRecentFit
  // decides enabling, and there is no check rule. These three addresses are resolved at link time
  // by the explicit instantiation in analysis_commands.cpp.
  return {20020 + index, "Data Analysis/Recent Models", "Recent Model",
          "Fit the table to this model again", "", ac::RecentFit<index>, ac::HasRecentFit<index>,
          nullptr, ac::RecentFitLabel<index>};
}

// Fields are positional in CommandRow's order: id, place, label, prompt, icon, run, enabled,
// checked, liveLabel. A check item with no enabling rule therefore passes nullptr before its check
// rule, as Project Explorer does. Menus are created on first use, so the first row of each place
// fixes the order of the menu bar and of each submenu. kProperties appears three times, and
// kAnalyze and kAdd2DGraph twice each. Lookups by id find the first, so reaching another row, such
// as the 2D Plot Analyze entry, needs a search by place. Bold, Italic, Underline and Send to
// Workspace have no handler and show disabled.
constexpr CommandRow kRows[] = {
    // File
    {kNew, "File", "&New\tCtrl+N", "Create a new project", "new", fc::New},
    {kOpen, "File", "&Open...\tCtrl+O", "Open an existing project", "open", fc::Open},
    {kSave, "File", "&Save\tCtrl+S", "Save the project", "save", fc::Save},
    {kSaveAs, "File", "Save &As...", "Save the project under a new name", "", fc::SaveAs},
    kSeparator("File"),
    {kPrintSetup, "File", "P&rint Setup...", "Change the printer and printing options", "",
     pc::PrintSetup},
    {kPrintPreview, "File", "Print Preview", "Show the worksheet's pages as they will print", "",
     pc::PrintPreview, pc::CanPrintWorksheet},
    {kPrint, "File", "&Print...\tCtrl+P", "Print the worksheet", "print", pc::Print,
     pc::CanPrintWorksheet},
    kSeparator("File"),
    {kRecentFile, "File", "Recent File", "Open this project", "", fc::OpenRecent<0>,
     fc::HasRecent<0>},
    {kRecentFile + 1, "File", "Recent File", "Open this project", "", fc::OpenRecent<1>,
     fc::HasRecent<1>},
    {kRecentFile + 2, "File", "Recent File", "Open this project", "", fc::OpenRecent<2>,
     fc::HasRecent<2>},
    {kRecentFile + 3, "File", "Recent File", "Open this project", "", fc::OpenRecent<3>,
     fc::HasRecent<3>},
    kSeparator("File"),
    {kExit, "File", "E&xit", "Quit the program; asks to save the project", "", fc::Exit},
    // Edit: the view with the focus carries these.
    {kCut, "Edit", "Cu&t\tCtrl+X", "Cut the selection to the clipboard", "cut", ec::Cut,
     ec::CanCut},
    {kCopy, "Edit", "&Copy\tCtrl+C", "Copy the selection to the clipboard", "copy", ec::Copy,
     ec::CanCopy},
    {kPaste, "Edit", "&Paste\tCtrl+V", "Insert the clipboard's contents", "paste", ec::Paste,
     ec::CanPaste},
    // View
    {kProjectExplorer, "View", "Project Explorer", "Show or hide the project explorer",
     "explorer", vc::ToggleExplorer, nullptr, vc::ExplorerShown},
    kSeparator("View"),
    {kToggleWorkspace, "View", "Workspace", "Show or hide the worksheet for this kind of item",
     "", vc::ToggleView<kWorksheet>, vc::HasSelection, vc::ViewShown<kWorksheet>},
    {kToggle2DPlot, "View", "2D Plot", "Show or hide the 2-D plot for this kind of item", "",
     vc::ToggleView<kPlot2D>, vc::HasSelection, vc::ViewShown<kPlot2D>},
    {kToggle3DPlot, "View", "3D Plot", "Show or hide the 3-D plot for this kind of item", "",
     vc::ToggleView<kPlot3D>, vc::HasSelection, vc::ViewShown<kPlot3D>},
    {kToggleGrid, "View", "Grid", "Show or hide the grid for this kind of item", "",
     vc::ToggleView<kGrid>, vc::HasSelection, vc::ViewShown<kGrid>},
    kSeparator("View"),
    {kToolBar, "View", "&Toolbar", "Show or hide the tool bar", "", vc::ToggleToolBar, nullptr,
     vc::ToolBarShown},
    {kStatusBar, "View", "&Status Bar", "Show or hide the status bar", "", vc::ToggleStatusBar,
     nullptr, vc::StatusBarShown},
    kSeparator("View"),
    {kProperties, "View", "Properties...", "Edit the selected graph", "properties",
     p2::GraphProperties, dc::HasProperties},
    // Data
    {kAddDataTable, "Data", "Add Data Table...", "Add a data table to the project", "table",
     dc::AddDataTable},
    {kAddList, "Data", "Add List...", "Add a list to the project", "", dc::AddList},
    {kAddMatrix, "Data", "Add Matrix...", "Add a matrix to the project", "", dc::AddMatrix},
    kSeparator("Data"),
    {kFill, "Data", "Fill...", "Fill the selected item with values", "", gc::Fill,
     gc::HasDataItem},
    {kTransform, "Data", "Transform...", "Transform every value by an expression", "",
     gc::Transform, gc::HasDataItem},
    {kSortAscending, "Data", "Sort Ascending", "Sort the values in ascending order",
     "sort-ascending", gc::SortAscending, gc::HasSortable},
    {kSortDescending, "Data", "Sort Descending", "Sort the values in descending order",
     "sort-descending", gc::SortDescending, gc::HasSortable},
    {kErrorColumn, "Data", "Error Column", "Add or remove the table's error column", "",
     gc::ErrorColumn, gc::HasTable, gc::TableHasErrorColumn},
    kSeparator("Data"),
    {kResizeMatrix, "Data", "Resize Matrix...", "Change the size of the matrix", "",
     gc::ResizeMatrix, gc::HasMatrix},
    {kTransposeMatrix, "Data", "Transpose Matrix", "Swap the rows and columns of the matrix", "",
     gc::TransposeMatrix, gc::HasMatrix},
    kSeparator("Data"),
    {kRename, "Data", "Rename...", "Rename the selected item", "", dc::Rename, dc::CanRename},
    {kRemove, "Data", "Remove...", "Remove the selected item from the project", "remove",
     dc::Remove, dc::CanRemove},
    // Data Analysis
    {kAnalyze, "Data Analysis", "Analyze", "Compute the statistics of the selected item",
     "analyze", ac::Analyze, ac::CanAnalyze},
    {kCompareLists, "Data Analysis", "Compare Lists...", "Compare two lists statistically", "",
     ac::CompareLists, ac::CanCompareLists},
    {kAnalysisOptions, "Data Analysis", "Options...", "Choose the statistics to compute", "",
     ac::Options},
    kSeparator("Data Analysis"),
    {kFitToLine, "Data Analysis", "Fit to Line", "Fit a straight line to the data", "",
     ac::LinearFit<kFitToLine>, ac::CanFit},
    {kFitStraightLine, "Data Analysis/Linear Fit", "Straight Line", "Fit y = a + b*x", "",
     ac::LinearFit<kFitStraightLine>, ac::CanFit},
    {kFitStraightLine + 1, "Data Analysis/Linear Fit", "Logarithmic", "Fit y = a + b*ln(x)", "",
     ac::LinearFit<kFitStraightLine + 1>, ac::CanFit},
    {kFitStraightLine + 2, "Data Analysis/Linear Fit", "Exponential", "Fit y = a*b^x", "",
     ac::LinearFit<kFitStraightLine + 2>, ac::CanFit},
    {kFitStraightLine + 3, "Data Analysis/Linear Fit", "Power", "Fit y = a*x^b", "",
     ac::LinearFit<kFitStraightLine + 3>, ac::CanFit},
    {kFitStraightLine + 4, "Data Analysis/Linear Fit", "Quadratic", "Fit a polynomial of degree 2",
     "", ac::LinearFit<kFitStraightLine + 4>, ac::CanFit},
    {kFitStraightLine + 5, "Data Analysis/Linear Fit", "Cubic", "Fit a polynomial of degree 3", "",
     ac::LinearFit<kFitStraightLine + 5>, ac::CanFit},
    {kFitStraightLine + 6, "Data Analysis/Linear Fit", "Quartic", "Fit a polynomial of degree 4",
     "", ac::LinearFit<kFitStraightLine + 6>, ac::CanFit},
    {kNonlinearFit, "Data Analysis", "Nonlinear Fit...", "Fit a model equation to the data", "",
     ac::NonlinearFit, ac::CanFit},
    RecentFitRow<0>(), RecentFitRow<1>(), RecentFitRow<2>(), RecentFitRow<3>(), RecentFitRow<4>(),
    RecentFitRow<5>(), RecentFitRow<6>(), RecentFitRow<7>(), RecentFitRow<8>(), RecentFitRow<9>(),
    {kDataPlotOptions, "Data Analysis", "Plot Options...", "Change the data plot's options", "",
     p2::DataPlotOptions},
    kSeparator("Data Analysis"),
    {kSolveMatrix, "Data Analysis", "Solve Matrix", "Solve the linear system of the matrix", "",
     ac::MatrixCommand<kSolveMatrix>, ac::CanUseMatrix},
    {kInverseMatrix, "Data Analysis", "Find Inverse Matrix", "Invert the matrix", "",
     ac::MatrixCommand<kInverseMatrix>, ac::CanUseMatrix},
    {kDeterminant, "Data Analysis", "Find Determinant", "Compute the matrix's determinant", "",
     ac::MatrixCommand<kDeterminant>, ac::CanUseMatrix},
    {kEigenvalues, "Data Analysis", "Get Eigenvalues", "Compute the matrix's eigenvalues", "",
     ac::MatrixCommand<kEigenvalues>, ac::CanUseMatrix},
    {kEigenvectors, "Data Analysis", "Get Eigenvectors", "Compute the matrix's eigenvectors", "",
     ac::MatrixCommand<kEigenvectors>, ac::CanUseMatrix},
    {kMatrixOperations, "Data Analysis", "Matrix Operations...", "Combine two matrices", "",
     ac::MatrixOperations},
    // 2D Plot
    {kAdd2DGraph, "2D Plot", "Add 2D Graph...", "Add a function graph to the 2-D plot", "graph2d",
     p2::Add2DGraph},
    kSeparator("2D Plot"),
    {kAnalyze, "2D Plot", "Analyze...", "Analyze the selected graph", "",
     p2::Analyse<kAnalyze>, p2::CanAnalyse},
    {kIntegrate, "2D Plot", "Integrate...", "Integrate the graph over an interval", "",
     p2::Analyse<kIntegrate>, p2::CanAnalyse},
    {kDifferentiate, "2D Plot", "Differentiate...", "Differentiate the graph at a point", "",
     p2::Analyse<kDifferentiate>, p2::CanAnalyse},
    {kDrawTangent, "2D Plot", "Draw Tangent...", "Draw the tangent at a point", "",
     p2::Analyse<kDrawTangent>, p2::CanAnalyse},
    {kDrawDerivative, "2D Plot", "Draw Derivative", "Draw the graph's derivative", "",
     p2::DrawDerivative, p2::CanAnalyse},
    {kFindZeros, "2D Plot", "Find Zeros...", "Find the graph's zeros", "",
     p2::Analyse<kFindZeros>, p2::CanAnalyse},
    {kFindExtrema, "2D Plot", "Find Extrema...", "Find the graph's extrema", "",
     p2::Analyse<kFindExtrema>, p2::CanAnalyse},
    {kFindIntersections, "2D Plot", "Find Intersections...", "Find where two graphs meet", "",
     p2::Analyse<kFindIntersections>, p2::CanAnalyse},
    {kFindArea, "2D Plot", "Find Area...", "Find the area under the graph", "",
     p2::Analyse<kFindArea>, p2::CanAnalyse},
    {kFindArcLength, "2D Plot", "Find Arc Length...", "Find the graph's arc length", "",
     p2::Analyse<kFindArcLength>, p2::CanAnalyse},
    {kFindSurfaceArea, "2D Plot", "Find Surface Area...", "Find the surface of revolution", "",
     p2::Analyse<kFindSurfaceArea>, p2::CanAnalyse},
    {kFindVolume, "2D Plot", "Find Volume of Revolution...", "Find the volume of revolution", "",
     p2::Analyse<kFindVolume>, p2::CanAnalyse},
    {kFindCenterOfMass, "2D Plot", "Find Center of Mass...", "Find the centre of mass", "",
     p2::Analyse<kFindCenterOfMass>, p2::CanAnalyse},
    {kValueTable, "2D Plot", "Value Table...", "Tabulate the graph's values", "",
     p2::Analyse<kValueTable>, p2::CanAnalyse},
    kSeparator("2D Plot"),
    {kProperties, "2D Plot", "Graph Properties...", "Edit the selected graph", "",
     p2::GraphProperties, p2::HasGraphProperties},
    {kPlot2DOptions, "2D Plot", "Plot Options...", "Change the 2-D plot's options", "",
     p2::PlotOptions},
    // 3D Plot: what each command does, when it is enabled and checked, is the menu's table
    // in the project.
    {kAdd3DGraph, "3D Plot", "Add 3D Graph", "Add a 3D graph to the current project", "graph3d",
     p3c::AddGraph},
    kSeparator("3D Plot"),
    {kRotateLeft, "3D Plot/Rotate", "Left", "Rotate the graph to the left", "",
     p3c::Run<kRotateLeft>, p3c::Enabled<kRotateLeft>},
    {kRotateRight, "3D Plot/Rotate", "Right", "Rotate the graph to the right", "",
     p3c::Run<kRotateRight>, p3c::Enabled<kRotateRight>},
    {kRotateUp, "3D Plot/Rotate", "Up", "Rotate the graph upwards", "",
     p3c::Run<kRotateUp>, p3c::Enabled<kRotateUp>},
    {kRotateDown, "3D Plot/Rotate", "Down", "Rotate the graph downwards", "",
     p3c::Run<kRotateDown>, p3c::Enabled<kRotateDown>},
    {kStyleWireframe, "3D Plot/Style", "Wireframe", "Draw the graph with hidden lines", "",
     p3c::Run<kStyleWireframe>, p3c::Enabled<kStyleWireframe>, p3c::Checked<kStyleWireframe>},
    {kStyleHiddenLine, "3D Plot/Style", "Hidden Line", "Draw the graph without hidden lines", "",
     p3c::Run<kStyleHiddenLine>, p3c::Enabled<kStyleHiddenLine>, p3c::Checked<kStyleHiddenLine>},
    {kStyleSolidGrid, "3D Plot/Style", "Solid with grid", "Draw the graph without lighting", "",
     p3c::Run<kStyleSolidGrid>, p3c::Enabled<kStyleSolidGrid>, p3c::Checked<kStyleSolidGrid>},
    {kStyleSolid, "3D Plot/Style", "Solid without grid",
     "Draw the graph without grid or lighting", "",
     p3c::Run<kStyleSolid>, p3c::Enabled<kStyleSolid>, p3c::Checked<kStyleSolid>},
    {kStyleLightGrid, "3D Plot/Style", "Light gradient with grid",
     "Draw the graph with lighting", "",
     p3c::Run<kStyleLightGrid>, p3c::Enabled<kStyleLightGrid>, p3c::Checked<kStyleLightGrid>},
    {kStyleLight, "3D Plot/Style", "Light gradient without grid",
     "Draw the graph with lighting and without grid", "",
     p3c::Run<kStyleLight>, p3c::Enabled<kStyleLight>, p3c::Checked<kStyleLight>},
    {kAxesNormal, "3D Plot/Axes", "Normal", "Draw normal axes", "",
     p3c::Run<kAxesNormal>, p3c::Enabled<kAxesNormal>, p3c::Checked<kAxesNormal>},
    {kAxesFramed, "3D Plot/Axes", "Framed", "Draw framed axes", "",
     p3c::Run<kAxesFramed>, p3c::Enabled<kAxesFramed>, p3c::Checked<kAxesFramed>},
    {kAxesNone, "3D Plot/Axes", "None", "Draw no axes", "",
     p3c::Run<kAxesNone>, p3c::Enabled<kAxesNone>, p3c::Checked<kAxesNone>},
    {kAxesBoxed, "3D Plot/Axes", "Boxed", "Puts a cube around the graph", "",
     p3c::Run<kAxesBoxed>, p3c::Enabled<kAxesBoxed>, p3c::Checked<kAxesBoxed>},
    {kResolutionLow, "3D Plot/Resolution", "Low", "", "",
     p3c::Run<kResolutionLow>, p3c::Enabled<kResolutionLow>, p3c::Checked<kResolutionLow>},
    {kResolutionMedium, "3D Plot/Resolution", "Medium", "", "",
     p3c::Run<kResolutionMedium>, p3c::Enabled<kResolutionMedium>, p3c::Checked<kResolutionMedium>},
    {kResolutionHigh, "3D Plot/Resolution", "High", "", "",
     p3c::Run<kResolutionHigh>, p3c::Enabled<kResolutionHigh>, p3c::Checked<kResolutionHigh>},
    {kResolutionMaximum, "3D Plot/Resolution", "Maximum", "", "",
     p3c::Run<kResolutionMaximum>, p3c::Enabled<kResolutionMaximum>,
     p3c::Checked<kResolutionMaximum>},
    {kNoPerspective, "3D Plot/Projection", "No Perspective", "", "",
     p3c::Run<kNoPerspective>, p3c::Enabled<kNoPerspective>},
    {kNearPerspective, "3D Plot/Projection", "Near Perspective", "", "",
     p3c::Run<kNearPerspective>, p3c::Enabled<kNearPerspective>, p3c::Checked<kNearPerspective>},
    {kMediumPerspective, "3D Plot/Projection", "Medium Perspective", "", "",
     p3c::Run<kMediumPerspective>, p3c::Enabled<kMediumPerspective>,
     p3c::Checked<kMediumPerspective>},
    {kFarPerspective, "3D Plot/Projection", "Far Perspective", "", "",
     p3c::Run<kFarPerspective>, p3c::Enabled<kFarPerspective>, p3c::Checked<kFarPerspective>},
    {kViewsOne, "3D Plot/Views", "One", "", "",
     p3c::Run<kViewsOne>, p3c::Enabled<kViewsOne>, p3c::Checked<kViewsOne>},
    {kViewsTwo, "3D Plot/Views", "Two", "", "",
     p3c::Run<kViewsTwo>, p3c::Enabled<kViewsTwo>, p3c::Checked<kViewsTwo>},
    {kViewsFour, "3D Plot/Views", "Four", "", "",
     p3c::Run<kViewsFour>, p3c::Enabled<kViewsFour>, p3c::Checked<kViewsFour>},
    {kViewsSix, "3D Plot/Views", "Six", "", "",
     p3c::Run<kViewsSix>, p3c::Enabled<kViewsSix>, p3c::Checked<kViewsSix>},
    {kViewsEight, "3D Plot/Views", "Eight", "", "",
     p3c::Run<kViewsEight>, p3c::Enabled<kViewsEight>, p3c::Checked<kViewsEight>},
    kSeparator("3D Plot"),
    {kProperties, "3D Plot", "Graph Properties...", "", "", p3c::GraphProperties,
     p3c::HasGraph},
    {kPlot3DOptions, "3D Plot", "Plot Options...", "Set the options for the 3D Plot", "",
     p3c::PlotOptions},
    // Tools
    {kFinanceBox, "Tools", "Finance Box", "Show or hide the finance box", "",
     tc::ToggleFinanceBox, nullptr, tc::FinanceBoxShown},
    {kUnitConverter, "Tools", "Unit Converter", "Show or hide the unit converter", "",
     tc::ToggleUnitConverter, nullptr, tc::UnitConverterShown},
    kSeparator("Tools"),
    {kOptions, "Tools", "Options...", "Change the program's options", "", tc::Options},
    // Help
    {kHelpContents, "Help", "Contents", "Show the help pages", "help", hc::Contents},
    {kHomepage, "Help", "Orvella Software Homepage", "Open the program's web page", "",
     hc::Homepage},
    kSeparator("Help"),
    {kAbout, "Help", "&About Orvella Math Toolkit...", "Show the program's name and version",
     "about", hc::About},
    // Outside the menu bar: the tool bar, the popups and the keys.
    {kBold, "", "Bold", "Make the worksheet's selection bold", "bold"},
    {kItalic, "", "Italic", "Make the worksheet's selection italic", "italic"},
    {kUnderline, "", "Underline", "Underline the worksheet's selection", "underline"},
    {kInsertFunction, "", "Insert Function", "Insert a function into the workspace",
     "function", wc::InsertFunction, wc::WorksheetShown},
    {kUndo, "", "Undo", "Undo the last change", "", ec::Undo, ec::CanUndo},
    {kSelectAll, "", "Select All", "Select the whole worksheet", "", wc::SelectAll},
    {kWorksheetOptions, "", "Options...", "Change the worksheet's options", "",
     wc::WorksheetOptions},
    {kAdd2DGraph, "", "Add Graph", "Add a function graph to the 2-D plot", "", p2::Add2DGraph},
    {kRecenter, "", "Recenter", "Centre the plot on the point clicked", "",
     p2::ViewCommand<kRecenter>, p2::HasPlotView},
    {kZoomIn, "", "Zoom In", "Zoom into the plot", "", p2::ViewCommand<kZoomIn>,
     p2::HasPlotView},
    {kZoomOut, "", "Zoom Out", "Zoom out of the plot", "", p2::ViewCommand<kZoomOut>,
     p2::HasPlotView},
    {kZoomOriginal, "", "Zoom Original", "Return to the plot's first range", "",
     p2::ViewCommand<kZoomOriginal>, p2::HasPlotView},
    {kShowGrid, "", "Show Grid", "Show or hide the plot's grid", "", p2::ToggleGrid<false>,
     nullptr, p2::GridShown<false>},
    {kPlotAxesNormal, "", "Normal", "Axes through the origin", "", p2::SetAxisType<false, 0>,
     nullptr, p2::IsAxisType<false, 0>},
    {kPlotAxesFrame, "", "Frame", "Axes along the frame", "", p2::SetAxisType<false, 1>,
     nullptr, p2::IsAxisType<false, 1>},
    {kPlotAxesNone, "", "None", "No axes", "", p2::SetAxisType<false, 4>, nullptr,
     p2::IsAxisType<false, 4>},
    {kPlotAxesBoxed, "", "Boxed", "Axes with a box", "", p2::ToggleBoxed<false>, nullptr,
     p2::Boxed<false>},
    {kPlotPopupOptions, "", "Plot Options...", "Change the plot's options", "", p2::PlotOptions},
    {kDataShowGrid, "", "Show Grid", "Show or hide the plot's grid", "", p2::ToggleGrid<true>,
     nullptr, p2::GridShown<true>},
    {kDataAxesNormal, "", "Normal", "Axes through the origin", "", p2::SetAxisType<true, 0>,
     nullptr, p2::IsAxisType<true, 0>},
    {kDataAxesFrame, "", "Frame", "Axes along the frame", "", p2::SetAxisType<true, 1>,
     nullptr, p2::IsAxisType<true, 1>},
    {kDataAxesNone, "", "None", "No axes", "", p2::SetAxisType<true, 4>, nullptr,
     p2::IsAxisType<true, 4>},
    {kDataAxesBoxed, "", "Boxed", "Axes with a box", "", p2::ToggleBoxed<true>, nullptr,
     p2::Boxed<true>},
    {kDataPlotPopupOptions, "", "Plot Options...", "Change the data plot's options", "",
     p2::DataPlotOptions},
    {kInsertRow, "", "Insert Row", "Insert a row above the current one", "", gc::InsertRow,
     gc::GridShowsItem},
    {kInsertColumn, "", "Insert Column", "Insert a column before the current one", "",
     gc::InsertColumn, gc::GridShowsMatrix},
    {kDeleteRow, "", "Delete Row", "Delete the current row", "", gc::DeleteRow,
     gc::GridShowsItem},
    {kDeleteColumn, "", "Delete Column", "Delete the current column", "", gc::DeleteColumn,
     gc::GridShowsMatrix},
    {kDeleteItem, "", "Delete Item", "Delete the entry in the current row", "",
     page_commands::DeleteItem, page_commands::CanDeleteItem},
    {kAddToFavorites, "", "Add To Favorites", "Add the function to the favourites", "",
     page_commands::AddToFavorites, page_commands::CanAddToFavorites},
    {kGridCut, "", "Cut", "Cut the selected cells", "", gc::Cut, gc::GridCanPaste},
    {kGridCopy, "", "Copy", "Copy the selected cells", "", gc::Copy, gc::GridShowsItem},
    {kGridPaste, "", "Paste", "Paste into the grid", "", gc::Paste, gc::GridCanPaste},
    {kSendToWorkspace, "", "Send to Workspace", "Write the entry into the worksheet"},
    {kShowWorksheetOnly, "", "Workspace", "Show the worksheet alone", "",
     vc::ShowSingleView<kViewWorkspace>},
    {kShowPlotOnly, "", "Plot", "Show the 2-D plot alone", "", vc::ShowSingleView<kView2DPlot>},
    {kShowPlot3DOnly, "", "3D Plot", "Show the 3-D plot alone", "",
     vc::ShowSingleView<kView3DPlot>},
    {kShowGridOnly, "", "Grid", "Show the grid alone", "", vc::ShowSingleView<kViewGrid>},
    {kShowAllViews, "", "All", "Show all views", "", vc::ShowSingleView<15>},
    {kNextPane, "", "Next Pane\tF6", "Move to the next pane", "", vc::NextPane},
    {kPreviousPane, "", "Previous Pane\tShift+F6", "Move to the previous pane", "",
     vc::PreviousPane},
};

// Each id is resolved through CommandSet::Action, which returns the first row of that id. So
// kProperties is the View menu's Properties entry with its icon, kAnalyze is the Data Analysis
// entry, and kAdd2DGraph is the 2D Plot menu's "Add 2D Graph...". A 0 becomes a separator. The
// Bold, Italic and Underline buttons stay disabled because their rows have no handler. The tool
// bar and the menus share the same QAction objects, so a button's enabled and checked state always
// matches its menu entry.
constexpr int kToolBarOrder[] = {kNew, kOpen, kSave, kPrint, 0, kProjectExplorer, 0, kCut, kCopy,
                            kPaste, 0, kSortAscending, kSortDescending, 0, kBold, kItalic,
                            kUnderline, 0, kAddDataTable, kAdd2DGraph, kAdd3DGraph, 0,
                            kProperties, kAnalyze, 0, kInsertFunction, kAbout, 0, kRemove};

// These keys are added to whatever shortcut the label already carries. Undo's label has none, so
// Ctrl+Z and Alt+Backspace are its only keys. Cut keeps Ctrl+X and gains Shift+Delete. Copy and
// Paste likewise gain their Insert-key forms alongside Ctrl+C and Ctrl+V.
constexpr ExtraShortcut kExtraShortcuts[] = {
    {kUndo, "Ctrl+Z"},         {kUndo, "Alt+Backspace"}, {kCut, "Shift+Delete"},
    {kCopy, "Ctrl+Insert"},    {kPaste, "Shift+Insert"},
};

// The explorer's popups.
constexpr int kDataTablesPopup[] = {kAddDataTable};
// kDataPlotOptions is the Data Analysis menu's Plot Options row, not the popup-only
// kDataPlotPopupOptions. Both run p2::DataPlotOptions.
constexpr int kDataPlotPopup[] = {kDataPlotOptions};
// kAdd2DGraph resolves to the 2D Plot menu row, so this popup shows "Add 2D Graph..." rather than
// "Add Graph".
constexpr int kPlot2DPopup[] = {kAdd2DGraph, kPlot2DOptions};
// Both entries are 3D Plot menu rows. kPlot3DOptions has no rule, so it is enabled whenever it can
// run.
constexpr int kPlot3DPopup[] = {kAdd3DGraph, kPlot3DOptions};
constexpr int kListsPopup[] = {kAddList};
constexpr int kMatricesPopup[] = {kAddMatrix};
// kOptions here is the Tools menu's program options, not kAnalysisOptions. Each 0 becomes a
// separator.
constexpr int kDefaultPopup[] = {kAdd2DGraph, kAdd3DGraph, 0, kAddDataTable, kAddList,
                                 kAddMatrix, 0, kOptions};
// The kinds' popups: what can be done to the item right-clicked.
constexpr int kTablePopup[] = {kAnalyze, kFitToLine, kNonlinearFit, 0, kRename, kRemove};
// Compare Lists is enabled by the document's CanCompareLists, the same rule as in the Data
// Analysis menu.
constexpr int kListPopup[] = {kAnalyze, kCompareLists, 0, kRename, kRemove};
// Only two of the matrix commands are offered. Being the menu's own actions, they share the
// CanUseMatrix rule and state.
constexpr int kMatrixPopup[] = {kDeterminant, kInverseMatrix, 0, kRename, kRemove};
// kProperties resolves to the View menu's row, which runs p2::GraphProperties under
// dc::HasProperties.
constexpr int kGraph2DPopup[] = {kProperties, 0, kRemove};
// Unlike a function graph, a data graph can also be renamed from its popup.
constexpr int kDataGraphPopup[] = {kProperties, 0, kRename, kRemove};
constexpr int kGraph3DPopup[] = {kProperties, 0, kRemove};
// The views' popups.
constexpr int kWorkspacePopup[] = {kCut, kCopy, kPaste, 0, kSelectAll, 0, kWorksheetOptions};
// The grid's popups by the kind of item it shows.
constexpr int kTableGridPopup[] = {kInsertRow, kDeleteRow, 0, kGridCut, kGridCopy, kGridPaste};
// Matrices add the column commands, enabled by GridShowsMatrix. The cut, copy and paste entries
// are the grid's own rows, not the Edit menu's, with their own enabling rules.
constexpr int kMatrixGridPopup[] = {kInsertRow, kInsertColumn, kDeleteRow, kDeleteColumn, 0,
                                    kGridCut,   kGridCopy,     kGridPaste};
// These are the four View toggles. Each needs a selection and is checked while its view shows.
constexpr int kToggleViewsPopup[] = {kToggleWorkspace, kToggle2DPlot, kToggle3DPlot,
                                     kToggleGrid};

// FindPopup matches these titles exactly, so a caller must pass "&2D Graph" with its ampersand.
// BuildPopup also uses the title as the menu's own title. "Table Grid" and "List Grid" share one
// list, so tables and lists get the same grid popup. The popup titles "2D Plot" and "3D Plot" are
// looked up only in this array; they have no tie to the menu places of the same name.
constexpr PopupMenu kPopups[] = {
    {"Data Tables", kDataTablesPopup}, {"Data Plot", kDataPlotPopup},
    {"2D Plot", kPlot2DPopup},         {"3D Plot", kPlot3DPopup},
    {"Lists", kListsPopup},            {"Matrices", kMatricesPopup},
    {"Default", kDefaultPopup},        {"Data Table", kTablePopup},
    {"List", kListPopup},              {"Matrix", kMatrixPopup},
    {"&2D Graph", kGraph2DPopup},      {"Data Graph", kDataGraphPopup},
    {"3D Graph", kGraph3DPopup},       {"Workspace", kWorkspacePopup},
    {"Toggle Views", kToggleViewsPopup},
    {"Table Grid", kTableGridPopup},   {"List Grid", kTableGridPopup},
    {"Matrix Grid", kMatrixGridPopup},
};

}  // namespace

// This is a span over the static array, so the row pointers that CommandSet and GraphAnalysisRow
// keep stay valid for the whole run.
std::span<const CommandRow> CommandTable() { return kRows; }

// Skipping empty labels keeps separators out, so FindCommand(0) is null. For a repeated id the
// first labelled row wins; kAnalyze, for example, gives the Data Analysis row, not the 2D Plot
// one.
const CommandRow* FindCommand(int id) {
  for (const CommandRow& row : kRows) {
    if (row.id == id && !row.label.empty()) return &row;
  }
  return nullptr;
}

// These are spans over static arrays, valid for the whole run. A 0 in the tool bar order is a
// separator.
std::span<const int> ToolBarCommands() { return kToolBarOrder; }
std::span<const ExtraShortcut> ExtraShortcuts() { return kExtraShortcuts; }
std::span<const PopupMenu> PopupMenus() { return kPopups; }

// A linear, case-sensitive search that returns the first popup with an equal title, or null for
// none.
const PopupMenu* FindPopup(std::string_view title) {
  for (const PopupMenu& popup : kPopups) {
    if (popup.title == title) return &popup;
  }
  return nullptr;
}

}  // namespace orvella::shell
