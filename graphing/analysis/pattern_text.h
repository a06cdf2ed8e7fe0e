// Expression texts built from the commands' printf patterns.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvella {

// `pattern` with each "%s" replaced by the next of `parts`, in order.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace orvella
