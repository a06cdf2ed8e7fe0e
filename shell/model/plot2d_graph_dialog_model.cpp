/*
 * Builds, checks and applies the fields of the 2-D graph dialog. FieldsForNewGraph and
 * FieldsOfGraph fill the fields from a template or from an existing graph. CheckGraph2DFields
 * trims the expressions and then tests, stopping at the first failure, that the needed expressions
 * are present, that each parses for its variable through the engine, and that the domain
 * increases. ApplyGraph2DFields copies the fields into a graph. MakeGraph2D reuses it for a new
 * graph, and SetGraph2DDefault reuses it for the template written to the settings store.
 */
#include "shell/model/plot2d_graph_dialog_model.h"

#include "engine/calc_engine.h"
#include "engine/text_util.h"
#include "graphing/graph_expression_check.h"
#include "graphing/plot2d_defaults.h"

namespace orvella::shell {
namespace {

// Pairs a message with the box to focus; every failure in this file is returned through it.
std::optional<Graph2DProblem> Problem(std::string_view message, Graph2DBox box) {
  return Graph2DProblem{std::string(message), box};
}

bool IsParametric(const Graph2DFields& fields) {
  return fields.type == GraphType2D::kParametric;
}

// The domain boxes hold numbers; NaN fails the comparison as a reversed domain does.
bool DomainIncreasing(const Graph2DFields& fields) { return fields.domainMax > fields.domainMin; }

std::optional<Graph2DProblem> CheckRequired(const Graph2DFields& fields) {
  // Data graphs skip this check, so their empty expressions pass here and CheckParses then skips
  // them too.
  if (!fields.curveRequired) return std::nullopt;
  switch (fields.type) {
    case GraphType2D::kRectangular:
      if (fields.expression.empty()) return Problem(kExpressionOfXMessage, Graph2DBox::Expression);
      break;
    case GraphType2D::kPolar:
      if (fields.expression.empty()) return Problem(kExpressionOfTMessage, Graph2DBox::Expression);
      break;
    case GraphType2D::kParametric:
      // x(t) is checked before y(t), so when both are empty the focus goes to the x(t) box.
      if (fields.xOfT.empty()) return Problem(kExpressionOfTMessage, Graph2DBox::XOfT);
      if (fields.yOfT.empty()) return Problem(kExpressionOfTMessage, Graph2DBox::YOfT);
      break;
  }
  return std::nullopt;
}

std::optional<Graph2DProblem> CheckParses(CCalcEngine& engine, const std::string& text,
                                          GraphVariables variables, Graph2DBox box) {
  // A data graph without a curve has nothing to parse.
  if (text.empty()) return std::nullopt;
  const CalcError code = CheckGraphExpression(engine, text, variables);
  if (code == kNoError) return std::nullopt;
  // The message is the engine's text for the error code, not one of this dialog's message
  // constants.
  return Problem(CCalcEngine::ErrorText(code), box);
}

}  // namespace

std::string_view ExpressionCaption(GraphType2D type) {
  // Every type but polar, parametric included, gets the "y = " caption.
  return type == GraphType2D::kPolar ? "r(t) = " : "y = ";
}

Graph2DFields FieldsForNewGraph(const CGraph2D& graphTemplate) {
  Graph2DFields fields;
  // A new graph always starts as rectangular, whatever the template's type is, and its expressions
  // start empty.
  fields.type = GraphType2D::kRectangular;
  fields.domainMin = graphTemplate.DomainMin();
  fields.domainMax = graphTemplate.DomainMax();
  fields.colour = graphTemplate.Colour();
  fields.style = graphTemplate.Style();
  fields.width = graphTemplate.Width();
  return fields;
}

Graph2DFields FieldsOfGraph(const CGraph2D& graph, bool isDataGraph) {
  Graph2DFields fields;
  fields.type = graph.Type();
  // Parametric graphs keep x(t) in Expr1 and y(t) in Expr2; the other types use Expr1 only.
  if (IsParametric(fields)) {
    fields.xOfT = graph.Expr1();
    fields.yOfT = graph.Expr2();
  } else {
    fields.expression = graph.Expr1();
  }
  fields.domainMin = graph.DomainMin();
  fields.domainMax = graph.DomainMax();
  fields.colour = graph.Colour();
  fields.style = graph.Style();
  fields.width = graph.Width();
  fields.equationEditable = graph.IsEditable();
  fields.curveRequired = !isDataGraph;
  return fields;
}

std::optional<Graph2DProblem> CheckGraph2DFields(Graph2DFields& fields, CCalcEngine& engine) {
  // Trimming happens before the editable test, so even a fitted curve's fields reach Apply
  // trimmed.
  fields.expression = std::string(Trim(fields.expression));
  fields.xOfT = std::string(Trim(fields.xOfT));
  fields.yOfT = std::string(Trim(fields.yOfT));
  // A fitted curve's equation and domain are disabled: nothing of them to check.
  if (!fields.equationEditable) return std::nullopt;
  if (auto problem = CheckRequired(fields)) return problem;
  if (IsParametric(fields)) {
    if (auto problem = CheckParses(engine, fields.xOfT, GraphVariables::kT, Graph2DBox::XOfT)) {
      return problem;
    }
    if (auto problem = CheckParses(engine, fields.yOfT, GraphVariables::kT, Graph2DBox::YOfT)) {
      return problem;
    }
  } else {
    // Polar expressions are tested against t and rectangular ones against x.
    const GraphVariables variables =
        fields.type == GraphType2D::kRectangular ? GraphVariables::kX : GraphVariables::kT;
    if (auto problem =
            CheckParses(engine, fields.expression, variables, Graph2DBox::Expression)) {
      return problem;
    }
  }
  // This is reached only after the expressions pass. A domain of 5 to 5 fails, as does a NaN
  // bound.
  if (!DomainIncreasing(fields)) return Problem(kInvalidDomainMessage, Graph2DBox::DomainMin);
  return std::nullopt;
}

void ApplyGraph2DFields(const Graph2DFields& fields, CGraph2D& graph) {
  if (fields.equationEditable) {
    const bool parametric = IsParametric(fields);
    // Non-parametric graphs get an empty second expression. For a fitted curve the equation and
    // domain are left alone, while the look is set in every case.
    graph.Set(parametric ? fields.xOfT : fields.expression, parametric ? fields.yOfT : "",
              fields.type, fields.domainMin, fields.domainMax);
  }
  graph.SetColour(fields.colour);
  graph.SetStyle(fields.style);
  graph.SetWidth(fields.width);
}

std::unique_ptr<CGraph2D> MakeGraph2D(const Graph2DFields& fields) {
  auto graph = std::make_unique<CGraph2D>();
  ApplyGraph2DFields(fields, *graph);
  return graph;
}

std::optional<Graph2DProblem> SetGraph2DDefault(const Graph2DFields& fields,
                                                CGraph2D& graphTemplate,
                                                platform::SettingsStore& store,
                                                std::string_view section) {
  if (!DomainIncreasing(fields)) return Problem(kInvalidDomainMessage, Graph2DBox::DomainMin);
  // The copy forces equationEditable, so the template takes the type, expressions and domain even
  // when the dialog shows a fitted curve. Only the domain is checked first.
  Graph2DFields copy = fields;
  copy.equationEditable = true;
  ApplyGraph2DFields(copy, graphTemplate);
  WriteGraphTemplate(store, section, graphTemplate);
  return std::nullopt;
}

}  // namespace orvella::shell
