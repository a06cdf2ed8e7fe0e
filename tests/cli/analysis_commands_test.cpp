// The data-analysis subcommands of orvella-calc, run on small files as a script would.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/item_limits.h"
#include "analysis/linear_fit.h"
#include "analysis/matrix_operation_model.h"
#include "cli/analysis_commands.h"
#include "cli/data_grid.h"
#include "cli/json_text.h"
#include "engine/calc_error.h"
#include "project/matrix_commands.h"

namespace orvella::cli {
namespace {

// Holds the exit status of one command run along with everything it wrote to its output and error
// streams, so a test can check all three together.
struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Gives each test a folder of its own for input files and deletes it afterwards, so the files one
// test writes never reach another.
class AnalysisCommandsTest : public ::testing::Test {
 protected:
  AnalysisCommandsTest() {
    // The folder name joins the run's random seed with the current test's name, so two tests in
    // one run never share a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("orvella_cli_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // create_directories does not fail when the folder is already there, for example one left
    // behind by an earlier run that stopped before its teardown.
    std::filesystem::create_directories(folder_);
  }
  // The destructor runs even when an ASSERT ends the test early, so remove_all clears the folder
  // and every file in it on each path out of the test.
  ~AnalysisCommandsTest() override { std::filesystem::remove_all(folder_); }

