/*
 * Reads and writes the settings the program keeps for itself in the SettingsStore. These are the
 * ExitSuccess flag and the last project at start-up, the recent-file slots, the main window's
 * placement as a fixed-size record, and two layout values. BeginRun writes the flag as 0 and saves
 * at once; only EndRun sets it back to 1, so the two must bracket each run. The recent-file list
 * lives in memory and touches the store only in Load and Save.
 */
#include "shell/model/run_settings.h"

#include <algorithm>

#include "platform/little_endian.h"
#include "platform/settings_keys.h"

namespace orvella::shell {

using platform::Setting;

StartupCommand BeginRun(platform::SettingsStore& store, std::string_view commandLineFile) {
  StartupCommand command;
  command.previousRunEndedNormally =
      platform::ReadIntSetting(store, Setting("Options", "ExitSuccess")) != 0;
  platform::WriteIntSetting(store, Setting("Options", "ExitSuccess"), 0);
  // Saved at once: a crash later in this run must find the flag cleared.
  store.Save();
  // A file named on the command line is opened even after a crash, and auto-open is not consulted.
  if (!commandLineFile.empty()) {
    command.fileToOpen = std::string(commandLineFile);
    command.fromCommandLine = true;
    return command;
  }
  const bool autoOpen =
      platform::ReadIntSetting(store, Setting("Options", "AutoOpenLastProject")) != 0;
  // Auto-open applies only when the last run reached EndRun; after a crash the program starts
  // empty.
  if (autoOpen && command.previousRunEndedNormally) {
    command.fileToOpen = platform::ReadTextSetting(store, Setting("Options", "LastOpenFile"));
  }
  return command;
}

void EndRun(platform::SettingsStore& store) {
  platform::WriteIntSetting(store, Setting("Options", "ExitSuccess"), 1);
  store.Save();
}

// --- recent files ---

void RecentFileList::Load(const platform::SettingsStore& store) {
  paths_.clear();
  // Slots File1 to File4 are read; empty slots are skipped, so the gaps close up.
  for (int i = 1; i <= kSize; ++i) {
    std::string path = platform::ReadTextSetting(store, Setting("Recent File List", "File%d"), i);
    if (!path.empty()) paths_.push_back(std::move(path));
  }
}

void RecentFileList::Save(platform::SettingsStore& store) const {
  for (int i = 1; i <= kSize; ++i) {
    // Every slot is written, blank past the list's end, so entries left over from a longer list
    // are overwritten.
    const std::string path = i <= static_cast<int>(paths_.size()) ? paths_[i - 1] : "";
    platform::WriteTextSetting(store, Setting("Recent File List", "File%d"), path, i);
  }
}

void RecentFileList::Add(std::string_view path) {
  if (path.empty()) return;
  // Removing first keeps one copy per exact string. For example, [a,b,c,d] with c added becomes
  // [c,a,b,d], and adding e then gives [e,c,a,b], with the oldest dropped.
  Remove(path);
  paths_.insert(paths_.begin(), std::string(path));
  if (paths_.size() > kSize) paths_.resize(kSize);
}

void RecentFileList::Remove(std::string_view path) {
  std::erase(paths_, std::string(path));
}

std::string RecentFileList::MenuLabel(int index, std::string_view path) {
  std::string name(path);
  // A path over 30 characters that contains a '/' is cut to ".../" followed by its file name.
  if (name.size() > kMenuNameLength) {
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = ".../" + name.substr(slash + 1);
  }
  if (name.size() > kMenuNameLength) {
    // keep is 27: the first 13 characters, then "...", then the last 14, which makes exactly 30.
    const std::size_t keep = kMenuNameLength - 3;
    name = name.substr(0, keep / 2) + "..." + name.substr(name.size() - (keep - keep / 2));
  }
  // A '&' in a file name would otherwise become an accelerator.
  std::string escaped;
  for (char c : name) {
    // Doubling '&' shows it literally, so "A&B" becomes "A&&B".
    if (c == '&') escaped += '&';
    escaped += c;
  }
  // Index 0 gives "&1 ", so the digits run from 1.
  return "&" + std::to_string(index + 1) + " " + escaped;
}

// --- window placement ---

namespace {

// There are 11 words of 4 bytes. In the header's order, word 2 is the show state and words 7 to 10
// are the normal rectangle.
constexpr std::size_t kPlacementSize = 44;
constexpr int kShowStateWord = 2;
constexpr int kNormalRectWord = 7;

}  // namespace

std::optional<WindowPlacement> ReadWindowPlacement(const platform::SettingsStore& store) {
  const std::optional<platform::Bytes> bytes =
      platform::ReadRecordSetting(store, Setting("Layout", "MainFrame"));
  // A missing record, or one of any other size, gives no placement.
  if (!bytes || bytes->size() != kPlacementSize) return std::nullopt;
  auto word = [&](int i) {
    return static_cast<std::int32_t>(
        platform::LoadLittleEndian<std::uint32_t>(bytes->data() + 4 * i));
  };
  WindowPlacement placement;
  placement.showState = word(kShowStateWord);
  placement.left = word(kNormalRectWord);
  placement.top = word(kNormalRectWord + 1);
  placement.right = word(kNormalRectWord + 2);
  placement.bottom = word(kNormalRectWord + 3);
  return placement;
}

void WriteWindowPlacement(platform::SettingsStore& store, const WindowPlacement& placement) {
  platform::Bytes bytes(kPlacementSize, 0);
  auto put = [&](int i, std::int32_t value) {
    platform::StoreLittleEndian(static_cast<std::uint32_t>(value), bytes.data() + 4 * i);
  };
  // Word 0 holds the record length; the flags and the minimised and maximised positions stay zero.
  put(0, static_cast<std::int32_t>(kPlacementSize));
  put(kShowStateWord, placement.showState);
  put(kNormalRectWord, placement.left);
  put(kNormalRectWord + 1, placement.top);
  put(kNormalRectWord + 2, placement.right);
  put(kNormalRectWord + 3, placement.bottom);
  platform::WriteRecordSetting(store, Setting("Layout", "MainFrame"), bytes);
}

bool LiesWhollyOn(const WindowPlacement& placement, const std::vector<ScreenRect>& screens) {
  // An empty or inverted rectangle is refused, and an empty screen list also gives false.
  if (placement.right <= placement.left || placement.bottom <= placement.top) return false;
  return std::any_of(screens.begin(), screens.end(), [&](const ScreenRect& screen) {
    // Edges may touch the screen's edges; the rectangle must fit inside a single screen, not
    // across two.
    return placement.left >= screen.left && placement.top >= screen.top &&
           placement.right <= screen.right && placement.bottom <= screen.bottom;
  });
}

bool ReadTreeVisible(const platform::SettingsStore& store) {
  return platform::ReadIntSetting(store, Setting("Layout", "TreeVisible")) != 0;
}

void WriteTreeVisible(platform::SettingsStore& store, bool visible) {
  platform::WriteIntSetting(store, Setting("Layout", "TreeVisible"), visible ? 1 : 0);
}

int ReadPreviewPages(const platform::SettingsStore& store) {
  return platform::ReadIntSetting(store, Setting("Settings", "PreviewPages"));
}

}  // namespace orvella::shell
