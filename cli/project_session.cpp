/*
 * Holds one document wired to an in-memory settings store and worksheet, and passes opening and
 * saving through to the project file functions, handing back their messages for the user.
 * OpenOrStartNew either reads a file or, for a new project, only records its absolute path so a
 * later save creates it. Info builds a plain-text summary: a count line for each kind of item,
 * then one indented line per item.
 */
#include "cli/project_session.h"

#include <iterator>
#include <sstream>

#include "engine/text_util.h"
#include "project/project_file.h"

namespace orvella::cli {
namespace {

// Two spaces before each item line under a heading.
constexpr const char* kIndent = "  ";

// Every enum value has its case; "unknown" covers any other value the layout may hold.
const char* LayoutName(TableLayout layout) {
  switch (layout) {
    case TableLayout::kX: return "X";
    case TableLayout::kXY: return "XY";
    case TableLayout::kXYError: return "XY with errors";
    case TableLayout::kFixed: return "fixed";
    case TableLayout::kIndependent: return "independent columns";
  }
  return "unknown";
}

// Items are dereferenced, so the range holds pointers or pointer-like handles; the count uses
// std::distance so any range with begin and end works. Two lists give "Lists: 2" followed by two
// indented lines.
template <typename Items, typename Describe>
void ListItems(std::ostream& out, const char* heading, const Items& items, Describe describe) {
  out << heading << ": " << std::distance(items.begin(), items.end()) << "\n";
  for (const auto& item : items) {
    out << kIndent;
    describe(out, *item);
    out << "\n";
  }
}

// Counted(1, "row", "rows") gives "1 row"; 0 and every other count take the plural, as in "0
// rows".
std::string Counted(std::size_t count, const char* singular, const char* plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace

// document_ is declared after settings_ and worksheet_, so both exist before the document is built
// with the settings store and connected to the worksheet.
ProjectSession::ProjectSession(CSymbolStore& symbols) : document_(settings_, symbols) {
  document_.ConnectWorksheet(&worksheet_);
  document_.OnNewDocument();
}

std::string ProjectSession::Open(const std::filesystem::path& file) {
  return OpenProject(document_, file).message;
}

// Open is used unless a new project was asked for and the file is missing; when existence could
// not be checked, Open runs and reports the problem.
std::string ProjectSession::OpenOrStartNew(const std::filesystem::path& file, bool startNew) {
  std::error_code error;
  // A dangling symbolic link counts as missing: saving creates the file it names.
  if (!startNew || std::filesystem::exists(file, error) || error) return Open(file);
  // Nothing is read: the document stays as the constructor left it, with only its path set.
  document_.SetPathName(std::filesystem::absolute(file, error).string());
  return {};
}

std::string ProjectSession::Save(const std::filesystem::path& file) {
  return SaveProject(document_, file);
}

// Sections always appear in the same order, each with its count even when that is 0.
std::string ProjectSession::Info() {
  CMyDocument& document = document_;
  std::ostringstream out;
  out << "Project: " << document.PathName() << "\n";
  ListItems(out, "Data tables", document.Tables(), [](std::ostream& line, const CDataTable& table) {
    line << table.Name() << " (" << LayoutName(table.Layout()) << ", "
         << Counted(table.ColumnCount(), "column", "columns") << ", "
         << Counted(table.RowCount(), "row", "rows") << ")";
  });
  ListItems(out, "Lists", document.Lists(), [](std::ostream& line, const CDataList& list) {
    line << list.Name() << " (" << Counted(list.Count(), "value", "values") << ")";
  });
  ListItems(out, "Matrices", document.Matrices(), [](std::ostream& line, const CDataMatrix& matrix) {
    line << matrix.Name() << " (" << matrix.Rows() << " x " << matrix.Columns() << ")";
  });
  ListItems(out, "2-D graphs", document.FunctionPlot().Graphs(),
            [](std::ostream& line, const CGraph2D& graph) { line << graph.Label(); });
  ListItems(out, "Data graphs", document.DataPlot().Graphs(),
            [](std::ostream& line, const CGraph2D& graph) {
              line << graph.Label();
              // The table's name is added only for a data graph that has a table.
              if (graph.DataTable() != nullptr) line << " (table " << graph.DataTable()->Name() << ")";
            });
  ListItems(out, "3-D graphs", document.Plot3D().Graphs(),
            [](std::ostream& line, const CGraph3D& graph) { line << graph.Label(); });
  // Variables come after the graphs, value variables before expression variables, and the
  // worksheet's line count comes last.
  const CCalcEngine& engine = document.Engine();
  out << "Variables: " << engine.Variables().size() << "\n";
  for (const ValueVariable& variable : engine.Variables()) {
    out << kIndent << variable.name << " = " << PrintGeneral(variable.value, 15) << "\n";
  }
  out << "Expression variables: " << engine.ExpressionVariables().size() << "\n";
  for (const ExpressionVariable& variable : engine.ExpressionVariables()) {
    out << kIndent << variable.name << " = " << variable.formula << "\n";
  }
  out << "Worksheet: " << Counted(worksheet_.LineCount(), "line", "lines") << "\n";
  return out.str();
}

}  // namespace orvella::cli
