// Rankings of the entries' personal (kind 0) and season (kind 1) bests: one
// order per kind and column, columns 0-2 the single bests and 3 the total.
#pragma once

#include "core/block/competition_block.h"

namespace skx::scoring {

// Active entries first, then the column's score (column 3: the four columns
// from total down) descending, then names. Reads the kind and column that
// RankBestScores is ranking.
int CompareBestScore(const block::SortItem& a, const block::SortItem& b);

// Sorts BestScoreOrder[kind][column] and writes each entry's place and index
// of that kind and column; an entry without score gets place 0. Callers rank
// columns 0-2 before 3 and kind 0 before kind 1. 0; -1 for a kind or column
// out of range.
int RankBestScores(int kind, int column);

}  // namespace skx::scoring
