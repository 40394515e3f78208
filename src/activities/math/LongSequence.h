#pragma once
// The number patterns up to 100 and up to 1000: six or eight numbers that follow
// a rule, terms 7 and 8 dropped when they leave the range, one shown term hidden.
// Writes PatternTerms and PatternAnswer of the pattern record; the caller sets
// terms 7 and 8 absent first, as six-term rules leave them alone.

namespace math {

// level 1 (easy) or 2 (hard), range 100 or 1000; any other pair changes nothing.
void MakeLongSequence(int level, int range);

}  // namespace math
