// Colours the worksheet while the user types: after every character but Enter, the comment
// line or the word at the caret takes its class's colour and the tip shows the syntax of the
// name just typed. Colouring never changes the text.
#pragma once

#include "engine/calc_engine.h"
#include "engine/symbol_store.h"
#include "platform/text_editor.h"
#include "worksheet/workspace_settings.h"
#include "worksheet/worksheet_tip.h"

namespace orvella {

class SyntaxColourer {
 public:
  // The settings are read at every call, so a change on the options page applies at once.
  SyntaxColourer(platform::TextEditor& editor, const CSymbolStore& store,
                 const CCalcEngine& engine, WorksheetTip& tip, const WorkspaceSettings& settings)
      : editor_(editor), store_(store), engine_(engine), tip_(tip), settings_(settings) {}

  // After a typed character other than Enter. Without tips only the colours change, as
  // while the worksheet types its own output.
  void OnCharTyped(bool showTips = true);

  // Colours whole lines word by word, as typing them would have: text written by the
  // program, pasted, or brought back by undo.
  void ColourLines(int first, int last);

 private:
  platform::TextColor ColorOfWord(std::string_view word) const;
  void ColourLine(int line);

  platform::TextEditor& editor_;
  const CSymbolStore& store_;
  const CCalcEngine& engine_;
  WorksheetTip& tip_;
  const WorkspaceSettings& settings_;
};

}  // namespace orvella
