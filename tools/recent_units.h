// The unit converter's most recently used units, newest first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvella {

class RecentUnits {
 public:
  static constexpr int kCapacity = 20;

  // A unit already listed (compared without regard to case) keeps its place, so the list
  // does not reshuffle while the user converts back and forth; a new one goes to the
  // front, pushing out the oldest when the list is full. Blank texts are not kept.
  void Add(std::string_view unit);
  // Replaces the list, keeping at most kCapacity entries, each trimmed, blanks skipped.
  void Assign(const std::vector<std::string>& units);

  const std::vector<std::string>& Units() const { return units_; }

 private:
  std::vector<std::string> units_;
};

}  // namespace orvella
