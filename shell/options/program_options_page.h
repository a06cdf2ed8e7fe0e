// The "Options" page: the confirmation switches and the views of each kind of item.
#pragma once

#include <array>

#include "shell/model/options_page_model.h"
#include "shell/options/options_page.h"

class QCheckBox;
class QListWidget;

namespace orvella {
struct DocumentSettings;
namespace platform {
class Prompter;
class SettingsStore;
}  // namespace platform
}  // namespace orvella

namespace orvella::shell {

class ProgramOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  ProgramOptionsPage(DocumentSettings& settings, platform::SettingsStore& store,
                     platform::Prompter& prompter, QWidget* parent);
  void Apply() override;

  QListWidget* Kinds() const { return kinds_; }
  QCheckBox* ViewBox(ViewId view) const;

 private:
  QWidget* BuildConfirmGroup(const QString& title, bool deleting);
  QWidget* BuildViewGroup();
  void ShowViews();
  void OnViewBox(ViewId view, bool on);

  // The page holds references to the settings, store and prompter, so each object passed to the
  // constructor must outlive the page.
  DocumentSettings& settings_;
  platform::SettingsStore& store_;
  platform::Prompter& prompter_;
  // The page works on this model and not on the settings directly.
  OptionsPageModel model_;
  // Starts null, so Kinds() returns null until something assigns the list.
  QListWidget* kinds_ = nullptr;
  // One slot per entry of kViewBoxes, and every slot starts null.
  std::array<QCheckBox*, kViewBoxes.size()> viewBoxes_{};
};

}  // namespace orvella::shell