  // Writes text to a file in the test's folder and returns the full path, which tests pass as an
  // argument and also splice into expected error messages.
  std::string File(const std::string& name, const std::string& text) {
    const std::string path = (folder_ / name).string();
    // Binary mode keeps "\r\n" and non-ASCII bytes exactly as written. The temporary stream is
    // flushed and closed at the end of this statement, before the path is returned and read.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Runs a subcommand in-process, with string streams in place of the console. The status it
  // returns is compared as it stands: in this file 0 means success, 1 means the analysis refused
  // the data, and 2 means bad usage or an unreadable file.
  static CommandRun Execute(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunAnalysisCommand(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  std::filesystem::path folder_;
};

// Whether a file is analysed as a list or as a table depends only on how many columns it has: one
// column gives a list report, two give a table report.
TEST_F(AnalysisCommandsTest, AnalyzesAListOrATableByTheNumberOfColumns) {
  const std::string list = File("heights.csv", "Height\n1\n2\n3\n4\n10\n");
  // Mean 4, sample variance (9 + 4 + 1 + 0 + 36) / 4.
  CommandRun run = Execute({"analyze", list, "--stats=points,min,max,mean,variance"});
  // The "--stats" list picks which lines appear. The variance is 50 / 4 = 12.5, which uses n - 1.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "' List Analysis\n"
            "    List: Height\n"
            "    Data Points: 5\n"
            "    Minimum: 1\n"
            "    Maximum: 10\n"
            "    Average: 4\n"
            "    Variance: 12.5\n");

  // Whitespace-separated values with no header row, so the columns get the default names X and Y,
  // and the table name is the file name without its extension. Y is 2, 4, 9: mean 5, sample sd
  // sqrt((9 + 1 + 16) / 2) = sqrt(13) ≈ 3.61.
  const std::string table = File("growth.txt", "1 2\n2 4\n3 9\n");
  run = Execute({"analyze", table, "--stats=mean,sd", "--format=number", "--places=2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "' Table Analysis\n"
            "Data Table: growth\n"
            "X\n"
            "    Average: 2.00\n"
            "    Std Deviation: 1.00\n"
            "Y\n"
            "    Average: 5.00\n"
            "    Std Deviation: 3.61\n");

  // The command's own message for too few values.
  run = Execute({"analyze", File("short.csv", "1\n2\n")});
  // Too few points is a refusal of the data (status 1), not a usage error (status 2).
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "orvella-calc analyze: There are too few data points.  Please enter more data.\n");
}

// The report lists the tests in its own fixed order, whatever order "--tests" names them in.
TEST_F(AnalysisCommandsTest, ComparesTwoListsInReportOrder) {
  const std::string a = File("a.csv", "1\n2\n3\n4\n");
  const std::string b = File("b.csv", "2\n4\n6\n8\n");
  // b = 2a: r = 1 and the variances differ by a factor of 4, whatever order is asked.
  CommandRun run = Execute({"compare", a, b, "--tests=correlation,f"});
  EXPECT_EQ(run.status, 0) << run.err;
  // var(a) = 5/3 and var(b) = 20/3, so their ratio gives the printed F of 4.
  EXPECT_EQ(run.out,
            "' Comparing two lists\n"
            "    List 1 : a\n"
            "    List 2 : b\n"
            "    F-Test = 4\n"
            "    Correlation Coefficient = 1\n");

  // "all" leaves out the tests that pair values when the lengths differ; naming one fails.
  const std::string shorter = File("c.csv", "1\n2\n3\n");
  run = Execute({"compare", a, shorter, "--tests=all"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("Paired"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Chi Square"), std::string::npos) << run.out;
  // KS is the largest gap between the two empirical distribution functions: at x = 3, a's is 0.75
  // and c's is 1, a gap of 0.25.
  EXPECT_NE(run.out.find("    KS = 0.25\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    Unequal t-test = "), std::string::npos) << run.out;
  // Asking for a paired test by name with lists of unequal length is refused with status 1, not
  // skipped.
  run = Execute({"compare", a, shorter, "--tests=paired"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "orvella-calc compare: " + ErrorText(kArgumentsNotMatching) + "\n");
}

// The command's linear-fit report must match, line for line, the report the engine builds from the
// same data.
TEST_F(AnalysisCommandsTest, LinearFitPrintsTheReportTheWorksheetLogs) {
  // The header row names the columns x and y. The data lie exactly on y = 1 + 2x.
  const std::string path = File("line.csv", "x,y\n1,3\n2,5\n3,7\n4,9\n");
  const CommandRun run =
      Execute({"fit", path, "--linear", "straight", "--format=number", "--places=4"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the text before "Uncertainties" is checked here; the rest is compared against the
  // engine's report below.
  EXPECT_EQ(run.out.substr(0, run.out.find("Uncertainties")),
            "' Linear Fit of line\n"
            "Fit to equation: a+b*x\n"
            "Result: \n"
            "    a = 1.0000\n"
            "    b = 2.0000\n");

  // The rest is the engine's report of the same table, line for line.
  CDataTable table;
  // Builds the same table by hand: x = row + 1 and y = 2·row + 3, which is 2x + 1, the same points
  // as the file.
  table.SetUpColumns(TableLayout::kXY, 2, 4);
  for (int row = 0; row < 4; ++row) {
    table.SetCell(0, row, row + 1);
    table.SetCell(1, row, 2 * row + 3);
  }
  // The name must match the file's stem, because the report's title carries it.
  table.SetName("line");
  LinearFit fit(table);
  CResultReport report;
  const CNumberFormat format(NumberFormatType::Number, 4);
  ASSERT_EQ(fit.Run(report, format), kNoError);
  // The command's whole output is the engine's report text plus one closing newline.
  EXPECT_EQ(run.out, ReportText(report, format) + "\n");

  // A model by its full name; the result text the fitted graph carries is in the JSON.
  const CommandRun json = Execute({"fit", path, "--linear=Straight line", "--json"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"resultText\": \"Linear fit - Straight line of line\""),
            std::string::npos)
      << json.out;
}

// The data are y = 2x². The built-in model is found by a name in any mix of cases, and b is held
// fixed at its start value of 2 while only a is fitted.
TEST_F(AnalysisCommandsTest, NonlinearFitOfABuiltInModelWithAHeldParameter) {
  const std::string path = File("square.txt", "1 2\n2 8\n3 18\n4 32\n5 50\n");
  const CommandRun run =
      Execute({"fit", path, "--model", "power CURVE", "--start", "a=1,b=2", "--constant", "b",
               "--iterations=50", "--format=number", "--places=4"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The second find starts searching at "Uncertainties", so the cut falls just after the
  // "Uncertainties: " heading, before the uncertainty values, which are not checked.
  EXPECT_EQ(run.out.substr(0, run.out.find("    a = ", run.out.find("Uncertainties"))),
            "' Nonlinear fit of square\n"
            "\n"
            "Data Table: square\n"
            "Fit Model: Power curve\n"
            "Fit Equation: y = a*x^b\n"
            "Fit Results: \n"
            "    a = 2.0000\n"
            "    b = 2.0000\n"
            "Uncertainties: \n");
  // The held parameter is marked "(constant)" among the initial values. Chi square is 0 because
  // the fit passes through every point exactly.
  EXPECT_NE(run.out.find("Initial Values: \n"
                         "    a = 1.0000\n"
                         "    b (constant) = 2.0000\n"
                         "Chi Square: 0.0000\n"),
            std::string::npos)
      << run.out;

  // A typed equation, with the "y =" a user writes before it.
  const CommandRun typed =
      Execute({"fit", path, "--model=y = c*x^2", "--format=number", "--places=3"});
  // A typed equation is reported as "User-defined", and its only parameter c comes out as 2.
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_NE(typed.out.find("Fit Model: User-defined\nFit Equation: y = c*x^2\n"
                           "Fit Results: \n    c = 2.000\n"),
            std::string::npos)
      << typed.out;

  // The engine's refusals are analysis failures with its message.
  const CommandRun notConverged = Execute({"fit", path, "--model=a*exp(b*x)", "--iterations=1"});
  // One iteration is not enough to converge, so the run ends with status 1 and the engine's own
  // message.
  EXPECT_EQ(notConverged.status, 1);
  EXPECT_EQ(notConverged.err, "orvella-calc fit: " + ErrorText(kMaxIterationsExceeded) + "\n");
}

TEST_F(AnalysisCommandsTest, NonlinearFitByTheTrustRegionMethod) {
  // y = 2 e^(x/2). The method's name in any case; the report names it. The classic method,
  // which always takes more than ten steps, runs out of five.
  const std::string path = File("growth.txt", "0 2\n1 3.2974425\n2 5.4365637\n3 8.9633781\n");
  const CommandRun run = Execute({"fit", path, "--model=a*exp(b*x)", "--method=Trust-Region",
                                  "--iterations=25", "--format=number", "--places=3"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The report spells out the chosen method as "Trust region", whatever case it was given in.
  EXPECT_NE(run.out.find("Fit Method: Trust region\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Fit Results: \n    a = 2.000\n    b = 0.500\n"), std::string::npos)
      << run.out;
  // The same model with "lm" and a five-step limit fails, so the trust-region result above cannot
  // be explained by the classic method.
  const CommandRun classic =
      Execute({"fit", path, "--model=a*exp(b*x)", "--method=lm", "--iterations=5"});
  EXPECT_EQ(classic.err, "orvella-calc fit: " + ErrorText(kMaxIterationsExceeded) + "\n");
}

// The weighting scheme can be chosen, and the report always names it; weights that cannot be
// applied are refused as usage errors.
TEST_F(AnalysisCommandsTest, FitWeightsAreChosenAndNamed) {
  // A line through (0, 1) pulled by a point near y = 0 under relative weights.
  const std::string pair = File("pair.txt", "0 0.1\n1 3\n2 4\n3 7\n");
  // Without "--weights", weights are relative, and the JSON text says so.
  const CommandRun plain = Execute({"fit", pair, "--linear=straight", "--json"});
  EXPECT_NE(plain.out.find("\"text\": \"relative: sigma = 5% of |y| where the table gives no "
                           "error\""),
            std::string::npos)
      << plain.out;
  // Unweighted: b = Sxy / Sxx = 10.85 / 5 = 2.17, a = 3.525 - 1.5 b = 0.27.
  const CommandRun none =
      Execute({"fit", pair, "--linear=straight", "--weights=none", "--format=number",
               "--places=2"});
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_NE(none.out.find("Result: \n    a = 0.27\n    b = 2.17\n"), std::string::npos)
      << none.out;
  // The report's Weights line names the scheme followed by a description of it.
  EXPECT_NE(none.out.find("Weights: none: unweighted least squares\n"), std::string::npos);
  // The nonlinear fit also honours "--weights" and names the scheme.
  const CommandRun nonlinear = Execute({"fit", pair, "--model=a+b*x", "--weights=none"});
  EXPECT_NE(nonlinear.out.find("Weights: none"), std::string::npos) << nonlinear.err;

  // The third column holds the errors of y, which "--weights=column" needs.
  const std::string errors = File("errors.txt", "0 1 0.5\n1 3 0.5\n2 5 1\n3 7 1\n");
  const CommandRun column = Execute({"fit", errors, "--linear=straight", "--weights=column"});
  EXPECT_EQ(column.status, 0) << column.err;
  // Both refusals are usage errors (status 2). The message only has to appear somewhere in the
  // error text.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } refusals[] = {
      {{"fit", pair, "--linear=straight", "--weights=column"},
       "--weights=column needs a third column with the errors of y"},
      {{"fit", pair, "--linear=straight", "--weights=heavy"},
       "unknown weights: heavy (one of relative, none, column)"},
  };
  for (const auto& refusal : refusals) {
    const CommandRun run = Execute(refusal.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
  }
}

// Each matrix operation prints rows with tab-separated values, one row per line, and only the
// plain-text det result adds a sentence; with "--json" each result is an object with a name built
// from the file stems.
TEST_F(AnalysisCommandsTest, MatrixCommands) {
  const std::string a = File("a.txt", "2 1\n1 3\n");
  const std::string b = File("b.txt", "1 2\n0 1\n");
  const std::string augmented = File("system.txt", "2,1,3\n1,3,5\n");
  const std::string diagonal = File("d.txt", "2 0\n0 3\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string output;
  };
  // det(a) = 2·3 − 1·1 = 5, so the inverse is (1/5)[[3, −1], [−1, 2]] = [[0.6, −0.2], [−0.2,
  // 0.4]]. For "solve", the last column of the file holds the right-hand sides.
  const Case cases[] = {
      {{"matrix", "det", a}, "Determinant of matrix a = 5\n"},
      {{"matrix", "inverse", a}, "0.6\t-0.2\n-0.2\t0.4\n"},
      // 2x + y = 3, x + 3y = 5.
      {{"matrix", "solve", augmented}, "0.8\n1.4\n"},
      {{"matrix", "eigenvalues", diagonal}, "2\n3\n"},
      {{"matrix", "eigenvectors", diagonal}, "1\t0\n0\t1\n"},
      {{"matrix", "add", a, b}, "3\t3\n1\t4\n"},
      {{"matrix", "subtract", a, b}, "1\t-1\n1\t2\n"},
      {{"matrix", "multiply", a, b}, "2\t5\n1\t5\n"},
      {{"matrix", "multiply", a, b, "--json"},
       "{\"name\": \"Product of a and b\", \"rows\": [[2, 5], [1, 5]]}\n"},
      {{"matrix", "det", a, "--json"},
       "{\"name\": \"Determinant of matrix a\", \"rows\": [[5]]}\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Execute(c.arguments);
    // The failure message names the operation, arguments[1], since every case shares the
    // subcommand "matrix".
    EXPECT_EQ(run.status, 0) << c.arguments[1] << ": " << run.err;
    EXPECT_EQ(run.out, c.output) << c.arguments[1];
  }

  // Shapes the commands refuse, in the program's words.
  const CommandRun notSquare = Execute({"matrix", "inverse", augmented});
  EXPECT_EQ(notSquare.status, 1);
  EXPECT_EQ(notSquare.err, "orvella-calc matrix: " + std::string(kInverseShapeMessage) + "\n");
  const CommandRun mismatched = Execute({"matrix", "add", a, augmented});
  EXPECT_EQ(mismatched.status, 1);
  EXPECT_EQ(mismatched.err, "orvella-calc matrix: " + std::string(kSameDimensionsMessage) + "\n");
}

TEST_F(AnalysisCommandsTest, MatrixCommandsOnNonSymmetricAndSingularMatrices) {
  const std::string general = File("g.txt", "1 2\n3 4\n");
  const CommandRun values = Execute({"matrix", "eigenvalues", general});
  EXPECT_EQ(values.status, 0) << values.err;
  // The eigenvalues are (5 ± √33) / 2, printed in ascending order.
  EXPECT_EQ(values.out, "-0.372281323269014\n5.37228132326901\n");

  // A 90° rotation has eigenvalues ±i. The command refuses them with status 1 and shows them in
  // its message.
  const CommandRun rotation = Execute({"matrix", "eigenvalues", File("r.txt", "0 -1\n1 0\n")});
  EXPECT_EQ(rotation.status, 1);
  EXPECT_EQ(rotation.err, "orvella-calc matrix: The matrix has complex eigenvalues, which a "
                          "matrix of real numbers cannot hold: 0 ± 1i\n");

  const std::string singular = File("s.txt", "1 2\n2 4\n");
  // A singular matrix still has a determinant, 0, which prints normally; only inversion fails.
  const CommandRun determinant = Execute({"matrix", "det", singular});
  EXPECT_EQ(determinant.out, "Determinant of matrix s = 0\n");
  const CommandRun inverse = Execute({"matrix", "inverse", singular});
  EXPECT_EQ(inverse.status, 1);
  EXPECT_EQ(inverse.err, "orvella-calc matrix: " + ErrorText(kSingularMatrix) + "\n");
}

TEST_F(AnalysisCommandsTest, JsonReportEscapesTextAndHasNullForNonFiniteValues) {
  // A header with a quote and a byte of another encoding; identical lists give a paired t
  // of 0/0.
  const std::string list = File("odd.csv", "\"na\"me\xE9\"\n1\n2\n3\n");
  CommandRun run = Execute({"analyze", list, "--stats=points,mean", "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "{\"title\": \"List Analysis\", \"resultText\": \"\", \"rows\": [\n"
      "  {\"label\": \"List: \", \"kind\": \"text\", \"value\": null, "
      "\"text\": \"na\\\"me\\ufffd\"},\n"
      "  {\"label\": \"Data Points: \", \"kind\": \"integer\", \"value\": 3, "
      "\"text\": \"3\"},\n"
      "  {\"label\": \"Average: \", \"kind\": \"number\", \"value\": 2, \"text\": \"2\"}]}\n");

  run = Execute({"compare", list, list, "--tests=paired", "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The run still succeeds (status 0); the 0/0 result shows up as a null value rather than as an
  // error.
  EXPECT_NE(run.out.find("{\"label\": \"Paired t-test = \", \"kind\": \"number\", "
                         "\"value\": null, "),
            std::string::npos)
      << run.out;
}

TEST(JsonTextTest, StringsAndNumbersAnyParserReads) {
  const std::pair<std::string, std::string> strings[] = {
      {"tab\tnew\nline\\", "\"tab\\tnew\\nline\\\\\""},
      {std::string("\x01", 1), "\"\\u0001\""},
      {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},  // é stays as it is
      {"\xC3(", "\"\\ufffd(\""},                       // a lead byte alone
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},              // an overlong '/'
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},   // a surrogate
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},    // four bytes
  };
  for (const auto& [text, json] : strings) EXPECT_EQ(JsonString(text), json) << json;

  EXPECT_EQ(JsonNumber(0.1), "0.1");
  EXPECT_EQ(JsonNumber(-2.5e-300), "-2.5e-300");
  // JSON has no literal for infinity or NaN, so both come out as null.
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(std::nan("")), "null");
}

// Separators may be commas, semicolons, spaces or tabs; a run of tabs counts as one separator. A
// first line with no numbers is taken as column names, optionally quoted. Lines that are blank,
// start with "#" (even after spaces), or carry "\r" or a byte-order mark are handled before the
// values are read.
TEST(DataGridTest, HeaderSeparatorsAndSkippedLines) {
  struct Case {
    const char* what;
    std::string text;
    char decimalPoint;
    std::vector<std::string> names;
    std::vector<double> values;
    int columns;
  };
  const Case cases[] = {
      {"header of names", "X,Y\n1,2\n3,4\n", '.', {"X", "Y"}, {1, 2, 3, 4}, 2},
      {"no header", "1 2\n3 4\n", '.', {}, {1, 2, 3, 4}, 2},
      {"quoted header, tabs", "\"t\"\t\"v\"\n1\t\t2\n", '.', {"t", "v"}, {1, 2}, 2},
      {"comments, blanks, CRLF", "# a\n\n \n1;2\r\n # b\n3;4\r\n", '.', {}, {1, 2, 3, 4}, 2},
      {"byte-order mark", "\xEF\xBB\xBFHeight\n1.5\n", '.', {"Height"}, {1.5}, 1},
      {"decimal comma", "x;y\n1,5;-2,25\n", ',', {"x", "y"}, {1.5, -2.25}, 2},
      {"';' with decimal points", "1.5;2e3\n", '.', {}, {1.5, 2000}, 2},
  };
  for (const Case& c : cases) {
    // Values are stored row by row in one flat vector, alongside the column count.
    const ParsedDataGrid parsed = ParseDataGrid(c.text, c.decimalPoint);
    ASSERT_TRUE(parsed.grid) << c.what << ": " << parsed.error.message;
    EXPECT_EQ(parsed.grid->columnNames, c.names) << c.what;
    EXPECT_EQ(parsed.grid->values, c.values) << c.what;
    EXPECT_EQ(parsed.grid->columns, c.columns) << c.what;
  }
}

// Errors carry the file's 1-based line number, and comment lines are counted too. When no single
// line is at fault, as with no data, the line is 0.
TEST(DataGridTest, BadDataIsReportedWithItsLine) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  // Overflow to infinity and "nan" are both rejected as bad numbers. A comma inside a value gets a
  // hint about --decimal-comma.
  const Case cases[] = {
      // A first line with a number in it is data, so a typo there is not a header.
      {"1,x\n", 1, "bad number 'x'"},
      {"X\n1\n2,3\n", 3, "expected 1 values, found 2"},
      {"1,,2\n", 1, "missing value"},
      {"# c\n1\n1e999\n", 3, "bad number '1e999'"},
      {"1\nnan\n", 2, "bad number 'nan'"},
      {"1;2\n2,5;3\n", 2, "bad number '2,5' (with ',' as decimal point use --decimal-comma)"},
      {"X,Y\n# nothing else\n", 0, "no data"},
      {"", 0, "no data"},
  };
  for (const Case& c : cases) {
    const ParsedDataGrid parsed = ParseDataGrid(c.text, '.');
    EXPECT_FALSE(parsed.grid) << c.text;
    EXPECT_EQ(parsed.error.line, c.line) << c.text;
    EXPECT_EQ(parsed.error.message, c.message) << c.text;
  }

  std::string tooLong;
  // kMaxItemRows + 1 one-value lines: the error names the first line past the limit.
  for (int i = 0; i <= kMaxItemRows; ++i) tooLong += "1\n";
  const ParsedDataGrid parsed = ParseDataGrid(tooLong, '.');
  EXPECT_FALSE(parsed.grid);
  EXPECT_EQ(parsed.error.line, kMaxItemRows + 1);
  EXPECT_EQ(parsed.error.message, "more values than a data item holds");
}

// Every usage and file error exits with 2 and prints nothing on standard output.
TEST_F(AnalysisCommandsTest, FileErrorsAndBadUsageExitWithStatus2) {
  const std::string table = File("t.csv", "1,2\n2,4\n3,7\n");
  const std::string list = File("l.csv", "1\n2\n3\n");
  const std::string bad = File("bad.csv", "x,y\n1,2\n3,oops\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // what the error says, after "orvella-calc <subcommand>: "
  };
  const Case cases[] = {
      {{"analyze", bad}, bad + ":3: bad number 'oops'"},
      {{"analyze", (folder_ / "missing.csv").string()},
       (folder_ / "missing.csv").string() + ": cannot read the file"},
      {{"analyze"}, "analyze takes 1 file, not 0"},
      {{"analyze", list, "--stats=median"}, "unknown statistic: median"},
      {{"analyze", list, "--frobnicate"}, "unknown option: --frobnicate"},
      {{"analyze", list, "--format=fancy"}, "unknown number format: fancy"},
      {{"analyze", list, "--places=17"}, "decimal places must be 0 to 16: 17"},
      {{"analyze", list, "--decimal-comma", "--decimal-point"},
       "--decimal-comma and --decimal-point exclude each other"},
      {{"compare", list, list}, "compare needs --tests"},
      {{"compare", list, list, "--tests=chi,z"}, "unknown test: z"},
      {{"compare", list, table, "--tests=f"}, table + ": 2 columns, but a list has 1"},
      {{"fit", table}, "fit needs either --linear or --model"},
      {{"fit", table, "--linear=straight", "--model=a*x"}, "fit needs either --linear or --model"},
      {{"fit", table, "--linear=straight", "--start=a=1"}, "--start needs --model"},
      {{"fit", table, "--linear=wavy"},
       "unknown linear model: wavy (one of straight, "
       "logarithmic, exponential, power, quadratic, cubic, "
       "quartic)"},
      {{"fit", list, "--linear=straight"}, list + ": 1 columns, but a table has 2"},
      {{"fit", table, "--model=a*x", "--start=q=1"}, "the model has no parameter q"},
      {{"fit", table, "--model=a*x", "--start=a=one"}, "bad start value for a: one"},
      {{"fit", table, "--model=a*x", "--constant=b"}, "the model has no parameter b"},
      {{"fit", table, "--model=a*x", "--iterations=0"}, "--iterations must be 1 to 10000"},
      {{"fit", table, "--model=a*x", "--method=newton"},
       "unknown method: newton (one of lm, trust-region)"},
      {{"fit", table, "--linear=straight", "--method=lm"}, "--method needs --model"},
      {{"fit", table, "--model", ""}, "--model needs an equation or a model name"},
      {{"fit", table, "--model"}, "--model needs a value"},
      {{"matrix", "transpose", table}, "unknown matrix operation: transpose"},
      {{"matrix", "det", table, table}, "matrix det takes 1 file, not 2"},
      {{"matrix", "add", table}, "matrix add takes 2 files, not 1"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Execute(c.arguments);
    const std::string prefix = "orvella-calc " + c.arguments[0] + ": ";
    EXPECT_EQ(run.status, 2) << c.message;
    // Only the start of the error text is compared, so text after the expected message does not
    // fail the check.
    EXPECT_EQ(run.err.substr(0, prefix.size() + c.message.size()), prefix + c.message) << run.err;
    EXPECT_EQ(run.out, "") << c.message;
  }
}

// "--decimal-comma" applies to the file, to the start values (separated by ";" there because ","
// is taken) and to the printed results. The data are y = 2x + 1, so a = 2 and b = 1.
TEST_F(AnalysisCommandsTest, DecimalCommaInFilesOptionsAndResults) {
  const std::string path = File("fr.csv", "x;y\n0,5;2\n1,5;4\n2,5;6\n3,5;8\n");
  const CommandRun run = Execute({"fit", path, "--model=a*x+b", "--start=a=1,5;b=0,5",
                                  "--decimal-comma", "--format=number", "--places=2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Fit Results: \n    a = 2,00\n    b = 1,00\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Initial Values: \n    a = 1,50\n    b = 0,50\n"), std::string::npos)
      << run.out;
}

// Names are matched exactly and case-sensitively. Anything else, including "Analyze" and the empty
// string, is left for the calculator.
TEST(AnalysisDispatchTest, OnlySubcommandNamesAreTakenFromTheCalculator) {
  for (const char* name : {"analyze", "compare", "fit", "matrix"}) {
    EXPECT_TRUE(IsAnalysisCommand(name)) << name;
  }
  for (const char* argument : {"--batch", "2+3", "Analyze", ""}) {
    EXPECT_FALSE(IsAnalysisCommand(argument)) << argument;
  }
}

}  // namespace
}  // namespace orvella::cli
