// "orvella-calc graph": the analysis commands for scripts, with the dialogs' checks and the
// engine's messages as its failures.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/analysis_commands.h"

namespace orvella::cli {
namespace {

// The outcome of one graph run: the status RunAnalysisCommand returns and what it wrote to each
// stream.
struct GraphRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Puts the subcommand word in front so callers pass only what follows "graph", and keeps the two
// streams apart so failures can be shown to write nothing to out.
GraphRun Graph(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "graph");
  std::ostringstream out;
  std::ostringstream err;
  GraphRun run;
  run.status = RunAnalysisCommand(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(GraphSubcommandTest, PrintsTheReportAsTheWorksheetLogsIt) {
  // x^2 over [0, 3] against the x-axis gives 27/3 = 9; the x-axis is reported as y2 = 0.
  GraphRun run = Graph({"x^2", "--from=0", "--to=3", "--area=x-axis"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "' Area between two curves\ny1 = x^2\ny2 = 0\nInverval: [0, 3]\nArea = 9\n");

  // Option values may also follow as separate words; --format and --places shape the numbers, so
  // the extremum of x^3-3*x at x = -1, where y = -1+3 = 2, prints with three places.
  run = Graph({"x^3-3*x", "--from", "-3", "--to", "3", "--extrema", "--json", "--format=number",
               "--places=3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("{\"title\": \"Extrema of function\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{\"label\": \"\", \"kind\": \"text\", \"value\": null, \"text\": "
                         "\"(x = -1.000, y = 2.000)\"}"),
            std::string::npos)
      << run.out;
}

TEST(GraphSubcommandTest, PrintsTheTangentAndTheValueTable) {
  // The tangent to x^2 at 1 has slope 2 and passes through (1, 1), giving 2*x-1.
  EXPECT_EQ(Graph({"x^2", "--tangent-at=1"}).out, "y = 2*x-1\n");
  EXPECT_EQ(Graph({"x^2", "--tangent-at=1", "--json"}).out,
            "{\"title\": \"Draw tangent of function\", \"expression\": \"2*x-1\"}\n");

  // The failing middle row reads (0, 0).
  GraphRun run = Graph({"1/(x-0.5)", "--from=0", "--to=1", "--table=3"});
  // Three rows over [0, 1] sample 0, 0.5 and 1: 1/(0-0.5) = -2 and 1/(1-0.5) = 2, while the
  // failing row at 0.5 still lets the run exit with 0.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "X,Y\n0,-2\n0,0\n1,2\n");
  run = Graph({"x/2", "--from=0", "--to=1", "--table=2", "--decimal-comma"});
  // With the decimal comma the column separator becomes a semicolon, so 0,5 stays one field.
  EXPECT_EQ(run.out, "X;Y\n0;0\n1;0,5\n");
  run = Graph({"x/2", "--from=0", "--to=1", "--table=2", "--json"});
  EXPECT_EQ(run.out,
            "{\"name\": \"Value table of y = x/2\", \"columns\": [\"X\", \"Y\"], "
            "\"rows\": [[0, 0], [1, 0.5]]}\n");
}

TEST(GraphSubcommandTest, FailuresAreTheDialogsOrTheEnginesMessages) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  // Status 1 carries the checks' or the engine's messages; status 2 marks argument lists the
  // command cannot accept.
  const Case cases[] = {
      {{"x^2+1", "--from=-3", "--to=3", "--intersections=x-axis"}, 1, "No solutions found"},
      {{"sin(x)", "--from=0", "--to=1", "--area=SIN(X)"}, 1, "The two equations must be different"},
      {{"x^2", "--from=0", "--to=1", "--zeros", "--steps=0"}, 1, "Invalid parameter"},
      {{"x^2", "--from=0", "--to=1", "--area=x", "--accuracy=-1"}, 1, "Invalid parameter"},
      {{"x^2", "--from=0", "--to=1", "--table=1e30"}, 1, "A value table has 1 to 1000000 rows"},
      {{"t^2", "--from=0", "--to=1", "--zeros"}, 1, "Unrecognized function"},
      // The signed areas of x on [-1, 1] cancel: no centre.
      {{"x", "--from=-1", "--to=1", "--center=x-axis"}, 1, "Division by zero"},
      {{"x^2", "--to=1", "--zeros"}, 2, "--from is required"},
      {{"x^2", "--from=0", "--to=1"}, 2, "graph needs a command"},
      {{"x^2", "--from=0", "--to=1", "--zeros", "--extrema"}, 2, "graph runs one command"},
      {{"x^2", "--from=a", "--to=1", "--zeros"}, 2, "--from: "},
      {{"x^2", "--from=0", "--to=1", "--zeros", "--steps=many"}, 2, "--steps must be a number"},
  };
  for (const Case& c : cases) {
    const GraphRun run = Graph(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments.back();
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // No case writes to out: each failure goes to err alone.
    EXPECT_EQ(run.out, "") << c.arguments[0] << " " << c.arguments.back();
  }
}

}  // namespace
}  // namespace orvella::cli
