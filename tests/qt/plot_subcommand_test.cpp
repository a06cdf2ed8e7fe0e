// orvella-calc plot run in the test's process: the picture it writes, the lines it runs
// on a new or a given project, and its answers to bad lines, options and paths.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/picture_subcommands.h"
#include "cli/project_session.h"
#include "engine/bound_variables.h"

namespace orvella::cli {
namespace {

namespace fs = std::filesystem;

// ORVELLA_TEST_DATA is a macro given at compile time. The sample project is only read here,
// through --project.
const std::string kSample = std::string(ORVELLA_TEST_DATA) + "/project/sample.ovp";

// Gives each test an empty folder of its own, and runs the subcommand in this process with
// captured output and error streams.
class PlotSubcommandTest : public testing::Test {
 protected:
  void SetUp() override {
    // Called first so each test's lines, such as a = 2, start from the same variables whatever an
    // earlier test bound.
    ResetBoundVariables();
    // The process id and the test name keep the folders of parallel runs and of different tests
    // apart. Removing before creating drops whatever an interrupted run left, so the is_empty
    // checks hold.
    folder_ = fs::temp_directory_path() /
              ("orvella_plot_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The tests read the exit code as 0 when every line ran, 1 when some line failed, and 2 for bad
  // usage or an unwritable file. Both streams are emptied first so each call's checks see only its
  // own messages. Empty input gives the command no lines from standard input.
  int Run(std::vector<std::string> arguments, const std::string& input = {}) {
    arguments.insert(arguments.begin(), "plot");
    arguments.push_back("--decimal-point");
    std::istringstream in(input);
    out_.str({});
    err_.str({});
    return RunPictureCommand(arguments, &in, out_, err_);
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  QImage Picture(const std::string& name) const {
    return QImage(QString::fromStdString(Path(name)));
  }

  fs::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Whether the picture has a pixel of exactly this colour, as a curve's middle has.
bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
  return false;
}

TEST_F(PlotSubcommandTest, LinesFromArgumentsOrInputOnANewProject) {
  ASSERT_EQ(Run({"-o", Path("a.png"), "a = 2", "PLOT(y=a*x)"}), 0) << err_.str();
  const QImage picture = Picture("a.png");
  EXPECT_EQ(picture.size(), QSize(800, 600));
  EXPECT_TRUE(HasColour(picture, qRgb(0, 0, 255))) << "the first graph is blue";
  EXPECT_TRUE(err_.str().empty()) << err_.str();

  // Here the line comes from standard input. A 300 x 200 size at scale 2 gives 600 x 400 pixels,
  // so the scale multiplies both sides.
  ASSERT_EQ(Run({"-o", Path("b.png"), "--size=300x200", "--scale=2"}, "PLOT(y=x)\n"), 0);
  EXPECT_EQ(Picture("b.png").size(), QSize(600, 400));
}

TEST_F(PlotSubcommandTest, FailingLinesAreReportedAndThePictureIsStillWritten) {
  // Lines are numbered from 1 over all lines, the good first line included. The command goes on
  // past failing lines, still writes the SVG, and returns 1, not 2.
  EXPECT_EQ(Run({"-o", Path("c.svg"), "PLOT(y=x)", "PLOT(x^2)", "1/0"}), 1);
  EXPECT_EQ(err_.str(),
            "orvella-calc plot: line 2: ERROR 28: Invalid equation\n"
            "orvella-calc plot: line 3: ERROR 38: Division by zero\n");
  std::ifstream svg(Path("c.svg"));
  std::stringstream text;
  text << svg.rdbuf();
  // The SVG is read as text; its viewBox carries the default 800 x 600 size.
  EXPECT_NE(text.str().find("viewBox=\"0 0 800 600\""), std::string::npos);
}

TEST_F(PlotSubcommandTest, ProjectsDataPlotAndSave) {
  // Opening the saved file in a fresh session, whose Open answers an empty string on success,
  // shows that the PLOT(r=1) graph was kept.
  ASSERT_EQ(Run({"--project=" + kSample, "--plot=data", "-o", Path("d.pdf"),
                 "--save=" + Path("saved.ovp"), "PLOT(r=1)"}),
            0)
      << err_.str();
  EXPECT_TRUE(fs::file_size(Path("d.pdf")) > 0);
  CSymbolStore symbols;
  ProjectSession saved(symbols);
  ASSERT_EQ(saved.Open(Path("saved.ovp")), "");
  EXPECT_NE(saved.Info().find("r = 1"), std::string::npos);
}

TEST_F(PlotSubcommandTest, BadUsageIsOneLineAndWritesNothing) {
  // Every case must give 2. They are an unsupported .jpg output, no -o at all, a zero, too tall or
  // unreadable size, a zero scale, and unknown --plot or --colour values.
  const std::vector<std::vector<std::string>> cases = {
      {"-o", Path("e.jpg")},
      {"PLOT(y=x)"},
      {"-o", Path("e.png"), "--size=0x10"},
      {"-o", Path("e.png"), "--size=800x16385"},
      {"-o", Path("e.png"), "--size=wide"},
      {"-o", Path("e.png"), "--scale=0"},
      {"-o", Path("e.png"), "--plot=polar"},
      {"-o", Path("e.png"), "--colour=red"},
      {"-o", Path("e.png"), "--save"},  // nowhere to save a new project
  };
  for (const auto& arguments : cases) {
    EXPECT_EQ(Run(arguments), 2) << arguments.back();
    const std::string message = err_.str();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
  // Checked once after all the cases: none of them left a file behind.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(PlotSubcommandTest, UnwritablePictureFailsCleanly) {
  // The missing subfolder is not created for the picture. A project that does not exist is also
  // usage error 2, and again nothing is written.
  EXPECT_EQ(Run({"-o", Path("missing/f.png"), "PLOT(y=x)"}), 2);
  EXPECT_NE(err_.str().find("cannot write"), std::string::npos);
  EXPECT_EQ(Run({"--project=" + Path("none.ovp"), "-o", Path("f.png")}), 2);
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace orvella::cli
