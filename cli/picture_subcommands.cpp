/*
 * Runs the picture subcommands. The first argument names the subcommand; the rest are parsed
 * against its own options plus the shared picture and session options, then checked into a picture
 * request. PictureRun then sets the decimal convention and opens the project if one is given. Next
 * it runs the worksheet lines through a CalcSession, draws the subcommand's picture into the
 * requested file, and saves the project if asked. ScopedUserNames installs the user names for the
 * run only. Failed lines or drawings give kExitAnalysisFailed while the picture is still written;
 * usage, file and save problems give kExitBadUsage.
 */
#include "cli/picture_subcommands.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>

#include "cli/calc_session.h"
#include "cli/picture_options.h"
#include "cli/project_session.h"
#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "engine/user_names.h"
#include "platform/locale_detect.h"
#include "platform/qt/picture_application.h"

namespace orvella::cli {
namespace {

using SubcommandGetter = const PictureSubcommand& (*)();

// The order here is the order of the usage text.
constexpr std::array<SubcommandGetter, 2> kSubcommands = {PlotSubcommand, Plot3DSubcommand};

constexpr std::array<AcceptedOption, 5> kSessionOptions{{
    {"--project", true},
    {"--save", false, true},
    {"--decimal-comma", false},
    {"--decimal-point", false},
    {"--help", false},
}};

constexpr std::string_view kUsageNotes =
    "  Lines are worksheet lines (PLOT, definitions, calculations), taken from the\n"
    "  arguments or else from standard input, run on the project or on a new empty one.\n"
    "  -o OUT          the picture; .png, .svg or .pdf chooses the format\n"
    "  --size=WxH      logical pixels, 1 to 16384 each (default 800x600); SVG and PDF\n"
    "                  are measured in them\n"
    "  --scale=K       a PNG gets K times the pixels, for high-DPI screens (default 1)\n"
    "  --save[=FILE]   save the project afterwards, to FILE or where it was read from\n"
    "  Exit status: 0; 1 when a line failed or a graph could not be drawn (the picture\n"
    "  is written with the rest); 2 for bad usage or files that cannot be read or written.\n";

// Null for any other name, so IsPictureCommand leaves that argument to the calculator.
const PictureSubcommand* FindSubcommand(std::string_view name) {
  for (SubcommandGetter getter : kSubcommands) {
    if (getter().name == name) return &getter();
  }
  return nullptr;
}

// The subcommand's own options come first, then the picture options, then the session options.
std::vector<AcceptedOption> AllowedOptions(const PictureSubcommand& subcommand) {
  std::vector<AcceptedOption> allowed(subcommand.options.begin(), subcommand.options.end());
  allowed.insert(allowed.end(), kPictureOptions.begin(), kPictureOptions.end());
  allowed.insert(allowed.end(), kSessionOptions.begin(), kSessionOptions.end());
  return allowed;
}

// When both are given, --decimal-comma wins.
void ApplyConvention(const CommandLine& line) {
  if (line.Has("--decimal-comma")) {
    ApplyUserDecimalPoint(',');
  } else if (line.Has("--decimal-point")) {
    ApplyUserDecimalPoint('.');
  } else {
    ApplyUserDecimalPoint(platform::UserDecimalPoint());
  }
}

std::vector<std::string> LinesToRun(const CommandLine& line, std::istream* in) {
  // Lines given as arguments take precedence. Standard input is read only when there are none and
  // a stream was passed.
  if (!line.Positional().empty() || in == nullptr) return line.Positional();
  std::vector<std::string> lines;
  for (std::string text; std::getline(*in, text);) lines.push_back(text);
  return lines;
}

// Runs the lines as the batch does; each failing one is reported as the batch reports it.
bool RunLines(ProjectSession& project, const std::vector<std::string>& lines,
              std::string_view name, std::ostream& err) {
  LineExecutor executor = project.Executor();
  CalcSession session(executor);
  bool allRan = true;
  // Failures do not stop the run, so every failing line is reported, numbered from 1.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineOutcome outcome = session.Execute(lines[i]);
    if (!outcome.Failed()) continue;
    allRan = false;
    err << "orvella-calc " << name << ": line " << i + 1 << ": ERROR " << outcome.code << ": "
        << ErrorText(outcome.code) << "\n";
  }
  return allRan;
}

// The run's user names are the ones the engine sees, for the run only.
class ScopedUserNames {
 public:
  // The names installed before are restored by the destructor, including after an early return
  // from Fail.
  explicit ScopedUserNames(UserNames* names) : previous_(InstalledUserNames()) {
    InstallUserNames(names);
  }
  ~ScopedUserNames() { InstallUserNames(previous_); }
  ScopedUserNames(const ScopedUserNames&) = delete;
  ScopedUserNames& operator=(const ScopedUserNames&) = delete;

