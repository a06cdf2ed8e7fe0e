// A project opened by the calculator: its summary, calculations with its variables and
// saving it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "cli/project_session.h"
#include "engine/user_names.h"
#include "project/project_file.h"

namespace orvella::cli {
namespace {

// ORVELLA_TEST_DATA is a compile-time macro; the sample holds one item of each kind the summary
// lists.
const std::string kSample = std::string(ORVELLA_TEST_DATA) + "/project/sample.ovp";

class ProjectSessionTest : public ::testing::Test {
 protected:
  // The store supplies user names for the test's lifetime and is uninstalled afterwards so later
  // tests do not use this fixture's store.
  ProjectSessionTest() { InstallUserNames(&symbols); }
  ~ProjectSessionTest() override { InstallUserNames(nullptr); }
  CSymbolStore symbols;
};

TEST_F(ProjectSessionTest, TheSummaryNamesEveryItem) {
  ProjectSession session(symbols);
  ASSERT_EQ(session.Open(kSample), "");
  const std::string info = session.Info();
  // The first summary line names the opened path, which depends on where the data lives, so only
  // the text after the first newline is compared.
  const std::string withoutPath = info.substr(info.find('\n') + 1);
  EXPECT_EQ(withoutPath,
            "Data tables: 1\n"
            "  T (XY with errors, 3 columns, 2 rows)\n"
            "Lists: 1\n"
            "  L (1 value)\n"
            "Matrices: 1\n"
            "  M (1 x 2)\n"
            "2-D graphs: 1\n"
            "  x = cos(t); y = sin(t)\n"
            "Data graphs: 1\n"
            "  fit (table T)\n"
            "3-D graphs: 1\n"
            "  z = x*y\n"
            "Variables: 1\n"
            "  v = 1\n"
            "Expression variables: 1\n"
            "  e = v*2\n"
            "Worksheet: 2 lines\n");
}

TEST_F(ProjectSessionTest, WhatTheLinesChangeIsSavedWithTheProject) {
  // The process id keeps test runs going on at the same time from writing the same temporary file.
  const auto saved = std::filesystem::temp_directory_path() /
                     ("orvella_cli_" + std::to_string(::getpid()) + ".ovp");
  {
    ProjectSession session(symbols);
    ASSERT_EQ(session.Open(kSample), "");
    // The sample's first variable is v, so the saved file must carry 42 in place of its value 1.
    session.Engine().Variables()[0].value = 42;
    ASSERT_EQ(session.Save(saved), "");
  }
  // A fresh session reopens the file, so the new value can only come from what Save wrote.
  ProjectSession reopened(symbols);
  ASSERT_EQ(reopened.Open(saved), "");
  EXPECT_NE(reopened.Info().find("  v = 42\n"), std::string::npos);
  std::filesystem::remove(saved);

  ProjectSession missing(symbols);
  EXPECT_NE(missing.Open("/nonexistent/p.ovp").find("was not found"), std::string::npos);
}

// A file cut anywhere, inside the worksheet's text as well, is refused rather than opened
// with part of the worksheet missing.
TEST_F(ProjectSessionTest, EveryPrefixOfTheSampleIsRefused) {
  std::ostringstream whole;
  whole << std::ifstream(kSample, std::ios::binary).rdbuf();
  const std::string bytes = whole.str();
  ProjectSession session(symbols);  // every read starts from an empty project
  // Every length from 0 up to one byte short of the whole file must fail with the same generic
  // message.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const ProjectLoadResult result =
        ReadProjectBytes(session.Document(), std::string_view(bytes).substr(0, length), "p");
    ASSERT_EQ(result.message, "Unexpected file format.") << length;
  }
  // After all those refused reads, opening the full file still succeeds.
  EXPECT_EQ(session.Open(kSample), "");
}

}  // namespace
}  // namespace orvella::cli
