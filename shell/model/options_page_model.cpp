/*
 * Holds the Options page's confirm-before-delete and confirm-before-overwrite bit masks by value
 * and edits them per item kind through each kind's confirmBit. View flags, by contrast, are edited
 * in place in the referenced layouts, so those changes take effect before Apply. Apply copies the
 * two masks into the document settings, writes them to the Options section and saves the store.
 */
#include "shell/model/options_page_model.h"

#include <bit>

#include "platform/settings_keys.h"
#include "project/document_settings.h"

namespace orvella::shell {
namespace {

void SetBit(std::int32_t& bits, ItemKind kind, bool on) {
  const std::int32_t bit = KindInfo(kind).confirmBit;
  // Only the kind's own bit changes; the bits of the other kinds are kept.
  bits = on ? (bits | bit) : (bits & ~bit);
}

// These are the bits SetView counts as views. When three are set, the flags become exactly this
// mask, so any bits outside it are dropped.
constexpr std::int32_t kAllViews = 15;

}  // namespace

OptionsPageModel::OptionsPageModel(std::int32_t confirmDelete, std::int32_t confirmOverwrite,
                                   DataViewLayouts& layouts)
    : confirmDelete_(confirmDelete), confirmOverwrite_(confirmOverwrite), layouts_(layouts) {}

bool OptionsPageModel::ConfirmsDelete(ItemKind kind) const {
  return NeedsConfirm(confirmDelete_, kind);
}
bool OptionsPageModel::ConfirmsOverwrite(ItemKind kind) const {
  return NeedsConfirm(confirmOverwrite_, kind);
}
void OptionsPageModel::SetConfirmDelete(ItemKind kind, bool on) { SetBit(confirmDelete_, kind, on); }
void OptionsPageModel::SetConfirmOverwrite(ItemKind kind, bool on) {
  SetBit(confirmOverwrite_, kind, on);
}

std::int32_t OptionsPageModel::ViewFlags(int row) const {
  // kViewOptionRows.at throws std::out_of_range for a row outside 0..8.
  return layouts_[ItemKindCode(kViewOptionRows.at(row).kind)].viewFlags;
}

bool OptionsPageModel::SetView(int row, ViewId view, bool on) {
  const ItemKind kind = kViewOptionRows.at(row).kind;
  DataViewLayout& layout = layouts_[ItemKindCode(kind)];
  std::int32_t flags = on ? (layout.viewFlags | ViewBit(view)) : (layout.viewFlags & ~ViewBit(view));
  // For example, clearing the last remaining view leaves a count of 0 and is refused. Setting a
  // third view gives a count of 3, and the flags become 15.
  const int count = std::popcount(static_cast<unsigned>(flags & kAllViews));
  if (count == 0) return false;
  if (count == 3) flags = kAllViews;
  layout.viewFlags = flags;
  ShareLayout(layouts_, kind);
  return true;
}

void OptionsPageModel::Apply(DocumentSettings& settings, platform::SettingsStore& store) const {
  settings.confirmDelete = confirmDelete_;
  settings.confirmOverwrite = confirmOverwrite_;
  platform::WriteIntSetting(store, platform::Setting("Options", "ConfirmDelete"), confirmDelete_);
  platform::WriteIntSetting(store, platform::Setting("Options", "ConfirmOverwrite"),
                            confirmOverwrite_);
  store.Save();
}

}  // namespace orvella::shell
