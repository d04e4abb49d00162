/*
 * Ranks two results by a cascade of tests in which the first one that tells them apart returns.
 * The segment and category comparators split off status groups through GroupAfter from the bottom
 * of the list upward, so an entry caught by an early test is listed below every entry caught by a
 * later one, and only the rest are compared by points. Names close both cascades. The compared
 * rows come from the loaded block arrays, and the category order also depends on Ranking, so these
 * must be filled before a sort and stay unchanged while it runs.
 */
#include "scoring/calc/result_comparators.h"

#include <cstring>
#include <initializer_list>

#include "scoring/calc/ranking_context.h"

namespace skx::scoring {

namespace {

using block::Entries;
using block::EntryPersons;
using block::Performances;

// Both in the group: `both`; one: it goes after; neither: 0 (go on).
// Sets decided when the group decides.
int GroupAfter(bool inA, bool inB, int both, bool& decided) {
  // Reported apart from the result because `both` can itself be 0, as for two entries with equal
  // names, and such a tie must end the cascade too.
  decided = inA || inB;
  if (inA && inB) return both;
  if (inA) return 1;
  if (inB) return -1;
  return 0;
}

int Sign(int32_t value) { return (value > 0) - (value < 0); }

}  // namespace

int CompareNames(const char* a1, const char* b1, const char* a2, const char* b2) {
  const int first = std::strcmp(a1, b1);
  if (first != 0) return first;
  return std::strcmp(a2, b2);
}

// One row number addresses both the entry and its person, so the two arrays have to be loaded in
// step.
int CompareEntryNames(int rowA, int rowB) {
  return CompareNames(Entries[rowA].PAR_NAT, Entries[rowB].PAR_NAT, EntryPersons[rowA].PCT_FNAMEC,
                      EntryPersons[rowB].PCT_FNAMEC);
}

int CompareScoreThenNames(int32_t scoreA, int32_t scoreB, int rowA, int rowB) {
  if (scoreA != scoreB) return scoreA > scoreB ? -1 : 1;
  return CompareEntryNames(rowA, rowB);
}

int CompareSegmentResult(const block::SortItem& a, const block::SortItem& b) {
  const store::ParRecord& ea = Entries[a.row];
  const store::ParRecord& eb = Entries[b.row];
  const store::PrfRecord& pa = Performances[a.row];
  const store::PrfRecord& pb = Performances[b.row];
  // Worked out up front because it orders several of the groups below and is also the last
  // tie-break.
  const int names = CompareEntryNames(a.row, b.row);
  bool decided = false;

  // The entry's status is tested before the performance's: an entry with 'W' goes below one whose
  // performance is 'M', whatever their points.
  int result = GroupAfter(ea.PAR_STAT == 'W', eb.PAR_STAT == 'W', names, decided);
  if (decided) return result;
  result = GroupAfter(pa.PRF_STAT == 'M', pb.PRF_STAT == 'M', names, decided);
  if (decided) return result;
  // Two performances with 'L' follow their start numbers, so 3 against 7 gives -4 and start number
  // 3 goes first.
  result = GroupAfter(pa.PRF_STAT == 'L', pb.PRF_STAT == 'L', pa.PRF_STNUM - pb.PRF_STNUM, decided);
  if (decided) return result;
  if (pa.PRF_STAT == 'I' && pb.PRF_STAT == 'I') {
    // Among invalid results the unsportsmanlike and then the disqualified go last.
    result = GroupAfter(ea.PAR_STAT == 'U', eb.PAR_STAT == 'U', names, decided);
    if (decided) return result;
    result = GroupAfter(ea.PAR_STAT == 'D', eb.PAR_STAT == 'D', names, decided);
    if (decided) return result;
    return names;
  }
  // Two 'I' performances have returned above, so the 0 for `both` is not reached; a single 'I'
  // goes below everything still undecided.
  result = GroupAfter(pa.PRF_STAT == 'I', pb.PRF_STAT == 'I', 0, decided);
  if (decided) return result;

  if (pa.PRF_POINTS != pb.PRF_POINTS) return pa.PRF_POINTS > pb.PRF_POINTS ? -1 : 1;
  // The tie value chosen here must agree with the one PlaceSegment uses for shared places. With
  // '1' and equal points, PRF_M1TOT 4100 goes ahead of 3900; with a value other than '1' or '2'
  // names decide directly.
  switch (block::CurrentSegment->SCP_MPRIO) {
    case '1':
      if (pa.PRF_M1TOT != pb.PRF_M1TOT) return pa.PRF_M1TOT > pb.PRF_M1TOT ? -1 : 1;
      break;
    case '2':
      if (pa.PRF_M2TOT != pb.PRF_M2TOT) return pa.PRF_M2TOT > pb.PRF_M2TOT ? -1 : 1;
      break;
    default:
      break;
  }
  return names;
}

int CompareCategoryResult(const block::SortItem& a, const block::SortItem& b) {
  const store::ParRecord& ea = Entries[a.row];
  const store::ParRecord& eb = Entries[b.row];
  const char sa = ea.PAR_STAT == 'R' ? WithdrawalSegmentType(ea) : ' ';
  const char sb = eb.PAR_STAT == 'R' ? WithdrawalSegmentType(eb) : ' ';
  const int32_t ta = ea.PAR_TPOINT;
  const int32_t tb = eb.PAR_TPOINT;
  const int names = CompareEntryNames(a.row, b.row);
  const int byScore = CompareScoreThenNames(ta, tb, a.row, b.row);
  bool decided = false;
  int result = 0;

  // The order of the list matters: 'W' ends up at the very bottom, 'U' above it and 'D' above
  // that.
  for (char status : {'W', 'U', 'D'}) {
    result = GroupAfter(ea.PAR_STAT == status, eb.PAR_STAT == status, names, decided);
    if (decided) return result;
  }
  auto withdrawnWithout = [](const store::ParRecord& e, char s) {
    return e.PAR_STAT == 'R' && (e.PAR_TPOINT == 0 || s == ' ');
  };
  // Withdrawals with a zero total or a blank segment type have no usable result, so they are
  // ordered by names and sit just above the 'D' group.
  result = GroupAfter(withdrawnWithout(ea, sa), withdrawnWithout(eb, sb), names, decided);
  if (decided) return result;

  // The remaining withdrawals and the entries that did not go on: the
  // earlier they left the competition, the later they are listed.
  auto withdrawnIn = [](const store::ParRecord& e, char s, const char* types) {
    return e.PAR_STAT == 'R' && s != ' ' && std::strchr(types, s) != nullptr;
  };
  // From here the groups rise from the bottom in this order: withdrawn in 'Q', status 'Q',
  // withdrawn in 'O' or 'S', status 'N', withdrawn in 'F'. Within each group the higher total goes
  // first, then names.
  result = GroupAfter(withdrawnIn(ea, sa, "Q"), withdrawnIn(eb, sb, "Q"), byScore, decided);
  if (decided) return result;
  result = GroupAfter(ea.PAR_STAT == 'Q', eb.PAR_STAT == 'Q', byScore, decided);
  if (decided) return result;
  result = GroupAfter(withdrawnIn(ea, sa, "OS"), withdrawnIn(eb, sb, "OS"), byScore, decided);
  if (decided) return result;
  result = GroupAfter(ea.PAR_STAT == 'N', eb.PAR_STAT == 'N', byScore, decided);
  if (decided) return result;
  result = GroupAfter(withdrawnIn(ea, sa, "F"), withdrawnIn(eb, sb, "F"), byScore, decided);
  if (decided) return result;

  const int last = Ranking.last;
  const bool toSkateA = ea.PAR_STATn[last] == 'L';
  const bool toSkateB = eb.PAR_STATn[last] == 'L';
  // Only a difference decides: an entry with 'L' in the last slot goes after one without it, even
  // with a higher total. If both have it, the totals below still count.
  if (toSkateA != toSkateB) return toSkateA ? 1 : -1;

  if (ta != tb) return ta > tb ? -1 : 1;
  if (!(Ranking.patternDances == 1 && Ranking.played >= 2)) {
    // Equal totals are settled by the better place, beginning with the last segment and going
    // back: places 2 and 4 there give -2, so the first entry leads and the earlier slots are not
    // looked at.
    for (int slot : {Ranking.last, Ranking.previous, Ranking.earlier}) {
      const int diff = ea.PAR_PLACEn[slot] - eb.PAR_PLACEn[slot];
      if (diff != 0) return diff;
    }
  }
  return names;
}

int CompareStartNumber(const block::ShortSortItem& a, const block::ShortSortItem& b) {
  const int16_t na = Performances[a.row].PRF_STNUM;
  const int16_t nb = Performances[b.row].PRF_STNUM;
  // Equality is tested first so that two entries without a number tie instead of each being sent
  // behind the other, which would break the sort's ordering rule.
  if (na == nb) return 0;
  if (na == 0) return 1;
  if (nb == 0) return -1;
  return na - nb;
}

int CompareSortKey(const block::SortItem& a, const block::SortItem& b) { return a.place - b.place; }

int CompareSortKeys(const block::SortItem& a, const block::SortItem& b) {
  if (a.place != b.place) return a.place - b.place;
  return a.key - b.key;
}

int CompareTeamSortKey(const block::SortItem& a, const block::SortItem& b) {
  if (a.place != b.place) return a.place - b.place;
  // Reached only on equal places. Two unmarked items come out as 0, which leaves their order to
  // the sort.
  if ((a.mark == 'A') != (b.mark == 'A')) return a.mark == 'A' ? 1 : -1;
  if (a.mark == 'A') return a.key - b.key;
  return 0;
}

int CompareTeamByKeyAndName(const block::SortItem& a, const block::SortItem& b) {
  if (a.place != b.place) return a.place - b.place;
  if ((a.mark == 'A') != (b.mark == 'A')) return a.mark == 'A' ? 1 : -1;
  if (a.mark == 'A') {
    // The row indexes TeamEntries here, not Entries as in the name comparisons of the other
    // orders.
    return std::strcmp(block::TeamEntries[a.row].CTE_NAT, block::TeamEntries[b.row].CTE_NAT);
  }
  return 0;
}

int CompareKeyThenName(const block::SortItem& a, const block::SortItem& b) {
  if (a.place != b.place) return a.place - b.place;
  return CompareEntryNames(a.row, b.row);
}

// The difference is taken in 32 bits, so even -32768 against 32767 cannot wrap. 5 against 9 gives
// Sign(4) = 1, which puts 9 first.
int CompareShortDescending(int16_t a, int16_t b) { return Sign(static_cast<int32_t>(b) - a); }

}  // namespace skx::scoring
