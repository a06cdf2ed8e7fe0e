// What the desktop program calls itself and its one document type, in one place.
#pragma once

#include <string_view>

namespace orvella::shell {

inline constexpr std::string_view kAppTitle = "Orvella Math Toolkit";
inline constexpr std::string_view kUntitled = "Untitled";
inline constexpr std::string_view kDocumentTypeName = "Orvella Project";
inline constexpr std::string_view kProjectFilter = "Orvella Project (*.ovp)";
inline constexpr std::string_view kProjectExtension = ".ovp";
inline constexpr std::string_view kDocumentTypeId = "Orvella.Project.1";
inline constexpr std::string_view kHomepage = "https://orvella.example.org/";
inline constexpr std::string_view kAppVersion = ORVELLA_VERSION;

}  // namespace orvella::shell
