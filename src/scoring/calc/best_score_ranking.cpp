/*
 * Sorts the entries by one best-score column and writes places and indexes back to the entries.
 * RankBestScores first sets the kind and column shared by the key functions, so CompareBestScore
 * always follows the last accepted call.
 */
#include "scoring/calc/best_score_ranking.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "scoring/calc/result_comparators.h"

namespace skx::scoring {

namespace {

int rankedKind = 0;
int rankedColumn = 0;

int32_t BestScore(int row, int kind, int column) {
  // Each kind takes four consecutive columns: kind 1, column 2 is index 6.
  return block::EntryBests[row].BST_nPBSCR[4 * kind + column];
}

// Zero padding makes text order equal number order for scores from 0 to 99999. Column 3 appends
// columns 2, 1 and 0 as tie-breakers.
void ScoreKey(int row, char* key, size_t size) {
  if (rankedColumn < 3) {
    std::snprintf(key, size, "%05d", static_cast<int>(BestScore(row, rankedKind, rankedColumn)));
    return;
  }
  std::snprintf(key, size, "%05d%05d%05d%05d", static_cast<int>(BestScore(row, rankedKind, 3)),
                static_cast<int>(BestScore(row, rankedKind, 2)),
                static_cast<int>(BestScore(row, rankedKind, 1)),
                static_cast<int>(BestScore(row, rankedKind, 0)));
}

bool HasScore(int row) {
  if (rankedColumn < 3) return BestScore(row, rankedKind, rankedColumn) != 0;
  for (int column = 0; column < 4; ++column) {
    if (BestScore(row, rankedKind, column) != 0) return true;
  }
  return false;
}

}  // namespace

int CompareBestScore(const block::SortItem& a, const block::SortItem& b) {
  const bool activeA = block::Entries[a.row].PAR_STAT == 'A';
  const bool activeB = block::Entries[b.row].PAR_STAT == 'A';
  // Active entries come first whatever their score.
  if (activeA != activeB) return activeA ? -1 : 1;
  char keyA[48];
  char keyB[48];
  ScoreKey(a.row, keyA, sizeof keyA);
  ScoreKey(b.row, keyB, sizeof keyB);
  // The swapped arguments put the highest score first.
  const int byKey = std::strcmp(keyB, keyA);
  if (byKey != 0) return byKey;
  return CompareEntryNames(a.row, b.row);
}

int RankBestScores(int kind, int column) {
  if (kind < 0 || kind > 1 || column < 0 || column > 3) return -1;
  rankedKind = kind;
  rankedColumn = column;
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  block::SortItem* order = block::BestScoreOrder[kind][column];
  std::stable_sort(order, order + count, [](const block::SortItem& a, const block::SortItem& b) {
    return CompareBestScore(a, b) < 0;
  });

  // Equal scores share a place and the next one skips: 200, 200, 150 give 1, 1, 3. Only the
  // column's own score counts here, so in column 3 the tie-breakers affect the index but not the
  // place. Entries without a score get place 0.
  int16_t place = 1;
  int32_t previous = -999;
  for (int i = 0; i < count; ++i) {
    const int row = order[i].row;
    const int32_t score = BestScore(row, kind, column);
    int16_t itemPlace = 0;
    if (HasScore(row)) {
      if (score != previous) place = static_cast<int16_t>(i + 1);
      itemPlace = place;
    }
    previous = score;
    block::EntryBests[row].BestPlaces[kind][column] = itemPlace;
    block::EntryBests[row].BestIndexes[kind][column] = static_cast<int16_t>(i + 1);
    order[i].place = itemPlace;
  }
  return 0;
}

}  // namespace skx::scoring
