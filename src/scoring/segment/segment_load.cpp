/*
 * Fills the competition block from the tables for one segment, or for the category alone when the
 * segment id is -1. LoadSegment resets the block, reads event, category, segments and entries,
 * then officials, performances and team competition, and finally sorts and scores what it has
 * read. The helpers take their input from the block, so the order of the calls matters: the
 * performances need the entries and the current segment, and the team members need the entries.
 * The loaders use slot n for the same entry in Entries, Performances and the parallel person
 * arrays.
 */
#include "scoring/segment/segment_load.h"

#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/block/loaded_segment_state.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/competition_counts.h"
#include "core/util/message_box.h"
#include "core/util/setup_lists.h"
#include "core/util/text_copy.h"
#include "core/util/text_edit.h"
#include "platform/os/ini.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/element_kind.h"
#include "scoring/calc/planned_base_value.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/calc/start_order.h"
#include "scoring/segment/record_init.h"
#include "scoring/segment/segment_services.h"

namespace skx::scoring {

namespace {

using namespace block;

constexpr int JUDGE_SEATS_COUNTED = 13;  // seats 1-13 judge

// Error box over the main window, captioned with the id right-aligned in 8.
void IdBox(const char* text, int32_t id) {
  char caption[16];
  std::snprintf(caption, sizeof caption, "%8d", static_cast<int>(id));
  ShowMainWindowBox(text, caption, BoxIcon::Error);
}

bool HasTag(xbase::Table* table, const char* tag) {
  return table != nullptr && table->FindTag(tag) >= 0;
}

// Numbers go into the two-part tag searches as text of width 8, filled with blanks on the left:
// 4711 becomes four blanks and 4711.
void Key8(char (&key)[16], int32_t value) {
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(value));
}

// Slots of the category's segments and the current one. -1 on failure.
int LoadCategorySegments(int32_t categoryId, int32_t segmentId) {
  // Slot 0 serves as the current segment until a match is found, so that the pointers can be
  // followed even when only the category is loaded. SegmentIndex then stays -1 and tells the
  // caller that nothing matched.
  CurrentSegment = &LoadedSegments[0];
  CurrentTimeRow = &LoadedTimeRows[0];
  Live->SegmentIndex = -1;
  for (int slot = 0; slot < SEGMENT_SLOTS; ++slot) {
    const int32_t id = LoadedCategory->CAT_SCPIDn[slot];
    if (id == 0) continue;
    store::ScpRecord& segment = LoadedSegments[slot];
    if (store::ScpAccess(id, store::ACCESS_READ, &segment) != 0) {
      IdBox("Error: Unable to load segment: Segment record not found!", id);
      return -1;
    }
    // The link is stored on both sides, in the category's CAT_SCPIDn and in the segment's CAT_ID;
    // a mismatch ends the load.
    if (segment.CAT_ID != categoryId) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                 "Error: Category does not match data in segment!");
      return -1;
    }
    if (!HasTag(store::TimTable, "SCP_ID")) return -1;
    store::TimAccessBySegment(id, store::ACCESS_READ, &LoadedTimeRows[slot]);
    if (segment.SCP_TYPE == 'C' || segment.SCP_TYPE == 'D') {
      // The id is looked up from the stored name on each load, so SCP_NAMD decides and the value
      // read from the row is replaced.
      segment.SCP_DANCE = CompulsoryDanceIdByName(segment.SCP_NAMD, segment.SCP_TYPE);
    }
    if (id == segmentId) {
      CurrentSegment = &segment;
      CurrentTimeRow = &LoadedTimeRows[slot];
      Live->SegmentIndex = static_cast<int16_t>(slot);
    }
  }
  return 0;
}

void SetTitle(int32_t segmentId) {
  char part[64];
  std::string title;
  CopyText(part, LoadedEvent->EVT_SNAME);
  title += TrimTrailingBlanks(part);
  title += " - ";
  CopyText(part, LoadedCategory->CAT_NAME);
  title += TrimTrailingBlanks(part);
  // With segment id -1 the title ends after the category, as the current segment is then merely
  // slot 0.
  if (segmentId != -1) {
    title += " - ";
    CopyText(part, CurrentSegment->SCP_NAME);
    title += TrimTrailingBlanks(part);
  }
  CopyText(LoadedSegmentTitle, title.c_str());
}

