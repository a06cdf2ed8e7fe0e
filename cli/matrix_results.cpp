/*
 * Runs the matrix subcommands on a CDataMatrix and wraps each outcome in a MatrixResult: a named
 * matrix, or a refusal message. Tables map subcommand names to a function or to a MatrixOperation.
 * Each single-matrix command first checks the shape, then calls the analysis routine, and turns a
 * failing CalcError into its ErrorText. Results that come out as lists, the solution and the
 * eigenvalues, become one-column matrices. The two eigen commands share one decomposition step.
 * Combining two matrices goes through MatrixOperationModel on copies of both, so that model does
 * the dimension check and gives the result its name.
 */
#include "cli/matrix_results.h"

#include <array>
#include <memory>
#include <vector>

#include "analysis/matrix_operation_model.h"
#include "cli/named_choices.h"
#include "engine/text_util.h"
#include "project/matrix_commands.h"

namespace orvella::cli {
namespace {

// Names are matched through FindChoice. Each name selects the function that computes its result.
constexpr std::array<NamedChoice<UnaryMatrixCommand>, 5> kUnaryCommands{{
    {"det", DeterminantResult},
    {"inverse", InverseResult},
    {"solve", SolutionResult},
    {"eigenvalues", EigenvaluesResult},
    {"eigenvectors", EigenvectorsResult},
}};

constexpr std::array<NamedChoice<MatrixOperation>, 3> kOperations{{
    {"add", MatrixOperation::kAdd},
    {"subtract", MatrixOperation::kSubtract},
    {"multiply", MatrixOperation::kMultiply},
}};

// No matrix and no worksheet line; only the message is set.
MatrixResult Refused(std::string_view message) { return {std::nullopt, std::string(message), {}}; }

// The matrix is taken by value, so callers move their result in without a further copy.
MatrixResult Named(CDataMatrix matrix, std::string name) {
  matrix.SetName(std::move(name));
  return {std::move(matrix), {}, {}};
}

// Zero rows counts as not square, so an empty matrix is refused before any routine runs on it.
bool IsNonEmptySquare(const CDataMatrix& matrix) {
  return matrix.Rows() > 0 && matrix.Rows() == matrix.Columns();
}

// Cells are numbered from 1 here, both in the list and in the matrix. A list of 3 values becomes a
// 3 x 1 matrix.
CDataMatrix ColumnMatrix(const CDataList& values) {
  CDataMatrix column;
  column.Resize(values.Count(), 1, false);
  for (int i = 1; i <= values.Count(); ++i) column.SetCell(i, 1, values.Value(i));
  return column;
}

struct EigenResults {
  CDataList values;
  CDataMatrix vectors;
};

// The two eigen commands share the decomposition and its refusals.
std::optional<EigenResults> Decompose(const CDataMatrix& matrix, std::string_view shapeMessage,
                                      std::string& message) {
  // The caller supplies the shape message, so each eigen command refuses in its own words.
  if (!IsNonEmptySquare(matrix)) {
    message = shapeMessage;
    return std::nullopt;
  }
  EigenResults results;
  std::vector<std::complex<double>> complexValues;
  // complexValues is filled by EigenDecompose and used only to word the failure message.
  const CalcError code =
      EigenDecompose(matrix, results.values, results.vectors, &complexValues);
  if (code == kNoError) return results;
  message = EigenFailureMessage(code, complexValues);
  return std::nullopt;
}

}  // namespace

UnaryMatrixCommand FindUnaryMatrixCommand(std::string_view name) {
  // value_or(nullptr) turns an unknown name into the null function pointer that callers test for.
  return FindChoice<UnaryMatrixCommand>(kUnaryCommands, name).value_or(nullptr);
}

std::optional<MatrixOperation> FindMatrixOperation(std::string_view name) {
  return FindChoice<MatrixOperation>(kOperations, name);
}

MatrixResult DeterminantResult(const CDataMatrix& matrix) {
  if (!IsNonEmptySquare(matrix)) return Refused(kDeterminantShapeMessage);
  double determinant = 0.0;
  if (CalcError code = MatrixDeterminant(matrix, determinant); code != kNoError) {
    return Refused(ErrorText(code));
  }
  CDataMatrix value;
  value.Resize(1, 1, false);
  value.SetCell(1, 1, determinant);
  // For a matrix named A, the name is "Determinant of matrix A". The number also goes into
  // worksheetLine.
  MatrixResult result = Named(std::move(value), "Determinant of matrix " + matrix.Name());
  result.worksheetLine = DeterminantLine(matrix.Name(), determinant);
  return result;
}

MatrixResult InverseResult(const CDataMatrix& matrix) {
  if (!IsNonEmptySquare(matrix)) return Refused(kInverseShapeMessage);
  CDataMatrix inverse;
  // InvertMatrix changes the matrix it is given, so it works on a copy and the caller's matrix
  // keeps its values.
  inverse.CopyFrom(matrix);
  if (CalcError code = InvertMatrix(inverse); code != kNoError) return Refused(ErrorText(code));
  return Named(std::move(inverse), "Inverse of " + matrix.Name());
}

MatrixResult SolutionResult(const CDataMatrix& matrix) {
  // An augmented system needs n rows and n + 1 columns. For example, 3 x 4 gives 3 unknowns, while
  // 3 x 3 and 0 x 1 are refused.
  if (matrix.Rows() < 1 || matrix.Columns() != matrix.Rows() + 1) {
    return Refused(kSolveShapeMessage);
  }
  CDataList solution;
  if (CalcError code = SolveAugmented(matrix, solution); code != kNoError) {
    return Refused(ErrorText(code));
  }
  // The n unknowns come back as an n x 1 column.
  return Named(ColumnMatrix(solution), "Solution of " + matrix.Name());
}

MatrixResult EigenvaluesResult(const CDataMatrix& matrix) {
  std::string message;
  std::optional<EigenResults> results = Decompose(matrix, kEigenvaluesShapeMessage, message);
  if (!results) return Refused(message);
  return Named(ColumnMatrix(results->values), "EigenValues of " + matrix.Name());
}

MatrixResult EigenvectorsResult(const CDataMatrix& matrix) {
  std::string message;
  std::optional<EigenResults> results = Decompose(matrix, kEigenvectorsShapeMessage, message);
  if (!results) return Refused(message);
  return Named(std::move(results->vectors), "EigenVectors of " + matrix.Name());
}

MatrixResult CombinedResult(const CDataMatrix& first, const CDataMatrix& second,
                            MatrixOperation operation) {
  // The dialog's model checks the dimensions and proposes the name, as it does for the
  // program's own matrices.
  NamedItems<CDataMatrix> operands;
  // The operands are const references, and NamedItems owns what is appended. So each one is
  // copied, keeping its name for the model's result name.
  for (const CDataMatrix* matrix : {&first, &second}) {
    auto copy = std::make_unique<CDataMatrix>();
    copy->CopyFrom(*matrix);
    copy->SetName(matrix->Name());
    operands.Append(std::move(copy));
  }
  MatrixOperationModel model(operands);
  model.SetOperation(operation);
  model.SelectSecondMatrix(1);
  MatrixOperationOutcome outcome = model.Execute();
  // A null result means the model refused, for example on dimensions that do not fit, and its
  // message is passed on.
  if (outcome.result == nullptr) return Refused(outcome.message);
  // The model's matrix is moved out of its pointer into the optional.
  return {std::move(*outcome.result), {}, {}};
}

}  // namespace orvella::cli
