// The user's own definitions (user functions, constants, conversions, solver models and
// library) in a calculator run: read from the same user store file the desktop program
// uses, and written back whenever a line changes them, as the desktop program does.
#pragma once

#include <ostream>
#include <string>

#include "platform/user_locations.h"
#include "project/my_document.h"

namespace orvella::cli {

class UserStoreSession {
 public:
  explicit UserStoreSession(CMyDocument& document) : document_(document) {}

  // Opens the user store file of the environment (ORVELLA_HOME, else the XDG data folder)
  // into the document, with the desktop program's handling of a damaged file. The message
  // for the user, empty when there is none; without any per-user folder the run goes on
  // without the store and says so.
  std::string Open(const platform::EnvironmentLookup& environment);

  // After each line: writes the file when the definitions changed. A failed write is told
  // once, on errors, unless opening the file already told of trouble with it.
  void AfterLine(std::ostream& errors);

 private:
  CMyDocument& document_;
  bool open_ = false;
  bool failureTold_ = false;
};

}  // namespace orvella::cli
