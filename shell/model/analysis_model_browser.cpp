/*
 * Backs the regression-model dialog with two libraries addressed by BrowserNode indexes: a
 * read-only built-in one and an editable user one. Select moves the selection and returns what the
 * controls show. Commit validates and stores a user model's edited texts. Choose and
 * PrepareInitialValues hand the selected model's equation to a NonlinearFit. The remaining methods
 * edit the user library in place and return the nodes the tree should select. Every lookup goes
 * through ModelAt or a size check, so a node whose indexes no longer exist yields null or an empty
 * label.
 */
#include "shell/model/analysis_model_browser.h"

#include "analysis/nonlinear_fit.h"
#include "analysis/nonlinear_model.h"
#include "analysis/number_text.h"
#include "engine/text_util.h"

namespace orvella::shell {
namespace {

// Preview texts are the library's own and always use the point.
constexpr char kPreviewDecimalPoint = '.';

}  // namespace

// For example, "x^2|-2|3" gives formula "x^2", min -2 and max 3. Text with fewer than two bars, or
// with a blank formula, gives none.
std::optional<PreviewCurve> ParsePreview(std::string_view preview) {
  const std::size_t first = preview.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = preview.find('|', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  PreviewCurve curve;
  curve.formula = std::string(preview.substr(0, first));
  curve.min = ReadLeadingNumber(preview.substr(first + 1, second - first - 1),
                                kPreviewDecimalPoint).value;
  curve.max = ReadLeadingNumber(preview.substr(second + 1), kPreviewDecimalPoint).value;
  if (Trim(curve.formula).empty()) return std::nullopt;
  return curve;
}

void AddFavourite(std::vector<EquationModel>& favourites, const EquationModel& model) {
  constexpr std::size_t kFavouritesBeforeDropping = 10;
  // At 10 held, nothing is dropped and the list grows to 11; at 11, the first is erased before the
  // push, so it stays at 11.
  if (favourites.size() > kFavouritesBeforeDropping) favourites.erase(favourites.begin());
  favourites.push_back(model);
}

ModelBrowser::ModelBrowser(const EquationLibrary& builtIn, EquationLibrary& user)
    : builtIn_(builtIn), user_(user) {}

const EquationModel* ModelBrowser::ModelAt(const BrowserNode& node) const {
  if (!node.IsModel()) return nullptr;
  const auto& categories = Library(node.side).Categories();
  // IsModel already excludes negative indexes; these checks catch indexes past a library's end.
  if (node.category >= static_cast<int>(categories.size())) return nullptr;
  const auto& models = categories[node.category].models;
  if (node.model >= static_cast<int>(models.size())) return nullptr;
  return &models[node.model];
}

const EquationModel* ModelBrowser::SelectedModel() const { return ModelAt(selection_); }

BrowserControls ModelBrowser::Select(const BrowserNode& node) {
  selection_ = node;
  BrowserControls controls = Controls();
  const EquationModel* model = SelectedModel();
  if (model == nullptr) return controls;
  // A built-in model previews its curve when it has one; a user model never does.
  controls.preview = node.IsUser() ? std::nullopt : ParsePreview(model->preview);
  return controls;
}

BrowserControls ModelBrowser::Controls() const {
  BrowserControls controls;
  // canEdit is set before the model lookup, so a selected user category also enables Add, Rename
  // and Remove.
  controls.canEdit = selection_.IsUser() && !selection_.IsRoot();
  const EquationModel* model = SelectedModel();
  if (model == nullptr) return controls;
  controls.equation = model->equation;
  controls.description = model->description;
  // A built-in model shows its texts with the boxes disabled.
  controls.boxesEnabled = selection_.IsUser();
  controls.canChoose = true;
  return controls;
}

std::string ModelBrowser::Commit(std::string_view equation, std::string_view description) {
  // With nothing to commit, the result is empty, which callers take as committed.
  if (!NeedsCommit() || SelectedModel() == nullptr) return {};
  const std::string_view trimmed = Trim(equation);
  if (trimmed.empty()) return std::string(kEnterEquationMessage);
  // A nonzero code from ValidateFitEquation returns its text, and the library is left unchanged.
  if (CalcError code = ValidateFitEquation(trimmed)) return ErrorText(code);
  user_.SetEquation(selection_.category, selection_.model, std::string(trimmed));
  user_.SetDescription(selection_.category, selection_.model, std::string(Trim(description)));
  return {};
}

const EquationModel* ModelBrowser::Choose(NonlinearFit& fit) const {
  const EquationModel* model = SelectedModel();
  if (model == nullptr) return nullptr;
  // The fit command checks the equation again and reports what is wrong with it.
  fit.SetEquation(model->equation);
  fit.SetModelName(model->name);
  return model;
}

CalcError ModelBrowser::PrepareInitialValues(NonlinearFit& fit) const {
  const EquationModel* model = SelectedModel();
  if (model == nullptr) return kInvalidData;
  // Unlike Choose, the fit's own code is returned here; kInvalidData means nothing is selected.
  return fit.SetEquation(model->equation);
}

BrowserNode ModelBrowser::NewCategory() {
  user_.NewCategory(user_.UniqueCategoryName(kNewCategoryBase));
  // The new category is appended, so its index is the count less one; model -1 marks it as a
  // category node.
  return {LibrarySide::kUser, user_.CategoryCount() - 1, -1};
}

std::optional<BrowserNode> ModelBrowser::AddModel() {
  if (!selection_.IsUser() || selection_.IsRoot()) return std::nullopt;
  const int category = selection_.category;
  // A stale category index adds nothing.
  if (category >= user_.CategoryCount()) return std::nullopt;
  EquationModel model;
  model.category = user_.Categories()[category].name;
  // The name is made unique within the category, and the category field records the category's
  // name.
  model.name = user_.UniqueModelName(category, kNewModelBase);
  user_.AddModel(std::move(model));
  const int count = static_cast<int>(user_.Categories()[category].models.size());
  return BrowserNode{LibrarySide::kUser, category, count - 1};
}

std::optional<RemoveQuestion> ModelBrowser::RemoveQuestionText() const {
  if (!selection_.IsUser() || selection_.IsRoot()) return std::nullopt;
  const std::string name = Label(selection_);
  if (selection_.IsModel()) {
    return RemoveQuestion{kDeleteEquationTitle, "Delete equation " + name + " from the list?"};
  }
  return RemoveQuestion{kDeleteCategoryTitle,
                        "This will delete category " + name +
                            " and all the equations it contains.  Proceed?"};
}

void ModelBrowser::RemoveSelected() {
  if (!selection_.IsUser()) return;
  if (selection_.IsModel()) {
    user_.RemoveModel(selection_.category, selection_.model);
  } else if (selection_.IsCategory()) {
    user_.RemoveCategory(selection_.category);
  }
}

RenameOutcome ModelBrowser::Rename(const BrowserNode& node, std::string_view text) {
  const std::string name(Trim(text));
  // A non-editable node, a blank name or an unchanged name returns renamed false with no clash, so
  // no warning is shown.
  if (!CanEditLabel(node) || name.empty() || name == Label(node)) return {};
  if (node.IsCategory()) {
    // A false result from the library is taken as a name clash.
    if (user_.RenameCategory(node.category, name)) return {true, {}};
    return {false, "Category " + name + " already exists.  Please provide a different name."};
  }
  if (user_.RenameModel(node.category, node.model, name)) return {true, {}};
  return {false, "Equation " + name + " already exists.  Please provide a different name."};
}

std::string ModelBrowser::Label(const BrowserNode& node) const {
  if (node.IsRoot()) {
    return std::string(node.IsUser() ? kUserRootLabel : kBuiltInRootLabel);
  }
  if (const EquationModel* model = ModelAt(node)) return model->name;
  const auto& categories = Library(node.side).Categories();
  // For a category node, an out-of-range index gives an empty label.
  if (node.category < static_cast<int>(categories.size())) return categories[node.category].name;
  return {};
}

}  // namespace orvella::shell
