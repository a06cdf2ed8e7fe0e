// The calculator's memory of the user's own definitions: what one run defines the next one
// knows, through the user store file the desktop program uses.
#include "cli/user_store_session.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/calc_session.h"
#include "cli/project_session.h"
#include "engine/user_names.h"

namespace orvella::cli {
namespace {

namespace fs = std::filesystem;

class UserStoreSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the buffer must be writable; each test
    // gets its own empty folder as home.
    std::string pattern = (fs::temp_directory_path() / "orvella-calc-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
  }
  void TearDown() override { fs::remove_all(home_); }

  platform::EnvironmentLookup Environment() const {
    // Only ORVELLA_HOME resolves, to the test folder; every other variable reads as unset, so no
    // real per-user folder is touched.
    return [home = home_.string()](std::string_view name) -> std::optional<std::string> {
      if (name == "ORVELLA_HOME") return home;
      return std::nullopt;
    };
  }

  // One calculator run over the lines: each line's batch output, and what opening said.
  struct Run {
    std::string opened;
    std::string output;
    std::string errors;
  };
  Run RunLines(const std::vector<std::string>& lines,
               const platform::EnvironmentLookup& environment) {
    CSymbolStore symbols;
    InstallUserNames(&symbols);
    Run run;
    {
      ProjectSession project(symbols);
      UserStoreSession userStore(project.Document());
      run.opened = userStore.Open(environment);
      LineExecutor executor(project.Engine(), symbols);
      CalcSession session(executor);
      std::ostringstream errors;
      // After each line the user store gets its turn to write, and any failure goes to errors
      // rather than into the batch output.
      session.SetAfterLine([&] { userStore.AfterLine(errors); });
      // A newline follows each line's output, so a definition line, which prints nothing, still
      // adds an empty line.
      for (const std::string& line : lines) run.output += session.BatchOutput(line) + "\n";
      run.errors = errors.str();
    }
    // Runs once the inner block has destroyed the sessions, so the names are uninstalled only
    // after nothing using them remains.
    InstallUserNames(nullptr);
    return run;
  }

  fs::path home_;
};

TEST_F(UserStoreSessionTest, WhatOneRunDefinesTheNextKnows) {
  // The first run defines sq and uses it, and the store file must exist in home afterwards.
  const Run first = RunLines({"sq(q)=q^2", "sq(4)"}, Environment());
  EXPECT_EQ(first.opened, "");
  EXPECT_EQ(first.output, "\n16\n");
  EXPECT_TRUE(fs::exists(home_ / "users.dat"));

  // A new symbol store and session: sq(3) gives 9 only if the definition was read back from
  // users.dat.
  const Run second = RunLines({"sq(3)"}, Environment());
  EXPECT_EQ(second.output, "9\n");
  EXPECT_EQ(second.errors, "");
}

TEST_F(UserStoreSessionTest, ADamagedStoreIsSetAsideAndTheRunGoesOn) {
  // Plain text in place of a store makes the existing file unreadable as one.
  std::ofstream(home_ / "users.dat") << "not a user store";
  const Run run = RunLines({"sq(q)=q^2", "sq(2)"}, Environment());
  EXPECT_NE(run.opened.find("the file is damaged"), std::string::npos) << run.opened;
  EXPECT_EQ(run.output, "\n4\n");
  // The run still ends with a users.dat after setting the damaged one aside.
  EXPECT_TRUE(fs::exists(home_ / "users.dat"));
  EXPECT_EQ(std::distance(fs::directory_iterator(home_), {}), 2);  // the kept copy beside it
}

TEST_F(UserStoreSessionTest, WithoutAnyPerUserFolderNothingIsKept) {
  // With every variable unset there is no folder for the definitions: opening reports it, the
  // lines write no errors and home stays empty.
  const Run run = RunLines({"sq(q)=q^2"},
                           [](std::string_view) -> std::optional<std::string> { return {}; });
  EXPECT_NE(run.opened.find("not kept"), std::string::npos);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(fs::is_empty(home_));
}

}  // namespace
}  // namespace orvella::cli
