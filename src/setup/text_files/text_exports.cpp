/*
 * Turns competition entries into text lines, with one formatter for each of the two files and a
 * loop that feeds it. The entry export walks the PAR table and fetches each person by id, while
 * the start list takes its rows from the block arrays, so its formatter needs a loaded segment.
 * Both loops begin only after the user's choice and the creation of the file.
 */
#include "setup/text_files/text_exports.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"
#include "setup/text_files/live_selection.h"
#include "setup/text_files/text_file_names.h"

namespace skx::setup {
namespace {

constexpr int kLineSize = 1024;

// The result is at most 1023 characters, as snprintf keeps the last place for the terminating
// zero.
std::string Format(const char* format, auto... values) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

bool WriteLine(std::FILE* file, const std::string& line) {
  return std::fwrite(line.data(), 1, line.size(), file) == line.size();
}

}  // namespace

std::string EntriesSeqLine(const store::ParRecord& entry, const store::PctRecord& person) {
  return Format("%.04ld,%.02ld,%.030s,%3s,%.020s\r\n", static_cast<long>(entry.PAR_ID),
                static_cast<long>(entry.CAT_ID), person.PCT_PLNAME, person.PCT_NAT,
                person.PCT_PSNAME);
}

std::string StartListLine(int row) {
  const store::ParRecord& entry = block::Entries[row];
  const store::PctRecord& person = block::EntryPersons[row];
  // The loader puts a placeholder into the club records of an entry without
  // club; the file leaves such a club empty.
  static const store::PctRecord kNoClub{};
  // The club id of the entry decides, not the club record; kNoClub is all zero, so its names print
  // as empty fields and the number of semicolons stays the same.
  const store::PctRecord& club = entry.PAR_CLBID > 0 ? block::EntryClubs[row] : kNoClub;
  const store::PctRecord& partnerClub =
      entry.PAR_PCLBID > 0 ? block::EntryPartnerClubs[row] : kNoClub;
  return Format("%s;%s;%d;%s;%5s;%s;%s;%s;%s;%s\r\n", block::LoadedEvent->EVT_NAME,
                block::LoadedCategory->CAT_NAME, static_cast<int>(entry.PAR_TPLACE),
                person.PCT_PLNAME, person.PCT_NAT, block::FindNation(person.PCT_NAT)->NAT_NAME,
                club.PCT_SNAME, club.PCT_CNAME, partnerClub.PCT_SNAME, partnerClub.PCT_CNAME);
}

int32_t ExportEntriesSeq() {
  if (!ChooseLiveCategory()) return -1;
  const int32_t categoryId = block::Live->LoadedCategoryId;
  std::FILE* file = CreateChosenTextFile("*.SEQ");
  if (file == nullptr) return -1;
  xbase::Table* rows = store::ParTable;
  if (rows == nullptr || store::SelectTag(rows, "PAR_ID") < 0) {
    std::fclose(file);
    return -1;
  }
  auto entry = std::make_unique<store::ParRecord>();
  auto person = std::make_unique<store::PctRecord>();
  // The PAR_ID tag selected above gives the order of the lines. ParAccess with -1 reads the row
  // the table stands on, and a failed read ends the loop with the lines written so far.
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    if (store::ParAccess(-1, store::ACCESS_READ, entry.get()) != 0) break;
    if (entry->CAT_ID != categoryId) continue;
    // A person that cannot be read gives a line of empty names.
    if (store::PctAccess(entry->PCT_ID, store::ACCESS_READ, person.get()) != 0) *person = {};
    WriteLine(file, EntriesSeqLine(*entry, *person));
  }
  std::fclose(file);
  // The pointer in rows was taken before this closing and must not be used after it.
  store::CloseDatabase();
  // A failed reopening has been reported by the opening itself.
  (void)store::OpenDatabase();
  return 0;
}

int32_t ExportStartListText() {
  if (!ChooseLiveSegment()) return -1;
  const block::LiveScoreRecord& live = *block::Live;
  // Loading comes before the file dialog, so a segment that fails to load leaves no file behind.
  if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
    return 0;
  std::FILE* file = CreateChosenTextFile("*.TXT");
  if (file == nullptr) return -1;
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int position = 0; position < count; ++position) {
    // The position is the rank in the category result, and row leads from it to the entry's place
    // in the block arrays.
    const int row = block::CategoryOrder[position].row;
    const char status = block::Entries[row].PAR_STAT;
    if (status == 'A' || status == 'N') WriteLine(file, StartListLine(row));
  }
  std::fclose(file);
  return 0;
}

}  // namespace skx::setup
