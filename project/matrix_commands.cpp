/*
 * Carries out the matrix commands on the explorer's selected matrix. Each command fetches the
 * selection through SelectedMatrix, checks its shape, and runs an analysis routine. The result is
 * either written as a line in the worksheet (the determinant) or added to the document as a new
 * named matrix. Failures reach the user through the prompter, by way of ReportFailure, RefuseShape
 * or EigenFailureMessage. RunMatrixCommand dispatches a command id through the fixed
 * kMatrixCommands table, and ExecuteMatrixOperation hands the matrix-operation dialog's result to
 * the document.
 */
#include "project/matrix_commands.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/matrix_operation_model.h"
#include "analysis/matrix_operations.h"
#include "analysis/nonsymmetric_eigen.h"
#include "engine/text_util.h"
#include "platform/prompter.h"
#include "project/my_document.h"
#include "worksheet/report_writer.h"

namespace orvella {
namespace {

// Null when the selection is not a matrix; otherwise whatever Find returns for the stored index.
// Callers treat null as nothing selected and return kNoError without doing anything.
const CDataMatrix* SelectedMatrix(CMyDocument& document) {
  const DocumentSelection& selection = document.Selection();
  if (selection.kind != ItemKind::Matrix) return nullptr;
  return document.Matrices().Find(selection.index);
}

// A copy of the source (values, not the name) named `name`.
std::unique_ptr<CDataMatrix> NamedCopy(const CDataMatrix& source, std::string name) {
  auto copy = std::make_unique<CDataMatrix>();
  copy->CopyFrom(source);
  copy->SetName(std::move(name));
  return copy;
}

// A list as an n x 1 matrix named `name`.
std::unique_ptr<CDataMatrix> ColumnMatrix(const CDataList& values, std::string name) {
  auto column = std::make_unique<CDataMatrix>();
  // When Resize fails the result is null, and the caller passes that null straight to AddMatrix.
  // Cells are 1-based: a list of 3 values fills (1,1), (2,1) and (3,1).
  if (column->Resize(values.Count(), 1, false) != kNoError) return nullptr;
  for (int i = 1; i <= values.Count(); ++i) column->SetCell(i, 1, values.Value(i));
  column->SetName(std::move(name));
  return column;
}

// Shape refusals have messages of their own and a row of zeros passes silently; anything
// else (only running out of memory today) is shown with its error text.
CalcError ReportFailure(platform::Prompter& prompter, CalcError code) {
  if (code != kNoError && code != kInvalidData) prompter.Inform(ErrorText(code));
  return code;
}

// Every shape refusal returns kInvalidParameter, which keeps a refused shape apart from a failed
// computation.
CalcError RefuseShape(platform::Prompter& prompter, std::string_view message) {
  prompter.Inform(message);
  return kInvalidParameter;
}

// A 3 x 3 matrix passes; 3 x 4 and 0 x 0 are refused.
bool IsNonEmptySquare(const CDataMatrix& matrix) {
  return matrix.Rows() > 0 && matrix.Rows() == matrix.Columns();
}

// The eigen commands differ only in the message for a wrong shape and what they keep.
struct EigenCommand {
  std::string_view shapeMessage;
  // True adds only the eigenvector matrix and false only the eigenvalue column, so one run adds
  // one matrix, never both.
  bool keepsVectors;
};

// EigenDecompose always computes both values and vectors, and the command keeps one of them.
// complexValues is passed by pointer so that a failure can carry the eigenvalues it found into the
// message. On failure nothing is added.
CalcError RunEigen(CMyDocument& document, platform::Prompter& prompter,
                   const EigenCommand& command) {
  const CDataMatrix* matrix = SelectedMatrix(document);
  if (matrix == nullptr) return kNoError;
  if (!IsNonEmptySquare(*matrix)) return RefuseShape(prompter, command.shapeMessage);
  CDataList values;
  CDataMatrix vectors;
  std::vector<std::complex<double>> complexValues;
  if (CalcError code = EigenDecompose(*matrix, values, vectors, &complexValues);
      code != kNoError) {
    prompter.Inform(EigenFailureMessage(code, complexValues));
    return code;
  }
  if (command.keepsVectors) {
    document.AddMatrix(NamedCopy(vectors, "EigenVectors of " + matrix->Name()));
  } else {
    document.AddMatrix(ColumnMatrix(values, "EigenValues of " + matrix->Name()));
  }
  return kNoError;
}

using MatrixCommandFunction = CalcError (*)(CMyDocument&, platform::Prompter&);

struct MatrixCommandEntry {
  int id;
  MatrixCommandFunction run;
};

// A linear table of id and function; kMatrixOperationsCommand is not in it, so RunMatrixCommand
// returns false for that id.
constexpr std::array<MatrixCommandEntry, 5> kMatrixCommands{{
    {kFindDeterminantCommand, FindDeterminant},
    {kSolveMatrixCommand, SolveMatrix},
    {kFindInverseMatrixCommand, FindInverseMatrix},
    {kGetEigenvaluesCommand, GetEigenvalues},
    {kGetEigenvectorsCommand, GetEigenvectors},
}};

}  // namespace

std::string DeterminantLine(std::string_view matrixName, double determinant) {
  return "Determinant of matrix " + std::string(matrixName) + " = " +
         PrintGeneral(determinant, 15);
}

// Exactly three outcomes: the fixed not-converged text, a message built from the complex values,
// or the generic error text for any other code.
std::string EigenFailureMessage(CalcError code,
                                std::span<const std::complex<double>> complexValues) {
  // Unconverged or complex values would look like answers; the user gets told instead.
  if (code == kMaxIterationsExceeded) return std::string(kEigenNotConvergedMessage);
  if (code == kOperationNotSupported) return ComplexEigenvaluesMessage(complexValues);
  return ErrorText(code);
}

// Stricter than the kind test in SelectedMatrix: an index that no longer names a stored matrix
// disables the commands.
bool MatrixCommandsEnabled(const CMyDocument& document) {
  const DocumentSelection& selection = document.Selection();
  return selection.kind == ItemKind::Matrix && document.Matrices().Contains(selection.index);
}

CalcError FindDeterminant(CMyDocument& document, platform::Prompter& prompter) {
  const CDataMatrix* matrix = SelectedMatrix(document);
  if (matrix == nullptr) return kNoError;
  if (!IsNonEmptySquare(*matrix)) return RefuseShape(prompter, kDeterminantShapeMessage);
  double determinant = 0.0;
  if (CalcError code = MatrixDeterminant(*matrix, determinant); code != kNoError) {
    return ReportFailure(prompter, code);
  }
  // Without a worksheet the determinant is computed but not shown, and the command still returns
  // kNoError.
  if (platform::TextEditor* worksheet = document.Worksheet(); worksheet != nullptr) {
    WriteLineAtCaret(*worksheet, DeterminantLine(matrix->Name(), determinant));
  }
  return kNoError;
}

CalcError FindInverseMatrix(CMyDocument& document, platform::Prompter& prompter) {
  const CDataMatrix* matrix = SelectedMatrix(document);
  if (matrix == nullptr) return kNoError;
  if (!IsNonEmptySquare(*matrix)) return RefuseShape(prompter, kInverseShapeMessage);
  // InvertMatrix works in place on the named copy, so the selected matrix never changes. On
  // failure the copy is freed when the function returns.
  std::unique_ptr<CDataMatrix> inverse = NamedCopy(*matrix, "Inverse of " + matrix->Name());
  if (CalcError code = InvertMatrix(*inverse); code != kNoError) {
    return ReportFailure(prompter, code);
  }
  document.AddMatrix(std::move(inverse));
  return kNoError;
}

CalcError SolveMatrix(CMyDocument& document, platform::Prompter& prompter) {
  const CDataMatrix* matrix = SelectedMatrix(document);
  if (matrix == nullptr) return kNoError;
  // Requires [A | b] with at least one row: 3 x 4 passes, while 3 x 3 and 0 x 1 are refused.
  if (matrix->Rows() < 1 || matrix->Columns() != matrix->Rows() + 1) {
    return RefuseShape(prompter, kSolveShapeMessage);
  }
  CDataList solution;
  if (CalcError code = SolveAugmented(*matrix, solution); code != kNoError) {
    return ReportFailure(prompter, code);
  }
  document.AddMatrix(ColumnMatrix(solution, "Solution of " + matrix->Name()));
  return kNoError;
}

CalcError GetEigenvalues(CMyDocument& document, platform::Prompter& prompter) {
  return RunEigen(document, prompter, {kEigenvaluesShapeMessage, false});
}

CalcError GetEigenvectors(CMyDocument& document, platform::Prompter& prompter) {
  return RunEigen(document, prompter, {kEigenvectorsShapeMessage, true});
}

// True only means the id was recognised; the command's own CalcError is discarded.
bool RunMatrixCommand(CMyDocument& document, platform::Prompter& prompter, int commandId) {
  for (const MatrixCommandEntry& command : kMatrixCommands) {
    if (command.id != commandId) continue;
    command.run(document, prompter);
    return true;
  }
  return false;
}

// The model's message is shown whether or not there is a result. With a result, the return is
// AddMatrix's answer, which is false when the user declines to replace a matrix of the same name.
bool ExecuteMatrixOperation(CMyDocument& document, MatrixOperationModel& model,
                            platform::Prompter& prompter) {
  MatrixOperationOutcome outcome = model.Execute();
  if (!outcome.message.empty()) prompter.Inform(outcome.message);
  if (outcome.result == nullptr) return false;
  return document.AddMatrix(std::move(outcome.result));
}

}  // namespace orvella
