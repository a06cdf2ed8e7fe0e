// The settings the program itself keeps across runs: the crash flag and the project to
// reopen, the recent-file list and the main window's placement.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvella::platform {
class SettingsStore;
}

namespace orvella::shell {

// Start-up's decision. The crash flag is read and cleared at once, so a run that never
// reaches EndRun makes the next one start empty.
struct StartupCommand {
  std::string fileToOpen;         // empty: start with a new project
  bool fromCommandLine = false;
  bool previousRunEndedNormally = true;
};
StartupCommand BeginRun(platform::SettingsStore& store, std::string_view commandLineFile);
// The last step of a normal exit.
void EndRun(platform::SettingsStore& store);

// The four most recent projects, newest first, as the File menu lists them.
class RecentFileList {
 public:
  static constexpr int kSize = 4;
  static constexpr std::size_t kMenuNameLength = 30;

  void Load(const platform::SettingsStore& store);
  void Save(platform::SettingsStore& store) const;

  // Moves the path to the front (once, compared as written) and drops the oldest.
  void Add(std::string_view path);
  void Remove(std::string_view path);
  const std::vector<std::string>& Paths() const { return paths_; }
  // "&1 name" with the name shortened to 30 characters: the file name alone when the
  // whole path is too long, and "..." in the middle of a file name still too long.
  static std::string MenuLabel(int index, std::string_view path);

 private:
  std::vector<std::string> paths_;
};

// The main window's placement as the record of 11 int32 is kept: length, flags, show
// state, the minimised and maximised positions and the normal rectangle.
struct WindowPlacement {
  static constexpr std::int32_t kShowNormal = 1;
  static constexpr std::int32_t kShowMaximized = 3;

  std::int32_t showState = kShowNormal;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;

  bool Maximized() const { return showState == kShowMaximized; }
};

struct ScreenRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<WindowPlacement> ReadWindowPlacement(const platform::SettingsStore& store);
void WriteWindowPlacement(platform::SettingsStore& store, const WindowPlacement& placement);
// The normal rectangle is used only when it is not empty and lies wholly on one screen.
bool LiesWhollyOn(const WindowPlacement& placement, const std::vector<ScreenRect>& screens);

bool ReadTreeVisible(const platform::SettingsStore& store);
void WriteTreeVisible(platform::SettingsStore& store, bool visible);
int ReadPreviewPages(const platform::SettingsStore& store);

}  // namespace orvella::shell
