/*
 * Holds the "Add new matrix" fields, starting the name from the document's default for a matrix.
 * Check tests the name, then positive sizes, then the item limits, and returns the first failing
 * message. Make builds the matrix only when Check passes.
 */
#include "shell/model/add_matrix_model.h"

#include "analysis/data_matrix.h"
#include "analysis/item_limits.h"
#include "engine/text_util.h"
#include "project/my_document.h"

namespace orvella::shell {

AddMatrixModel AddMatrixModel::For(const CMyDocument& document) {
  AddMatrixModel model;
  model.name = document.DefaultName(ItemKind::Matrix);
  return model;
}

std::string AddMatrixModel::Check() const {
  if (Trim(name).empty()) return std::string(kMatrixNameMissing);
  if (rows <= 0 || columns <= 0) return std::string(kMatrixSizeNotPositive);
  // A size the item limits refuse would leave an empty matrix named as asked.
  if (!FitsMatrix(rows, columns)) return std::string(kMatrixTooLarge);
  return {};
}

std::unique_ptr<CDataMatrix> AddMatrixModel::Make() const {
  // Make runs Check itself, so a caller that skipped Check still gets null rather than a bad
  // matrix.
  if (!Check().empty()) return nullptr;
  auto matrix = std::make_unique<CDataMatrix>();
  matrix->SetName(std::string(Trim(name)));
  matrix->Resize(rows, columns, false);
  return matrix;
}

}  // namespace orvella::shell
