/*
 * Three-way comparisons of loaded entries, made on keys gathered before the sort. Each public
 * comparator finds the two keys by the items' rows, applies a rule that gives -1, 0 or 1, and
 * passes the result through Total, which settles a 0 by entry id and then row. The rules nest: the
 * draw-group rule goes on to the rank rule or the entry-list rule, and the rank rule itself ends
 * in the entry-list rule. No state is changed here, but the keys must already be filled for the
 * rows that the items name.
 */
#include "setup/entries/entry_comparators.h"

namespace skx::setup {
namespace {

constexpr char kWithdrawn = 'W';

// Needs only operator<. For bool, false comes before true, which WithdrawnLast relies on.
template <typename T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int OrderText(const std::string& a, const std::string& b) {
  const int order = a.compare(b);  // byte-wise, as unsigned characters
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The last rule of every order: the entry id, then the loaded row.
int TieBreak(const EntrySortKeys& keys, const block::ShortSortItem& a,
             const block::ShortSortItem& b) {
  const int byId = Order(keys.entries[a.row].entryId, keys.entries[b.row].entryId);
  return byId != 0 ? byId : Order(a.row, b.row);
}

int Total(int order, const EntrySortKeys& keys, const block::ShortSortItem& a,
          const block::ShortSortItem& b) {
  return order != 0 ? order : TieBreak(keys, a, b);
}

// Gives 0 when both or neither are withdrawn, so the calling rule goes on to its next key.
int WithdrawnLast(const EntrySortKey& a, const EntrySortKey& b) {
  return Order(a.status == kWithdrawn, b.status == kWithdrawn);
}

int ByName(const EntrySortKey& a, const EntrySortKey& b) {
  const int family = OrderText(a.family, b.family);
  return family != 0 ? family : OrderText(a.given, b.given);
}

int ForEntryList(const EntrySortKeys& keys, const EntrySortKey& a, const EntrySortKey& b) {
  if (const int withdrawn = WithdrawnLast(a, b)) return withdrawn;
  int key = 0;
  if (keys.byNation) key = OrderText(a.nation, b.nation);
  // With both flags set the club result replaces the nation result even when it is 0: two entries
  // of one club but different nations go straight on to the names.
  if (keys.byClub) key = OrderText(a.club, b.club);
  if (key != 0) return key;
  return keys.synchronized ? OrderText(a.team, b.team) : ByName(a, b);
}

int ByRank(const EntrySortKeys& keys, const EntrySortKey& a, const EntrySortKey& b,
           bool zeroFirst) {
  if (const int withdrawn = WithdrawnLast(a, b)) return withdrawn;
  // Inside this branch at most one rank is 0. With ranks 0 and 7 and zeroFirst false the result is
  // 1, so the unranked entry follows. Equal ranks, two zeros included, go on to the random rank.
  if (a.worldRank != b.worldRank) {
    if (a.worldRank == 0) return zeroFirst ? -1 : 1;
    if (b.worldRank == 0) return zeroFirst ? 1 : -1;
    return Order(a.worldRank, b.worldRank);
  }
  // Plain ascending order with no special case for 0, so an entry without a random rank comes
  // before one that holds 1001.
  if (const int random = Order(a.randomWorldRank, b.randomWorldRank)) return random;
  return ForEntryList(keys, a, b);
}

// Position of a draw group's block: 1 and unknown groups, 2, 5, 3, then 0 and 4.
int DrawBlock(int16_t group) {
  switch (group) {
    case 2:
      return 1;
    case 5:
      return 2;
    case 3:
      return 3;
    case 0:
    case 4:
      return 4;
    default:
      return 0;
  }
}
// Must stay equal to what DrawBlock returns for groups 0 and 4, or ByDrawGroup applies the wrong
// rule to them.
constexpr int kUnrankedBlock = 4;

int ByDrawGroup(const EntrySortKeys& keys, const EntrySortKey& a, const EntrySortKey& b) {
  if (const int withdrawn = WithdrawnLast(a, b)) return withdrawn;
  const int blockA = DrawBlock(a.drawGroup);
  const int blockB = DrawBlock(b.drawGroup);
  // Groups 5 and 3 give blocks 2 and 3, so group 5 comes first although its number is higher.
  if (blockA != blockB) return Order(blockA, blockB);
  if (blockA == kUnrankedBlock) return ForEntryList(keys, a, b);
  return ByRank(keys, a, b, false);
}

const EntrySortKey& KeyOf(const EntrySortKeys& keys, const block::ShortSortItem& item) {
  return keys.entries[item.row];
}

}  // namespace

int CompareEntriesByClub(const EntrySortKeys& keys, const block::ShortSortItem& a,
                         const block::ShortSortItem& b) {
  return Total(OrderText(KeyOf(keys, a).club, KeyOf(keys, b).club), keys, a, b);
}

int CompareEntriesByNationSort(const EntrySortKeys& keys, const block::ShortSortItem& a,
                               const block::ShortSortItem& b) {
  return Total(OrderText(KeyOf(keys, a).nation, KeyOf(keys, b).nation), keys, a, b);
}

int CompareEntriesByName(const EntrySortKeys& keys, const block::ShortSortItem& a,
                         const block::ShortSortItem& b) {
  return Total(ByName(KeyOf(keys, a), KeyOf(keys, b)), keys, a, b);
}

int CompareEntriesByTeamName(const EntrySortKeys& keys, const block::ShortSortItem& a,
                             const block::ShortSortItem& b) {
  return Total(OrderText(KeyOf(keys, a).team, KeyOf(keys, b).team), keys, a, b);
}

int CompareEntriesForEntryList(const EntrySortKeys& keys, const block::ShortSortItem& a,
                               const block::ShortSortItem& b) {
  return Total(ForEntryList(keys, KeyOf(keys, a), KeyOf(keys, b)), keys, a, b);
}

// Only the value 1 puts unranked entries first; any other value puts them last.
int CompareEntriesByRank(const EntrySortKeys& keys, const block::ShortSortItem& a,
                         const block::ShortSortItem& b, int zeroFirst) {
  return Total(ByRank(keys, KeyOf(keys, a), KeyOf(keys, b), zeroFirst == 1), keys, a, b);
}

int CompareEntriesByWorldRankZeroLast(const EntrySortKeys& keys, const block::ShortSortItem& a,
                                      const block::ShortSortItem& b) {
  return CompareEntriesByRank(keys, a, b, 0);
}

int CompareEntriesByWorldRankZeroFirst(const EntrySortKeys& keys, const block::ShortSortItem& a,
                                       const block::ShortSortItem& b) {
  return CompareEntriesByRank(keys, a, b, 1);
}

int CompareEntriesByDrawGroup(const EntrySortKeys& keys, const block::ShortSortItem& a,
                              const block::ShortSortItem& b) {
  return Total(ByDrawGroup(keys, KeyOf(keys, a), KeyOf(keys, b)), keys, a, b);
}

}  // namespace skx::setup
