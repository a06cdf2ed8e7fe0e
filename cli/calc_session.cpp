/*
 * Executes calculator lines through a LineExecutor and turns the outcomes into batch and
 * interactive output. Execute wraps ExecuteTyped and then runs the after-line hook whether or not
 * the line failed. ExecuteTyped trims the line, refuses overlong ones, continues from the answer
 * and maps error positions back into the line as typed. RunBatch feeds each input line through
 * BatchOutput, and InteractiveOutput draws a caret marker under the faulty characters.
 */
#include "cli/calc_session.h"

#include <algorithm>

#include "engine/text_util.h"
#include "worksheet/sheet_runner.h"

namespace orvella::cli {

LineOutcome CalcSession::Execute(std::string_view line) {
  LineOutcome outcome = ExecuteTyped(line);
  // The hook runs for failing lines too, so the user store is written after every line.
  if (afterLine_) afterLine_();
  return outcome;
}

LineOutcome CalcSession::ExecuteTyped(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (std::optional<LineOutcome> refused = RefuseOverlongLine(line, trimmed)) {
    // The refusal's position is relative to the trimmed text; adding the count of leading blanks
    // maps it to the typed line.
    refused->errorPosition += static_cast<int>(trimmed.data() - line.data());
    return *refused;
  }
  std::string text = ContinueFromAnswer(trimmed);
  // The number of characters the continued text has beyond the trimmed one; positions in text
  // shift by it.
  int prefix = static_cast<int>(text.size() - trimmed.size());
  LineOutcome outcome = executor_.Execute(text);
  if (outcome.errorPosition >= 0) {
    // Positions within the typed line, not within the continued text.
    outcome.errorPosition += static_cast<int>(trimmed.data() - line.data()) - prefix;
    // Example: two leading blanks, a prefix of 3 and an error at 4 in text give 4 + 2 - 3 = 3. An
    // error inside the added prefix would map below zero, so it is clamped to 0.
    outcome.errorPosition = std::max(outcome.errorPosition, 0);
  }
  return outcome;
}

std::string CalcSession::BatchOutput(std::string_view line) {
  LineOutcome outcome = Execute(line);
  if (outcome.Failed()) {
    return "ERROR " + std::to_string(outcome.code) + ": " + ErrorText(outcome.code);
  }
  return WrittenText(outcome);
}

std::string CalcSession::WrittenText(const LineOutcome& outcome) const {
  if (outcome.WritesNothing()) return {};
  return ReportText(outcome.report, executor_.Engine().ResultFormat());
}

void RunBatch(CalcSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  for (bool first = true; std::getline(in, line); first = false) {
    // Only the first line may carry a byte-order mark; each input line gives exactly one output
    // line, even when it writes nothing.
    out << session.BatchOutput(first ? WithoutByteOrderMark(line) : line) << '\n';
  }
  out.flush();
}

std::string InteractiveOutput(const CalcSession& session, const LineOutcome& outcome,
                              int promptWidth) {
  if (!outcome.Failed()) {
    std::string written = session.WrittenText(outcome);
    return written.empty() ? written : written + "\n";
  }
  std::string text;
  if (outcome.errorPosition >= 0) {
    // A zero or negative length still draws one caret. Example: promptWidth 2, position 3, length
    // 4 give five spaces, then "^~~~".
    int length = std::max(outcome.errorLength, 1);
    text += std::string(static_cast<std::size_t>(promptWidth + outcome.errorPosition), ' ') + '^' +
            std::string(static_cast<std::size_t>(length - 1), '~') + "\n";
  }
  text += "ERROR " + std::to_string(outcome.code) + ": " + ErrorText(outcome.code) + "\n";
  return text;
}

}  // namespace orvella::cli
