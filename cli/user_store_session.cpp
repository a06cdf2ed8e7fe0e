#include "cli/user_store_session.h"

namespace orvella::cli {

std::string UserStoreSession::Open(const platform::EnvironmentLookup& environment) {
  const std::optional<std::filesystem::path> folder = platform::UserDataFolder(environment);
  if (!folder) {
    return "no folder for your own definitions (set ORVELLA_HOME or HOME); they are not "
           "kept";
  }
  open_ = true;
  std::string message = document_.OpenUserStore(*folder / platform::kUserStoreFileName);
  // A file that could not be read is kept from being written over: the message says so
  // already, and a failing save after each line would only repeat it.
  failureTold_ = !message.empty();
  return message;
}

void UserStoreSession::AfterLine(std::ostream& errors) {
  if (!open_ || document_.SaveUserDefinitions() || failureTold_) return;
  failureTold_ = true;
  errors << "orvella-calc: your own definitions could not be saved\n";
}

}  // namespace orvella::cli
