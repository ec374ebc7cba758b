/*
 * Turns a row's score text into a number, and gives nothing for text it cannot convert.
 */
#include "game/LeaderboardRecord.h"

#include <limits>

namespace lumenfold {

std::optional<std::int64_t> LeaderboardRow::Points() const {
    // `digits10` is 18 here, so eighteen nines pass and nineteen digits are refused; `stoll`
    // therefore cannot throw.
    const bool isNumber = !score.empty() &&
                          score.size() <= std::numeric_limits<std::int64_t>::digits10 &&
                          score.find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? std::optional<std::int64_t>(std::stoll(score)) : std::nullopt;
}

}  // namespace lumenfold
