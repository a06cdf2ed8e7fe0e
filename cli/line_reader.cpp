#include "cli/line_reader.h"

#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>

#ifdef ORVELLA_HAVE_EDITLINE
#include <editline/readline.h>
#endif

namespace orvella::cli {
namespace {

volatile std::sig_atomic_t gInterrupted = 0;

void NoteInterrupt(int) { gInterrupted = 1; }

// Ctrl-C abandons the line being typed instead of ending the session and losing it: the
// handler only notes it, and without SA_RESTART the pending read returns at once.
void CatchInterruptOnce() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    return sigaction(SIGINT, &action, nullptr) == 0;
  }();
  (void)installed;
}

// Whether the read just ended by Ctrl-C; clears the note.
bool TakeInterrupt() {
  const bool interrupted = gInterrupted != 0;
  gInterrupted = 0;
  return interrupted;
}

std::optional<std::string> ReadOnce(const std::string& prompt) {
#ifdef ORVELLA_HAVE_EDITLINE
  char* raw = readline(prompt.c_str());
  if (raw == nullptr) return std::nullopt;
  std::string line(raw);
  std::free(raw);
  if (!line.empty()) add_history(line.c_str());
  return line;
#else
  std::cout << prompt << std::flush;
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  return line;
#endif
}

}  // namespace

std::optional<std::string> ReadTypedLine(const std::string& prompt) {
  CatchInterruptOnce();
  TakeInterrupt();
  std::optional<std::string> line = ReadOnce(prompt);
  if (TakeInterrupt()) {
    // The typed text is dropped; an empty line runs nothing and the prompt comes back.
    std::cin.clear();
    std::cout << "\n" << std::flush;
    return std::string();
  }
  return line;
}

}  // namespace orvella::cli
