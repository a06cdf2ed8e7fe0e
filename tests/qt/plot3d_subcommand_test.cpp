// orvella-calc plot3d in process: the lines run on a project, the options reach the graph,
// the picture is written; bad usage and unwritable pictures leave nothing behind.
#include "cli/picture_subcommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bound_variables.h"

namespace orvella::cli {
namespace {

namespace fs = std::filesystem;

class Plot3DSubcommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBoundVariables();
    folder_ = fs::temp_directory_path() / ("orvella_plot3d_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int Run(std::vector<std::string> arguments, const std::string& input = "") {
    std::istringstream in(input);
    out_.str("");
    err_.str("");
    arguments.insert(arguments.begin(), "plot3d");
    return RunPictureCommand(arguments, &in, out_, err_);
  }

  fs::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(Plot3DSubcommand, OptionsReachTheGraphAndBadOnesGiveOneLineErrors) {
  const fs::path picture = folder_ / "views.svg";
  ASSERT_EQ(Run({"--size=320x200", "--style=0", "--resolution=30", "--views=2", "--theta=45",
                 "--phi=30", "--mu=50", "-o", picture.string(), "PLOT3D(x*y)"}),
            0)
      << err_.str();
  EXPECT_TRUE(fs::exists(picture));
  const std::vector<std::vector<std::string>> bad = {
      {"PLOT3D(x)"},                           // no picture
      {"-o", "a.jpg"},                         // unknown format
      {"--size=0x10", "-o", "a.png"},          {"--style=6", "-o", "a.png"},
      {"--resolution=101", "-o", "a.png"},     {"--views=0", "-o", "a.png"},
      {"--mu=0", "-o", "a.png"},               {"--theta=north", "-o", "a.png"},
      {"--colour=red", "-o", "a.png"},
  };
  for (const auto& arguments : bad) {
    EXPECT_EQ(Run(arguments), 2) << arguments[0];
    const std::string message = err_.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
}

TEST_F(Plot3DSubcommand, DrawsTheGraphTheLinesAdded) {
  const fs::path picture = folder_ / "surface.png";
  ASSERT_EQ(Run({"--size=200x150", "--style=3", "-o", picture.string(), "a = 2",
                 "PLOT3D(a*x*y/9)"}),
            0)
      << err_.str();
  QImage image(QString::fromStdString(picture.string()));
  ASSERT_EQ(image.size(), QSize(200, 150));
  // Style 3 fills with the blue of the template: the middle of the picture is blue.
  EXPECT_EQ(image.pixel(100, 75), qRgb(0, 0, 255));
  // Lines from standard input; a failing one is reported and the picture still written.
  const fs::path second = folder_ / "second.svg";
  EXPECT_EQ(Run({"-o", second.string()}, "PLOT3D(x+y)\n1/\n"), 1);
  EXPECT_NE(err_.str().find("line 2: ERROR"), std::string::npos);
  EXPECT_TRUE(fs::exists(second));
}

TEST_F(Plot3DSubcommand, UnwritablePictureFailsAndLeavesNoFile) {
  const fs::path picture = folder_ / "missing" / "surface.png";
  EXPECT_EQ(Run({"-o", picture.string(), "PLOT3D(x*y)"}), 2);
  EXPECT_NE(err_.str().find("cannot write"), std::string::npos);
  EXPECT_FALSE(fs::exists(picture));
  // No graph at all: the empty plot is written, and the run says so.
  const fs::path empty = folder_ / "empty.png";
  EXPECT_EQ(Run({"-o", empty.string(), "1+1"}), 1);
  EXPECT_NE(err_.str().find("no 3-D graph"), std::string::npos);
  EXPECT_TRUE(fs::exists(empty));
}

}  // namespace
}  // namespace orvella::cli
