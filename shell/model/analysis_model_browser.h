// The "Select a Regression Model" dialog without its widgets: the two libraries shown as a
// tree, what each selection enables and shows, the commit of an edited user model, and the
// user library's edits (new category, add, rename, remove). Every edit applies to the
// user library at once; the dialog's caller writes it to the user store file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/equation_library.h"
#include "engine/calc_error.h"

namespace orvella {
class NonlinearFit;
}

namespace orvella::shell {

inline constexpr std::string_view kBuiltInRootLabel = "Pre-defined";
inline constexpr std::string_view kUserRootLabel = "User-defined";
inline constexpr std::string_view kNewCategoryBase = "New Category ";
inline constexpr std::string_view kNewModelBase = "New Equation";
inline constexpr std::string_view kEnterEquationMessage = "Please enter an equation.";
inline constexpr std::string_view kPreviewLabel = "Preview:";
inline constexpr std::string_view kNoPreviewLabel = "Preview not available";
inline constexpr std::string_view kDeleteEquationTitle = "Delete equation";
inline constexpr std::string_view kDeleteCategoryTitle = "Delete Category";
// The preview plot's graph before any model is chosen.
inline constexpr std::string_view kStartPreview = "x|-4|4";

enum class LibrarySide { kBuiltIn, kUser };

// A node of the tree: a root (category -1), a category (model -1) or a model.
struct BrowserNode {
  LibrarySide side = LibrarySide::kBuiltIn;
  int category = -1;
  int model = -1;

  bool IsRoot() const { return category < 0; }
  bool IsCategory() const { return category >= 0 && model < 0; }
  bool IsModel() const { return category >= 0 && model >= 0; }
  bool IsUser() const { return side == LibrarySide::kUser; }
  friend bool operator==(const BrowserNode&, const BrowserNode&) = default;
};

// A preview text "formula|min|max" taken apart; min and max read as strtod reads them.
struct PreviewCurve {
  std::string formula;
  double min = 0.0;
  double max = 0.0;
};
std::optional<PreviewCurve> ParsePreview(std::string_view preview);

// What the controls show for the selected node.
struct BrowserControls {
  std::string equation;
  std::string description;
  bool boxesEnabled = false;
  bool canChoose = false;  // "Select Model" and "Initial Values..."
  bool canEdit = false;    // "Add...", "Rename" and "Remove..."
  // Set when the selection changes the preview: the curve to show, or none for "Preview
  // not available". Unset when the preview stays as it was.
  std::optional<std::optional<PreviewCurve>> preview;
};

// A question put before a removal.
struct RemoveQuestion {
  std::string_view title;
  std::string text;
};

// The result of ending a label edit.
struct RenameOutcome {
  bool renamed = false;
  // A name clash: the warning to show, after which the edit starts again.
  std::string clash;
};

// "Add to Favorites": the model goes to the end; when more than ten are held, the oldest
// goes first, so that at most eleven are held.
void AddFavourite(std::vector<EquationModel>& favourites, const EquationModel& model);

class ModelBrowser {
 public:
  // The libraries must outlive the browser. The selection starts on the root
  // "Pre-defined".
  ModelBrowser(const EquationLibrary& builtIn, EquationLibrary& user);

  const EquationLibrary& Library(LibrarySide side) const {
    return side == LibrarySide::kUser ? user_ : builtIn_;
  }
  const BrowserNode& Selection() const { return selection_; }
  // The selection moves to `node` (no commit: see NeedsCommit and Commit).
  BrowserControls Select(const BrowserNode& node);
  BrowserControls Controls() const;

  // A user model's boxes are committed before the selection leaves it, before "Select
  // Model" and before the close box.
  bool NeedsCommit() const { return selection_.IsModel() && selection_.IsUser(); }
  // Validates and stores the trimmed texts. Empty when committed; else the warning to show
  // (the action is then refused and the equation box gets the focus).
  std::string Commit(std::string_view equation, std::string_view description);

  // The selected model; null for a root or a category.
  const EquationModel* SelectedModel() const;
  // "Select Model" after a commit: the model's equation and name set on the fit. Null (and
  // the fit untouched) when no model is selected.
  const EquationModel* Choose(NonlinearFit& fit) const;
  // "Initial Values...": the model's stored equation set on the fit; its code.
  CalcError PrepareInitialValues(NonlinearFit& fit) const;

  // "New Category...": "New Category  1", ... at the end of the user library; its node.
  BrowserNode NewCategory();
  // "Add...": "New Equation 1", ... at the end of the selected user category, or of the
  // selected user model's category; its node. None when no user node is selected.
  std::optional<BrowserNode> AddModel();
  // "Remove...": the question for the selected user category or model; none otherwise.
  std::optional<RemoveQuestion> RemoveQuestionText() const;
  // After Yes: the selected user node is removed. The selection is left for the tree to
  // move (Select without a commit).
  void RemoveSelected();

  // Labels may be edited on user categories and models only.
  static bool CanEditLabel(const BrowserNode& node) { return node.IsUser() && !node.IsRoot(); }
  // The end of a label edit on the node: a blank text or an unchanged one renames nothing.
  RenameOutcome Rename(const BrowserNode& node, std::string_view text);
  // The text a node shows in the tree.
  std::string Label(const BrowserNode& node) const;

 private:
  const EquationModel* ModelAt(const BrowserNode& node) const;

  const EquationLibrary& builtIn_;
  EquationLibrary& user_;
  BrowserNode selection_;
};

}  // namespace orvella::shell