// Entries of the category in the order of the PAR tag "CAT_ID". -1 without it.
int LoadEntries(int32_t categoryId) {
  xbase::Table* table = store::ParTable;
  if (!HasTag(table, "CAT_ID")) return -1;
  table->SelectTag("CAT_ID");
  // The result needs no test: without a matching entry, the CAT_ID check or the end of the table
  // ends the walk at once with zero entries.
  table->SeekNumber(categoryId);
  Live->ActiveEntryCount = 0;
  int n = 0;
  store::ParRecord row;
  while (n < MAX_ENTRIES && !table->Eof()) {
    std::memset(static_cast<void*>(&row), 0, sizeof row);
    store::ParAccess(-1, store::ACCESS_READ, &row);
    // The tag keeps the rows of a category together, so the first row of another category ends the
    // run.
    if (row.CAT_ID != categoryId) break;
    Entries[n] = row;
    const int32_t person = row.PCT_ID;
    store::PctAccess(person, store::ACCESS_READ, &EntryPersons[n]);
    store::PcdAccess(person, store::ACCESS_READ, &EntryContents[n]);
    store::PelAccess(person, store::ACCESS_READ, &EntryPlannedElements[n]);
    store::BstAccess(person, store::ACCESS_READ, &EntryBests[n]);
    // The partner ids come out of the person row just read, which is why EntryPersons has to be
    // filled first.
    store::PctAccess(EntryPersons[n].PCT_PCTID, store::ACCESS_READ, &EntryPartners1[n]);
    store::PctAccess(EntryPersons[n].PCT_PPCTID, store::ACCESS_READ, &EntryPartners2[n]);
    store::PctAccess(row.PAR_CLBID, store::ACCESS_READ, &EntryClubs[n]);
    store::PctAccess(row.PAR_PCLBID, store::ACCESS_READ, &EntryPartnerClubs[n]);
    if (row.PAR_STAT == 'A') ++Live->ActiveEntryCount;
    ++n;
    table->Skip(1);
  }
  Live->EntryCount = static_cast<int16_t>(n);
  return 0;
}

void LoadOfficials() {
  const store::ScpRecord& segment = *CurrentSegment;
  for (int k = 0; k < 22; ++k) {
    if (segment.SCP_JIDnn[k] != 0)
      store::PctAccess(segment.SCP_JIDnn[k], store::ACCESS_READ, &Officials[k]);
  }
  int16_t judges = 0;
  for (int k = 0; k < JUDGE_SEATS_COUNTED; ++k) {
    // The count is the number of the last occupied seat, not of the persons: seats 1, 2 and 5 give
    // 5.
    if (segment.SCP_JIDnn[k] > 0) judges = static_cast<int16_t>(k + 1);
  }
  Live->JudgeCount = judges;

  RefereeIsJudge = 0;
  const int32_t referee = segment.SCP_JIDnn[REFEREE_SEAT];
  for (int k = 0; referee > 0 && k < JUDGE_SEATS_COUNTED; ++k) {
    if (segment.SCP_JIDnn[k] == referee) RefereeIsJudge = 1;
  }

  int16_t counting = judges;
  // With CAT_SECDRA set, 9 judges give 7 counting ones, 12 give 9, and 5 give first 7 and then 5
  // through the cap below.
  if (LoadedCategory->CAT_SECDRA != 0)
    counting = judges <= 10 ? 7 : static_cast<int16_t>(judges - 3);
  if (counting > judges) counting = judges;
  Live->CountingJudgeCount = counting;

  const int32_t others[4] = {LoadedEvent->EVT_REPPID, LoadedEvent->EVT_TDnPID[0],
                             LoadedEvent->EVT_TDnPID[1], LoadedEvent->EVT_TDnPID[2]};
  // Officials 0-21 belong to the segment's seats; the event's four persons follow at 22-25, where
  // an id of 0 leaves its slot alone.
  for (int k = 0; k < 4; ++k) {
    if (others[k] != 0) store::PctAccess(others[k], store::ACCESS_READ, &Officials[22 + k]);
  }
}

