/*
 * Dispatches the analysis subcommands of orvella-calc. The first argument picks one of five
 * subcommands from a fixed table. The remaining arguments are parsed against that subcommand's own
 * options, the shared output options and --help, and then the subcommand's run function produces
 * the text. A parse error prints the message and the subcommand's usage on err with the bad-usage
 * status, and --help prints the usage on out. Output settings are read before the run, and their
 * number convention stays in force until the run returns; a failed run is reported as
 * "orvella-calc NAME: message" with the outcome's status.
 */
#include "cli/analysis_commands.h"

#include <array>
#include <span>

#include "cli/subcommands.h"
#include "engine/locale_chars.h"

namespace orvella::cli {
namespace {

using SubcommandGetter = const Subcommand& (*)();

// The order here is the order in which AnalysisUsageText lists the usages. FindSubcommand returns
// the address of what a getter returns, so each getter must return an object that outlives the
// call, as kFit and kGraph do.
constexpr std::array<SubcommandGetter, 5> kSubcommands = {
    AnalyzeSubcommand, CompareSubcommand, FitSubcommand, MatrixSubcommand, GraphSubcommand};

constexpr AcceptedOption kHelpOption{"--help", false};

constexpr std::string_view kUsageHeading =
    "\n"
    "Data analysis: orvella-calc SUBCOMMAND FILE... [options]\n";

constexpr std::string_view kUsageNotes =
    "  Data files: one row per line, fields separated by ';' or ',' (',' is the\n"
    "  decimal point with --decimal-comma) or else by blanks and tabs; a first line\n"
    "  without numbers holds the column names; empty lines and lines starting with\n"
    "  '#' are skipped. One column is a list, two are X and Y, three X, Y and the\n"
    "  Y error.\n"
    "  --format=NAME, --places=N   number format of the results (default general)\n"
    "  --json                      the report or matrix as JSON\n"
    "  --decimal-comma             ',' as decimal point in files, options and results,\n"
    "                              ';' between list items (default '.' and ',')\n"
    "  Exit status: 0, 1 when the analysis fails, 2 for bad usage or data files.\n";

// Linear search by exact, case-sensitive name; null when nothing matches, which IsAnalysisCommand
// uses as its whole test.
const Subcommand* FindSubcommand(std::string_view name) {
  for (SubcommandGetter getter : kSubcommands) {
    if (getter().name == name) return &getter();
  }
  return nullptr;
}

// The subcommand's own options come first, so FindAccepted, which stops at the first match, takes
// them over an output option of the same name.
std::vector<AcceptedOption> AllowedOptions(const Subcommand& subcommand) {
  std::vector<AcceptedOption> allowed(subcommand.options.begin(), subcommand.options.end());
  allowed.insert(allowed.end(), kOutputOptions.begin(), kOutputOptions.end());
  allowed.push_back(kHelpOption);
  return allowed;
}

std::string SubcommandUsage(const Subcommand& subcommand) {
  return "Usage: orvella-calc " + std::string(subcommand.name) + " ...\n" +
         std::string(subcommand.usage) + std::string(kUsageNotes);
}

int Fail(std::ostream& err, std::string_view subcommand, std::string_view message, int status) {
  err << "orvella-calc " << subcommand << ": " << message << "\n";
  return status;
}

int RunSubcommand(const Subcommand& subcommand, std::span<const std::string> arguments,
                  std::ostream& out, std::ostream& err) {
  // The parser keeps only a span over this vector, so it must stay alive until ParseCommandLine
  // returns.
  const std::vector<AcceptedOption> allowed = AllowedOptions(subcommand);
  ParsedCommandLine parsed = ParseCommandLine(arguments, allowed);
  if (!parsed.line) {
    err << "orvella-calc " << subcommand.name << ": " << parsed.error << "\n\n"
        << SubcommandUsage(subcommand);
    return kExitBadUsage;
  }
  // Checked only after the whole line has parsed, so an unknown option next to --help still ends
  // in bad usage.
  if (parsed.line->Has(kHelpOption.name)) {
    out << SubcommandUsage(subcommand);
    return kExitSuccess;
  }
  ParsedOutputSettings settings = ReadOutputSettings(*parsed.line);
  if (!settings.settings) return Fail(err, subcommand.name, settings.error, kExitBadUsage);
  // Files, option values and results all follow the chosen convention.
  ScopedConvention convention(settings.settings->convention);
  const CommandOutcome outcome = subcommand.run(*parsed.line, *settings.settings);
  // On a nonzero status only err gets text; out stays empty.
  if (outcome.status != kExitSuccess) {
    return Fail(err, subcommand.name, outcome.message, outcome.status);
  }
  out << outcome.output;
  return kExitSuccess;
}

}  // namespace

bool IsAnalysisCommand(std::string_view argument) { return FindSubcommand(argument) != nullptr; }

int RunAnalysisCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err) {
  // An empty argument list and an unknown first word both end in the general usage text.
  const Subcommand* subcommand = arguments.empty() ? nullptr : FindSubcommand(arguments[0]);
  if (subcommand == nullptr) {
    err << "orvella-calc: no such subcommand\n" << AnalysisUsageText();
    return kExitBadUsage;
  }
  // Drops the subcommand's own name; the span views the caller's vector, which outlives the call.
  return RunSubcommand(*subcommand, std::span(arguments).subspan(1), out, err);
}

std::string AnalysisUsageText() {
  std::string text(kUsageHeading);
  for (SubcommandGetter getter : kSubcommands) text += getter().usage;
  return text + std::string(kUsageNotes);
}

}  // namespace orvella::cli
