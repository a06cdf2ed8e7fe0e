/*
 * Converts between the editor and coloured runs. Writing walks the text one UTF-8 character at a
 * time and takes each character's colour from ColorAt. Loading replaces the text, then recolours
 * it run by run.
 */
#include "project/archive/rtf_editor.h"

#include <climits>
#include <cstdint>

#include "project/archive/rtf_reader.h"
#include "project/archive/text_encoding.h"

namespace orvella {
namespace {

ColouredRuns RunsOf(const platform::TextEditor& editor) {
  const std::string text = editor.Text();
  ColouredRuns runs;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::string_view rest = std::string_view(text).substr(offset);
    const std::size_t length = DecodeUtf8(rest).length;
    AppendColoured(runs, rest.substr(0, length), editor.ColorAt(static_cast<int>(offset)));
    offset += length;
  }
  return runs;
}

}  // namespace

std::string WriteRtf(const platform::TextEditor& editor, const RtfFont& font) {
  return WriteRtf(RunsOf(editor), font);
}

void LoadRtfInto(platform::TextEditor& editor, std::string_view bytes) {
  LoadRtfInto(editor, ReadRtf(bytes));
}

void LoadRtfInto(platform::TextEditor& editor, const RtfDocument& document) {
  editor.ReplaceAll(document.Text());
  // The new text is all in the automatic colour, so only the other runs need colouring.
  std::int64_t offset = 0;
  for (const ColouredRun& run : document.runs) {
    // Editor offsets are ints, so runs that would reach past INT_MAX are left in the automatic
    // colour.
    if (offset + static_cast<std::int64_t>(run.text.size()) > INT_MAX) break;
    if (run.colour != platform::kAutomaticColor) {
      editor.SetColor(static_cast<int>(offset), static_cast<int>(run.text.size()), run.colour);
    }
    offset += static_cast<std::int64_t>(run.text.size());
  }
  editor.SetCaret(0);
  // ReplaceAll may put the text in by typing, which sets the modified flag.
  editor.SetModified(false);
}

}  // namespace orvella