void SetPlannedElements(int n) {
  const store::ScpRecord& segment = *CurrentSegment;
  store::PrfRecord& performance = Performances[n];
  const char type = segment.SCP_TYPE;
  // Type Q counts as a pattern dance in dance categories only; elsewhere it takes its planned
  // elements from list 1 below, as type F does.
  const bool patternDance =
      type == 'C' || type == 'D' || (LoadedCategory->CAT_TYPE == 'D' && type == 'Q');
  if (patternDance) {
    const CompulsoryDance* dance = FindCompulsoryDance(EffectiveDanceCode(segment, performance));
    for (int k = 0; k < PROGRAM_ELEMENTS; ++k) {
      // A known dance supplies the first eight names and leaves the later ones as they were read;
      // an unknown one empties them all.
      if (dance != nullptr && k < 8) {
        CopyText(performance.PRF_PNAEnn[k], dance->codes[k]);
      } else if (dance == nullptr) {
        performance.PRF_PNAEnn[k][0] = '\0';
      }
    }
    for (int k = 0; k < PROGRAM_ELEMENTS; ++k)
      CopyText(performance.PRF_PNWEnn[k], performance.PRF_PNAEnn[k]);
    performance.PRF_PTOSKA = 0;
    return;
  }
  const int list = type == 'F' || type == 'Q' ? 1 : 0;
  const store::PelRecord& planned = EntryPlannedElements[n];
  for (int k = 0; k < PROGRAM_ELEMENTS; ++k) {
    CopyText(performance.PRF_PNAEnn[k], planned.PEL_nNAEnn[list][k]);
    CopyText(performance.PRF_PNWEnn[k], planned.PEL_nNWEnn[list][k]);
  }
  // The total is worked out from the performance, so the planned names must have been copied into
  // it before.
  performance.PRF_PTOSKA = PlannedBaseValueTotal(*LoadedCategory, segment, performance);
}

// -1 without the tags "PAR_SCP" of PER and PRF.
int LoadPerformances(int32_t segmentId) {
  if (!HasTag(store::PerTable, "PAR_SCP") || !HasTag(store::PrfTable, "PAR_SCP")) return -1;
  store::PrfTable->SelectTag("PAR_SCP");
  const char status = CurrentSegment->SCP_STAT;
  char entryKey[16];
  char segmentKey[16];
  Key8(segmentKey, segmentId);
  // The entries fill their slots from 0 without gaps, so a PAR_ID of 0 marks the end.
  for (int n = 0; n < MAX_ENTRIES && Entries[n].PAR_ID != 0; ++n) {
    store::PrfRecord& performance = Performances[n];
    Key8(entryKey, Entries[n].PAR_ID);
    if (store::SeekByTagKey(store::PrfTable, "PAR_SCP", "PAR_ID", "=", entryKey, "SCP_ID", "=",
                            segmentKey) == xbase::kOk) {
      store::PrfAccess(-1, store::ACCESS_READ, &performance, 0);
    } else {
      // An entry without a stored performance gets an empty one in memory. Its PRF_ID stays 0, by
      // which RememberUnchangedRows passes over it.
      std::memset(static_cast<void*>(&performance), 0, sizeof performance);
      InitPrfRecord(&performance);
      performance.SCP_ID = segmentId;
      performance.PAR_ID = Entries[n].PAR_ID;
    }
    // Completed or official results keep the planned elements they were scored with.
    if (status != 'E' && status != 'F') SetPlannedElements(n);
  }
  return 0;
}