 private:
  UserNames* previous_;
};

// Where --save writes: its own file, else the project's; empty when there is neither.
std::string SaveTarget(const CommandLine& line, ProjectSession& project) {
  // A bare --save gives an empty value, so the project's path is used instead.
  const std::string file = line.Value("--save").value_or("");
  return file.empty() ? project.PathName() : file;
}

class PictureRun {
 public:
  PictureRun(const PictureSubcommand& subcommand, const CommandLine& line, std::ostream& err)
      : subcommand_(subcommand), line_(line), err_(err) {}

  int Run(const platform::PictureRequest& request, std::istream* in);

 private:
  // Each message is prefixed with the subcommand's name, and every failure here exits as bad
  // usage.
  int Fail(std::string_view message) {
    err_ << "orvella-calc " << subcommand_.name << ": " << message << "\n";
    return kExitBadUsage;
  }

  const PictureSubcommand& subcommand_;
  const CommandLine& line_;
  std::ostream& err_;
};

int PictureRun::Run(const platform::PictureRequest& request, std::istream* in) {
  ApplyConvention(line_);
  // symbols is declared before installed and project, so it is destroyed after both. The installed
  // names stay valid until they are replaced.
  CSymbolStore symbols;
  const ScopedUserNames installed(&symbols);
  ProjectSession project(symbols);
  const std::string projectFile = line_.Value("--project").value_or("");
  if (!projectFile.empty()) {
    if (const std::string failure = project.Open(projectFile); !failure.empty()) {
      return Fail(failure);
    }
  }
  // This is checked before any line runs, so nothing is run when the save could not happen.
  if (line_.Has("--save") && SaveTarget(line_, project).empty()) {
    return Fail("--save needs =FILE when no project is given");
  }
  bool complete = RunLines(project, LinesToRun(line_, in), subcommand_.name, err_);
  platform::EnsurePictureApplication();
  const auto failure = platform::WritePicture(request, [&](platform::DrawDevice& device) {
    // draw is called before complete is tested, so the graph is drawn even after a failed line.
    complete = subcommand_.draw(project.Document(), line_, device, request.size, err_) && complete;
  });
  // A picture that cannot be written is a file problem, so the exit is bad usage.
  if (failure) return Fail(*failure);
  if (line_.Has("--save")) {
    if (const std::string saveFailure = project.Save(SaveTarget(line_, project));
        !saveFailure.empty()) {
      return Fail(saveFailure);
    }
  }
  return complete ? kExitSuccess : kExitAnalysisFailed;
}

}  // namespace

bool IsPictureCommand(std::string_view argument) { return FindSubcommand(argument) != nullptr; }

int RunPictureCommand(const std::vector<std::string>& arguments, std::istream* in,
                      std::ostream& out, std::ostream& err) {
  // With no arguments there is no subcommand to find, and the message is the same as for an
  // unknown name.
  const PictureSubcommand* subcommand = arguments.empty() ? nullptr : FindSubcommand(arguments[0]);
  if (subcommand == nullptr) {
    err << "orvella-calc: no such subcommand\n";
    return kExitBadUsage;
  }
  const std::string name(subcommand->name);
  const std::vector<AcceptedOption> allowed = AllowedOptions(*subcommand);
  // subspan(1) drops the subcommand's own name.
  const ParsedCommandLine parsed = ParseCommandLine(std::span(arguments).subspan(1), allowed);
  // --help answers as soon as the options parse, before -o or the subcommand's check is looked at.
  if (parsed.line && parsed.line->Has("--help")) {
    out << "Usage: orvella-calc " << subcommand->usage << kUsageNotes;
    return kExitSuccess;
  }
  std::string error = parsed.line ? std::string() : parsed.error;
  std::optional<platform::PictureRequest> request;
  if (parsed.line) {
    ParsedPictureRequest picture = ReadPictureRequest(*parsed.line);
    request = picture.request;
    // The subcommand's check runs only once a picture request has been read. Otherwise the picture
    // error is reported.
    error = request ? subcommand->check(*parsed.line) : picture.error;
  }
  if (!error.empty()) {
    err << "orvella-calc " << name << ": " << error << " (see orvella-calc " << name
        << " --help)\n";
    return kExitBadUsage;
  }
  return PictureRun(*subcommand, *parsed.line, err).Run(*request, in);
}

std::string PictureUsageText() {
  // Each subcommand's usage line, followed by the notes shared with --help.
  std::string text = "\nPictures: orvella-calc plot|plot3d ... -o OUT [LINE ...]\n";
  for (SubcommandGetter getter : kSubcommands) text += "  " + std::string(getter().usage);
  return text + std::string(kUsageNotes);
}

}  // namespace orvella::cli
