// The state of the keyboard's lock keys when the program starts. Programs are told of the
// keys pressed while they have the keyboard, not of the state before; the kernel shows the
// keyboard lights under /sys/class/leds, which tell it.
#pragma once

#include <filesystem>
#include <optional>

namespace orvella::platform {

enum class LockKey { kCaps, kNum, kScroll };

// On when any keyboard's light of that key is lit; none when no keyboard shows that light
// (a remote session, a machine without one).
std::optional<bool> LockKeyLit(LockKey key,
                               const std::filesystem::path& leds = "/sys/class/leds");

}  // namespace orvella::platform
