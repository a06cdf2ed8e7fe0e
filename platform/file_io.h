// Whole-file reading and writing for the per-user files, safe against damaged files, other
// running copies and interrupted saves.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvella::platform {

// Why a file could not be read or written, in the terms the user is told.
enum class FileError {
  kNone,
  kNotFound,
  kAccessDenied,
  kDiskFull,
  kTooLarge,  // more bytes than the caller trusts such a file to hold
  kNotRegularFile,  // a device, pipe, socket or folder where a file was expected
  kOther,
};

// The file's bytes; none when it cannot be opened or read, is not a regular file, or holds
// more than maxBytes (a settings file never grows that large, so such a file is not trusted
// at all).
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& file, std::size_t maxBytes);
// The same, saying why it failed.
FileError ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes,
                        std::string& content);

// Writes a uniquely named temporary file in the target's folder (created when missing),
// flushes it to disk and renames it over the target. Readers and other copies of the program
// see either the old file or the new one, never a mix; on failure the old file is untouched
// and no temporary file is left behind.
// The target is where symbolic links lead: the links stay and the file they name is
// replaced. A file with several hard links is rewritten in place once the complete content
// is safely on disk beside it, so that every link sees the new content. A path that exists
// but is not a regular file (a device, pipe or folder) is refused with kNotRegularFile.
// A new file gets the permissions the user's file-creation mask allows; a replaced file
// keeps its own.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content);
FileError ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace orvella::platform
