// The automatic tick interval: a round number of the form 1, 2 or 5 times a power of ten.
#pragma once

namespace orvella {

// |v| = m * 10^e with 1 <= m < 10 becomes 1, 2 or 5 (m below 1.5, below 3.5, else) times
// 10^e, with the sign of v. 0 and non-finite values are returned as they are.
double NiceStep(double v);

}  // namespace orvella