// -1 when a needed tag is missing.
int LoadTeamCompetition(int32_t categoryId) {
  Live->TeamEntryCount = 0;
  const int32_t team = LoadedCategory->TEC_ID;
  // A category outside a team competition is a normal case: the load succeeds with
  // LoadedTeamCompetitionId still at -1.
  if (team <= 0) return 0;
  if (store::TecAccess(team, store::ACCESS_READ, LoadedTeamCompetition) != 0) {
    IdBox("Error: Unable to load team competition: TEC record not found!", team);
  }
  char teamKey[16];
  char key[16];
  Key8(teamKey, team);

  if (!HasTag(store::TccTable, "TEC_CAT")) return -1;
  Key8(key, categoryId);
  if (store::SeekByTagKey(store::TccTable, "TEC_CAT", "TEC_ID", "=", teamKey, "CAT_ID", "=", key) ==
      xbase::kOk) {
    store::TccAccess(-1, store::ACCESS_READ, LoadedTeamLink);
  }

  xbase::Table* cte = store::CteTable;
  if (!HasTag(cte, "TEC_ID")) return -1;
  cte->SelectTag("TEC_ID");
  cte->SeekNumber(team);
  int j = 0;
  store::CteRecord row;
  while (j < MAX_TEAM_ENTRIES && !cte->Eof()) {
    std::memset(static_cast<void*>(&row), 0, sizeof row);
    store::CteAccess(-1, store::ACCESS_READ, &row);
    if (row.TEC_ID != team) break;
    TeamEntries[j] = row;
    store::PctAccess(row.PCT_ID, store::ACCESS_READ, &TeamEntryPersons[j]);
    ++j;
    cte->Skip(1);
  }
  Live->TeamEntryCount = static_cast<int16_t>(j);

  if (!HasTag(store::TemTable, "CTE_ENTNUM")) return -1;
  for (int t = 0; t < MAX_TEAM_ENTRIES && TeamEntries[t].CTE_ID != 0; ++t) {
    char teamEntryKey[16];
    Key8(teamEntryKey, TeamEntries[t].CTE_ID);
    for (int m = 1; m <= MAX_TEAM_MEMBERS; ++m) {
      // The member number is a key part of width 2, so 3 is sought as a blank and 3. A number
      // without a row is skipped, and the other members keep their slots m - 1.
      std::snprintf(key, sizeof key, "%2d", m);
      if (store::SeekByTagKey(store::TemTable, "CTE_ENTNUM", "CTE_ID", "=", teamEntryKey,
                              "TEM_ENTNUM", "=", key) != xbase::kOk) {
        continue;
      }
      store::TemRecord& member = TeamMembers[t][m - 1];
      store::TemAccess(-1, store::ACCESS_READ, &member);
      store::PctRecord& person = TeamMemberPersons[t][m - 1];
      store::PctAccess(member.PCT_ID, store::ACCESS_READ, &person);
      store::PctAccess(person.PCT_PCTID, store::ACCESS_READ, &TeamMemberPartners1[t][m - 1]);
      store::PctAccess(person.PCT_PPCTID, store::ACCESS_READ, &TeamMemberPartners2[t][m - 1]);
    }
  }

  if (!HasTag(store::TemTable, "TEC_PCT")) return -1;
  // This search goes the other way, from the person of a category entry to the team member row, so
  // that each entry can be tied to its team.
  for (int n = 0; n < MAX_ENTRIES && Entries[n].PAR_ID != 0; ++n) {
    Key8(key, Entries[n].PCT_ID);
    if (store::SeekByTagKey(store::TemTable, "TEC_PCT", "TEC_ID", "=", teamKey, "PCT_ID", "=",
                            key) == xbase::kOk) {
      store::TemAccess(-1, store::ACCESS_READ, &EntryTeamMembers[n]);
    }
  }
  for (int n = 0; n < MAX_ENTRIES; ++n) {
    if (Entries[n].PAR_ID <= 0) continue;
    for (int t = 0; t < MAX_TEAM_ENTRIES; ++t) {
      if (TeamEntries[t].CTE_ID == EntryTeamMembers[n].CTE_ID) {
        EntryTeamMembers[n].TeamEntrySlot = static_cast<int16_t>(t);
        break;
      }
    }
  }
  // Set last, so that a missing tag leaves the id at -1.
  Live->LoadedTeamCompetitionId = team;
  return 0;
}

const char* TrimmingText(char kind) {
  switch (kind) {
    case 'B':
      return "Starts with 5 judges";
    case 'C':
      return "Starts with 6 judges";
    case 'D':
      return "Starts with 7 judges";
    default:
      return "None";
  }
}

void LogJudgeDraw() {
  const bool drawnPanel = LoadedEvent->EVT_TYPE == 'T' && LoadedCategory->CAT_SECDRA == 1;
  if (!drawnPanel) return;
  // The draw counts as not done when there is neither a sequence text nor a first selected seat.
  if (CurrentSegment->SCP_CRYSEQ[0] == '\0' && CurrentSegment->SCP_JSELn[0] == 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0,
               "Segment loaded without random draw performed! Loading default assignment.");
  }
  const int16_t* s = JudgeSeatList;
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
             " paJsl[x] = %d %d %d %d %d %d %d %d %d %d %d %d %d %d", s[0], s[1], s[2], s[3], s[4],
             s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13]);
}

// The entries and performances as loaded and scored: the first save writes
// only those that changed since, without converting the others again while
// the operator waits for a score.
void RememberUnchangedRows() {
  for (int n = 0; n < Live->EntryCount && n < MAX_ENTRIES; ++n) {
    if (Entries[n].PAR_ID > 0)
      (void)store::ParAccess(Entries[n].PAR_ID, store::ACCESS_REMEMBER, &Entries[n]);
    if (Performances[n].PRF_ID > 0)
      (void)store::PrfAccess(Performances[n].PRF_ID, store::ACCESS_REMEMBER, &Performances[n], 0);
  }
}

