/*
 * Scans the kernel's light folder, matches lights by name suffix and reads each one's brightness
 * file; a level above zero counts as lit.
 */
#include "platform/lock_keys.h"

#include <fstream>
#include <string>
#include <system_error>

namespace orvella::platform {
namespace {

// The lights are named "<device>::capslock" and so on.
const char* LightSuffix(LockKey key) {
  switch (key) {
    case LockKey::kCaps:
      return "::capslock";
    case LockKey::kNum:
      return "::numlock";
    case LockKey::kScroll:
      // kScroll falls through to the shared return after the switch.
      break;
  }
  return "::scrolllock";
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::optional<bool> LockKeyLit(LockKey key, const std::filesystem::path& leds) {
  std::error_code error;
  std::filesystem::directory_iterator entries(leds, error);
  if (error) return std::nullopt;
  const std::string suffix = LightSuffix(key);
  std::optional<bool> lit;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!EndsWith(entry.path().filename().string(), suffix)) continue;
    std::ifstream brightness(entry.path() / "brightness");
    int level = 0;
    if (!(brightness >> level)) continue;
    // With value_or(false), one lit light outweighs unlit ones. lit stays empty when no matching
    // light had a readable brightness, and the caller then gets none.
    lit = lit.value_or(false) || level > 0;
  }
  return lit;
}

}  // namespace orvella::platform
