/*
 * Checks the bookkeeping the program keeps in its settings between runs, each test on an in-memory
 * store. BeginRun chooses the project to open from the command line, the ExitSuccess flag and the
 * auto-open option, then clears the flag, and EndRun sets it back, so a run that never ends leaves
 * 0 behind. RecentFileList keeps recent paths newest first, saves and loads them, and builds menu
 * labels. Window placement is written and read as a fixed-length record and judged against screen
 * rectangles.
 */
#include "shell/model/run_settings.h"

#include <gtest/gtest.h>

#include "platform/fake/memory_settings_store.h"

namespace orvella::shell {
namespace {

// One row of the table below; an exitSuccess of -1 means the key is never written.
struct StartCase {
  const char* name;
  int exitSuccess;     // -1: never written (a first start)
  int autoOpen;
  const char* commandLine;
  const char* expectedFile;
};

TEST(BeginRun, ChoosesTheProjectAndClearsTheCrashFlag) {
  const StartCase cases[] = {
      {"first start", -1, 1, "", "/p/last.ovp"},
      {"normal exit reopens", 1, 1, "", "/p/last.ovp"},
      {"after a crash starts empty", 0, 1, "", ""},
      {"auto-open switched off", 1, 0, "", ""},
      {"command line wins", 1, 1, "/p/other.ovp", "/p/other.ovp"},
      {"command line wins after a crash", 0, 1, "/p/other.ovp", "/p/other.ovp"},
  };
  // A fresh store per case, so no case sees settings another left.
  for (const StartCase& c : cases) {
    platform::MemorySettingsStore store;
    if (c.exitSuccess >= 0) store.WriteInt("Options", "ExitSuccess", c.exitSuccess);
    store.WriteInt("Options", "AutoOpenLastProject", c.autoOpen);
    store.WriteText("Options", "LastOpenFile", "/p/last.ovp");
    const StartupCommand command = BeginRun(store, c.commandLine);
    EXPECT_EQ(command.fileToOpen, c.expectedFile) << c.name;
    // fromCommandLine is expected true exactly when the command line is not empty.
    EXPECT_EQ(command.fromCommandLine, *c.commandLine != '\0') << c.name;
    // The fallback 7 tells an absent key from 0: BeginRun must have written 0 in every case.
    EXPECT_EQ(store.ReadInt("Options", "ExitSuccess", 7), 0) << c.name;
  }
}

TEST(BeginRun, ANormalExitSetsTheFlagAgain) {
  platform::MemorySettingsStore store;
  BeginRun(store, "");
  EndRun(store);
  EXPECT_EQ(store.ReadInt("Options", "ExitSuccess", 7), 1);
}

// Adding /b.ovp again moves it to the front instead of adding a copy, and /e.ovp pushes out the
// oldest, /a.ovp, giving e, b, d, c.
TEST(RecentFileList, KeepsFourNewestFirstWithoutDuplicates) {
  RecentFileList list;
  for (const char* path : {"/a.ovp", "/b.ovp", "/c.ovp", "/d.ovp", "/b.ovp", "/e.ovp"}) list.Add(path);
  EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/e.ovp", "/b.ovp", "/d.ovp", "/c.ovp"}));
  platform::MemorySettingsStore store;
  list.Save(store);
  RecentFileList loaded;
  loaded.Load(store);
  EXPECT_EQ(loaded.Paths(), list.Paths());
  loaded.Remove("/b.ovp");
  loaded.Save(store);
  // With three paths left, saving writes File4 as empty rather than leaving it absent (the
  // fallback "x" would show), so the removed path cannot come back on load.
  EXPECT_EQ(store.ReadText("Recent File List", "File4", "x"), "");
}

// A label is "&n " followed by the path, cut to kMenuNameLength with "..." when too long, which is
// why the long label's size is 3 plus that length; an ampersand in the path is doubled so it is
// not read as a mnemonic.
TEST(RecentFileList, MenuLabelsFitThirtyCharacters) {
  EXPECT_EQ(RecentFileList::MenuLabel(0, "/home/u/a.ovp"), "&1 /home/u/a.ovp");
  EXPECT_EQ(RecentFileList::MenuLabel(1, "/home/someone/projects/2026/spring/data.ovp"),
            "&2 .../data.ovp");
  const std::string longName = RecentFileList::MenuLabel(
      2, "/p/an-extremely-long-project-name-for-the-menu.ovp");
  EXPECT_EQ(longName.size(), 3 + RecentFileList::kMenuNameLength);
  EXPECT_NE(longName.find("..."), std::string::npos);
  EXPECT_EQ(RecentFileList::MenuLabel(3, "/p/R&D.ovp"), "&4 /p/R&&D.ovp");
}

// After the leading field a rectangle reads left, top, right, bottom: 2000..2600 lies on the
// second screen, 1800..2100 crosses x 1920, -50 starts off every screen, and 100..100 has no
// width.
TEST(WindowPlacement, RoundTripsAndIsUsedOnlyWhollyOnAScreen) {
  platform::MemorySettingsStore store;
  EXPECT_FALSE(ReadWindowPlacement(store));
  WriteWindowPlacement(store, {WindowPlacement::kShowMaximized, 10, 20, 810, 620});
  const auto placement = ReadWindowPlacement(store);
  ASSERT_TRUE(placement);
  EXPECT_TRUE(placement->Maximized());
  EXPECT_EQ(placement->right, 810);
  // A 40-byte record stands in place of the one written above and must be refused for its length.
  store.WriteBinary("Layout", "MainFrame", platform::Bytes(40, 0));
  EXPECT_FALSE(ReadWindowPlacement(store)) << "a record of another length is ignored";

  const std::vector<ScreenRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
  EXPECT_TRUE(LiesWhollyOn({1, 2000, 100, 2600, 700}, screens));
  EXPECT_FALSE(LiesWhollyOn({1, 1800, 100, 2100, 700}, screens)) << "across two screens";
  EXPECT_FALSE(LiesWhollyOn({1, -50, 0, 700, 500}, screens));
  EXPECT_FALSE(LiesWhollyOn({1, 100, 100, 100, 500}, screens)) << "empty";
}

}  // namespace
}  // namespace orvella::shell
