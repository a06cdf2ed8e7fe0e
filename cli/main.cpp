// orvella-calc: the worksheet's calculator on the command line.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/analysis_commands.h"
#include "cli/calc_options.h"
#include "cli/calc_session.h"
#include "cli/line_reader.h"
#include "cli/picture_subcommands.h"
#include "cli/project_session.h"
#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "platform/locale_detect.h"
#include "worksheet/sheet_runner.h"

namespace {

using namespace orvella;

// Sets the character that ApplyUserDecimalPoint receives. With User it is the platform's own
// setting; the other two choices are a fixed point or a fixed comma. main calls it before any
// project is opened or any line is run.
void ApplyConvention(cli::Convention convention) {
  switch (convention) {
    case cli::Convention::User: ApplyUserDecimalPoint(platform::UserDecimalPoint()); break;
    case cli::Convention::DecimalPoint: ApplyUserDecimalPoint('.'); break;
    case cli::Convention::DecimalComma: ApplyUserDecimalPoint(','); break;
  }
}

// Each line runs on the session until ReadTypedLine reports end of input. After Ctrl-C that line
// is empty and the loop goes on. The prompt's width, 2 here, is passed to InteractiveOutput along
// with each outcome.
int RunInteractive(cli::CalcSession& session) {
  const std::string prompt = "> ";
  std::cout << "Orvella calculator. Type a calculation and press Enter; Ctrl-D ends.\n";
  while (auto line = cli::ReadTypedLine(prompt)) {
    LineOutcome outcome = session.Execute(*line);
    std::cout << cli::InteractiveOutput(session, outcome, static_cast<int>(prompt.size()))
              << std::flush;
  }
  // Ctrl-D leaves the cursor after the prompt, so a newline ends that line before the program
  // exits.
  std::cout << '\n';
  return 0;
}

// Exit status 1 when a line failed, 2 when the file cannot be read.
int RunSheetFile(const std::string& path, LineExecutor& executor) {
  // Binary mode gives RunSheet the file's bytes as they are stored.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "orvella-calc: cannot read " << path << "\n";
    return 2;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // The sheet's output goes to standard output. Each error goes to standard error as path:line:
  // ERROR code: message.
  SheetRun run = RunSheet(text.str(), executor);
  std::cout << run.text;
  for (const SheetError& error : run.errors) {
    std::cerr << path << ":" << error.line << ": ERROR " << error.code << ": " << error.message
              << "\n";
  }
  return run.errors.empty() ? 0 : 1;
}

// The lines of a sheet file, of standard input, or typed at the prompt.
int RunLines(const cli::CalcOptions& options, LineExecutor& executor) {
  cli::CalcSession session(executor);
  // A sheet file comes first, ahead of the batch and the prompt.
  if (!options.sheetFile.empty()) return RunSheetFile(options.sheetFile, executor);
  // Batch is used when asked for, or when standard input is a pipe or a file rather than a
  // terminal. Unsynchronized C++ streams make the bulk reading and writing faster.
  if (options.batch || !isatty(STDIN_FILENO)) {
    std::ios::sync_with_stdio(false);
    cli::RunBatch(session, std::cin, std::cout);
    return 0;
  }
  return RunInteractive(session);
}

}  // namespace

int main(int argc, char** argv) {
  // Subcommands are recognized by the first argument before any option parsing. They receive every
  // argument from their own name on.
  if (argc > 1 && cli::IsAnalysisCommand(argv[1])) {
    return cli::RunAnalysisCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
  }
  if (argc > 1 && cli::IsPictureCommand(argv[1])) {
    // The picture command reads lines from standard input only when it is not a terminal, so it
    // never waits for typing.
    return cli::RunPictureCommand(std::vector<std::string>(argv + 1, argv + argc),
                                  isatty(STDIN_FILENO) ? nullptr : &std::cin, std::cout,
                                  std::cerr);
  }
  std::vector<std::string> arguments(argv + 1, argv + argc);
  cli::ParsedOptions parsed = cli::ParseCalcOptions(arguments);
  // Wrong options end with status 2, the message and the usage text.
  if (!parsed.options) {
    std::cerr << "orvella-calc: " << parsed.error << "\n\n" << cli::UsageText();
    return 2;
  }
  const cli::CalcOptions& options = *parsed.options;
  if (options.showHelp) {
    std::cout << cli::UsageText() << cli::PictureUsageText();
    return 0;
  }
  if (options.showVersion) {
    std::cout << "orvella-calc " ORVELLA_VERSION "\n";
    return 0;
  }
  // The convention is applied first, so opening the project and running lines both use it.
  ApplyConvention(options.convention);
  CSymbolStore store;
  InstallUserNames(&store);
  // The lines run on a project, so that PLOT has one to add to: the one given, or else an
  // empty one held in memory.
  cli::ProjectSession project(store);
  if (!options.projectFile.empty()) {
    // Open returns an empty string on success.
    if (const std::string failure = project.Open(options.projectFile); !failure.empty()) {
      std::cerr << "orvella-calc: " << failure << "\n";
      return 2;
    }
    if (options.showInfo) {
      std::cout << project.Info();
      return 0;
    }
  }
  cli::ApplyOptions(options, project.Engine());
  LineExecutor executor = project.Executor();
  const int status = RunLines(options, executor);
  // Saving needs both a project file and --save. It writes to --save's file, or else back to where
  // the project was read. A failed save turns any status into 2.
  if (!options.projectFile.empty() && options.save) {
    const std::string target = options.saveFile.empty() ? project.PathName() : options.saveFile;
    if (const std::string failure = project.Save(target); !failure.empty()) {
      std::cerr << "orvella-calc: " << failure << "\n";
      return 2;
    }
  }
  return status;
}