// The live record holds the transfer source folder in 63 letters: a longer
// one is refused by its key, never cut into another folder.
void ReadTransferSourcePath() {
  const std::string folder = os::IniReadPath(IniFilePath, "General", "xferSourcePath", "");
  // The size of the field includes the terminator: 63 letters fit and 64 are refused.
  if (folder.size() < sizeof Live->TransferSourcePath) {
    CopyText(Live->TransferSourcePath, folder.c_str());
    return;
  }
  Live->TransferSourcePath[0] = '\0';
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
             "[General] xferSourcePath in %s: the folder %s is longer than %d letters and is "
             "not used",
             IniFilePath, folder.c_str(), static_cast<int>(sizeof Live->TransferSourcePath) - 1);
}

}  // namespace

int32_t LoadSegment(int32_t eventId, int32_t categoryId, int32_t segmentId) {
  // The ids are passed by value, so a caller may hand in those held by the block that is reset
  // here.
  ResetCompetitionBlock();
  Live->LoadedEventId = -1;
  Live->LoadedCategoryId = -1;
  Live->LoadedSegmentId = -1;
  Live->LoadedTeamCompetitionId = -1;
  Live->SelectedTeamEntryId = -1;
  CurrentSegmentServices().clearRuleSlots();

  if (store::EvtAccess(eventId, store::ACCESS_READ, LoadedEvent) != 0) {
    IdBox("Error: Unable to load segment: Event record not found!", eventId);
    return -1;
  }
  if (store::CatAccess(categoryId, store::ACCESS_READ, LoadedCategory) != 0) {
    IdBox("Error: Unable to load segment: Category record not found!", categoryId);
    return -1;
  }
  if (LoadCategorySegments(categoryId, segmentId) != 0) return -1;
  Live->CurrentStartNumber = CurrentSegment->SCP_STNUMC;
  Live->LastStartNumber = CurrentSegment->SCP_STNUML;
  Live->NextStartNumber = CurrentSegment->SCP_STNUMN;
  // A segment id that none of the category's slots holds ends the load here; -1 asks for the
  // category alone and passes.
  if (segmentId != -1 && Live->SegmentIndex == -1) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Error: Segment table in Category invalid!");
    return -1;
  }
  SetTitle(segmentId);

  if (LoadEntries(categoryId) != 0) return -1;
  // The ids are set once the entries are in. A failure in the steps further down returns -1 with
  // these ids already set, so callers have to go by the return value.
  Live->LoadedEventId = eventId;
  Live->LoadedCategoryId = categoryId;
  Live->LoadedSegmentId = segmentId;

  // The loaded event becomes the default event of the next start.
  store::CfgRecord config{};
  // The row is read before it is written so that the other settings in it stay as stored.
  if (store::CfgAccess(-1, store::ACCESS_READ, &config) == 0) {
    config.EVT_ID = eventId;
    store::CfgAccess(-1, store::ACCESS_WRITE, &config);
  }
  if (segmentId == -1) return 0;

  LoadOfficials();
  if (LoadPerformances(segmentId) != 0) return -1;
  if (LoadTeamCompetition(categoryId) != 0) return -1;
  for (int i = 0; i < MAX_ENTRIES; ++i) {
    store::NatAccess(i, store::ACCESS_READ, &Nations[i]);
    store::CvmAccess(i, store::ACCESS_READ, &CodeConversions[i]);
  }

  CurrentSegmentServices().resortEntriesByEntryNumber();
  SortByStartNumber();
  // Each seat starts out as itself. LogJudgeDraw prints this list, so it has to be filled before
  // that call.
  for (int16_t k = 0; k < JUDGE_SEATS; ++k) JudgeSeatList[k] = k;
  LogJudgeDraw();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             " Number of judges %d   Number of counting judges %d   Trimmed Mean %s",
             Live->JudgeCount, Live->CountingJudgeCount, TrimmingText(LoadedEvent->EVT_CALCTM));

  // The results are computed anew from the loaded block, and the rows are remembered after that.
  // In the other order, the values computed here would look like changes at the first save, and
  // rows that nobody touched would be written.
  UpdateSegmentResult();
  UpdateCategoryResult();
  RememberUnchangedRows();
  ReadTransferSourcePath();
  return 0;
}

}  // namespace skx::scoring
