// The unit converter's factors: for every pair of units of the multiplying categories, the
// number of to-units in one from-unit, held as decimal text and read as a number only when used.
// Generated into factor_table.cpp by tools/factor_table.py from the exact unit definitions.
#pragma once

#include <string_view>

namespace quorix {

// The number of factors (626).
int FactorCount();

// The factor at a 1-based position; the empty text (which reads as 0) outside 1..FactorCount().
// Blocks of count x count factors follow in category code order (Length at 1, Volume at 101,
// Weight at 297, Area at 378, Speed at 478, Time at 578), row by row: from-unit i, to-unit j is at
// block start + (i - 1) * count + j - 1.
std::string_view FactorText(int position);

}  // namespace quorix
