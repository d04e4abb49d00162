/*
 * Writes a segment's officials to two report tables, both by walking the seats of its SCP record
 * and giving each seat a sort code. JPS is filled from a local copy of the segment. PJS keeps the
 * segment and its judges in file-level variables, because JudgeSeatIndex ranks the judges from
 * them, both during the fill and for later callers.
 */
#include "outputs/report_tables/panel_tables.h"

#include <algorithm>
#include <cstring>

#include "core/block/loaded_lookups.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "outputs/report_tables/segment_rows.h"
#include "outputs/report_tables/table_rows.h"

namespace skx::outputs {

namespace {

constexpr int kPanelSeats = 22;
constexpr int kJudgeSeats = 15;  // SCP_JID01-15
constexpr int kListedJudgeSeats = 12;

// The sort code of a seat index (0-based); 0 for seats that are never listed.
char SeatCode(int seat) {
  // Seat indexes 0-11 become 'A' to 'L', so index 3 gives 'D'.
  if (seat < kListedJudgeSeats) return static_cast<char>('A' + seat);
  // The cases count seats from 1: index 15 is case 16 and gives '5', while indexes 12-14 reach the
  // default.
  switch (seat + 1) {
    case 16:
      return '5';
    case 17:
      return '1';
    case 18:
      return '2';
    case 19:
      return '3';
    case 20:
      return '6';
    case 21:
      return 'Q';
    case 22:
      return 'R';
    default:
      return 0;
  }
}

// The segment and judges FillSortedPanelTable read last.
store::ScpRecord sortedSegment;
// Indexed by seat like SCP_JIDnn; an empty seat keeps a blank record.
store::PctRecord sortedJudges[kJudgeSeats];

}  // namespace

int32_t FillSegmentPanelTable(int32_t segmentId) {
  xbase::Table* table = store::JpsTable;
  DeleteSegmentRows(table, segmentId);
  store::ScpRecord segment{};
  (void)store::ScpAccess(segmentId, store::ACCESS_READ, &segment);
  for (int seat = 0; seat < kPanelSeats; ++seat) {
    const char code = SeatCode(seat);
    if (code == 0) continue;
    const int32_t person = segment.SCP_JIDnn[seat];
    // With SCP_NJUDGP 9, an empty seat at index 8 still gets a row with PCT_ID 0, but one at index
    // 9 gets none.
    if (person <= 0 && seat >= segment.SCP_NJUDGP) continue;
    const int32_t id = NextRowId(table, "JPS_ID");
    TableRow row(table);
    row.Id("JPS_ID", id);
    row.Id("SCP_ID", segmentId);
    row.Id("PCT_ID", std::max(person, 0));
    // In character order digits precede letters, so '1' to '6' sort before the judges, 'Q' and 'R'
    // after them, and the closing 'Z' last.
    const char sort[2] = {code, '\0'};
    row.Text("JPS_SORT", sort);
    row.Text("JPS_TYPE", block::OfficialFunctionTitle(seat, 1));
    row.Text("JPS_NAT", segment.SCP_JNATnn[seat]);
  }
  const int32_t closingId = NextRowId(table, "JPS_ID");
  TableRow closing(table);
  closing.Id("JPS_ID", closingId);
  closing.Id("SCP_ID", segmentId);
  closing.Id("PCT_ID", 0);
  closing.Text("JPS_SORT", "Z");
  FlushTable(table);
  return 0;
}

int JudgeSeatIndex(int32_t personId) {
  // Seat indexes are sorted instead of the records, so both arrays stay in seat order.
  int order[kJudgeSeats];
  for (int i = 0; i < kJudgeSeats; ++i) order[i] = i;
  auto seated = [](int seat) { return sortedSegment.SCP_JIDnn[seat] > 0; };
  std::stable_sort(order, order + kJudgeSeats, [&seated](int a, int b) {
    if (seated(a) != seated(b)) return seated(a);
    // Two empty seats must compare as equal, or the comparison would not be a valid ordering for
    // the sort.
    if (!seated(a)) return false;
    if (int c = std::strcmp(sortedSegment.SCP_JNATnn[a], sortedSegment.SCP_JNATnn[b]); c != 0)
      return c < 0;
    if (int c = std::strcmp(sortedJudges[a].PCT_FNAMEC, sortedJudges[b].PCT_FNAMEC); c != 0)
      return c < 0;
    return std::strcmp(sortedJudges[a].PCT_GNAME, sortedJudges[b].PCT_GNAME) < 0;
  });
  for (int i = 0; i < kJudgeSeats; ++i)
    if (seated(order[i]) && sortedSegment.SCP_JIDnn[order[i]] == personId) return i;
  return kJudgeSeats;
}

int32_t FillSortedPanelTable(int32_t segmentId, bool grouped) {
  // Cleared first so that empty seats carry nothing over from the segment read before.
  sortedSegment = store::ScpRecord{};
  for (store::PctRecord& judge : sortedJudges) judge = store::PctRecord{};
  xbase::Table* table = store::PjsTable;
  DeleteSegmentRows(table, segmentId);
  (void)store::ScpAccess(segmentId, store::ACCESS_READ, &sortedSegment);
  // The names have to be loaded before the row loop, since JudgeSeatIndex compares them.
  for (int seat = 0; seat < kJudgeSeats; ++seat)
    if (sortedSegment.SCP_JIDnn[seat] > 0)
      (void)store::PctAccess(sortedSegment.SCP_JIDnn[seat], store::ACCESS_READ,
                             &sortedJudges[seat]);
  for (int seat = 0; seat < kPanelSeats; ++seat) {
    const char code = SeatCode(seat);
    const int32_t person = sortedSegment.SCP_JIDnn[seat];
    if (code == 0 || person <= 0) continue;
    const bool judge = seat < kListedJudgeSeats;
    // A judge in seat index 4 who ranks second by alphabet gets 'A' + 1 = 66 here, while the seat
    // code stays 'E' (69).
    const int alphabetical = judge ? 'A' + JudgeSeatIndex(person) : code;
    int sort = code;
    const char* title = block::OfficialFunctionTitle(seat, 1);
    if (grouped && judge) {
      sort = alphabetical;
      // Only the first judge by alphabet carries the title; the others get an empty text.
      title = JudgeSeatIndex(person) == 0 ? "Judges" : "";
    }
    const int32_t id = NextRowId(table, "PJS_ID");
    TableRow row(table);
    row.Id("PJS_ID", id);
    row.Id("SCP_ID", segmentId);
    row.Id("PCT_ID", person);
    row.Text("PJS_NAT", sortedSegment.SCP_JNATnn[seat]);
    row.Text("PJS_TYPE", title);
    row.Number("PJS_SORT", sort);
    row.Number("PJS_SORTA", alphabetical);
  }
  FlushTable(table);
  return 0;
}

}  // namespace skx::outputs
