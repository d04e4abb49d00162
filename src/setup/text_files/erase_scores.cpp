/*
 * Clears the results of one segment in the loaded block and then has it stored. The command
 * depends on its order: the choice sets the live ids, the load uses them to fill the block, the
 * question quotes the loaded names, and only then is anything erased. The erasing functions change
 * memory only, so whoever calls them has to save the segment afterwards.
 */
#include "setup/text_files/erase_scores.h"

#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/database_open.h"
#include "core/store/records.h"
#include "core/util/competition_counts.h"
#include "platform/ui/message_box.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/shell_links/shell_links.h"
#include "setup/text_files/live_selection.h"

namespace skx::setup {
namespace {

constexpr int kMarkedJudges = 15;       // GOE columns PRF_EnnJ01 to J15
constexpr int kComponentJudges = 16;    // component columns J01 to J16
constexpr int kElementDeductions = 11;  // D01 to D10 and PRF_EnnDED
constexpr char kPerformanceLoaded = 'L';
constexpr char kSegmentCreated = 'C';

// Needs a loaded segment, whose names it quotes. The second button, No, is the default, so
// pressing Enter at once erases nothing.
bool AskErase() {
  const std::string question = std::string("Delete results: ") + block::LoadedCategory->CAT_NAME +
                               " - " + block::CurrentSegment->SCP_NAME + " ?";
  return ui::ShowMessageBox(ShellMainWindow(), question, block::LoadedEvent->EVT_NAME,
                            ui::kBoxYesNo | ui::kBoxIconQuestion | ui::kBoxDefault2) == ui::kIdYes;
}

}  // namespace

void ErasePerformanceScores(store::PrfRecord& p) {
  p.Calculated = 0;
  p.PRF_LOCK = 0;
  p.PRF_STAT = kPerformanceLoaded;
  p.PRF_BONUSP = 0;
  for (int16_t& deduction : p.PRF_DEDnn) deduction = 0;
  p.DeductionTotal = 0;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    p.PRF_XCFEnn[e] = ' ';
    p.PRF_INAEnn[e][0] = '\0';
    p.PRF_XNAEnn[e][0] = '\0';
    p.PRF_XTCEnn[e][0] = '\0';
    p.PRF_EnnINF[e][0] = '\0';
    p.PRF_EnnHLF[e] = 0;
    p.PRF_EnnWBP[e] = 0;
    p.PRF_EnnBON[e] = 0;
    p.PRF_EnnJBO[e] = 0;
    p.PRF_XBVEnn[e] = 0;
    for (int d = 0; d < kElementDeductions; ++d) p.PRF_EnnDnn[e][d] = 0;
    // Judges' marks take the block's EMPTY constants instead of 0, because 0 is a GOE a judge can
    // give.
    for (int j = 0; j < kMarkedJudges; ++j) p.PRF_EnnJnn[e][j] = block::GOE_EMPTY;
  }
  for (auto& component : p.PRF_CnnJnn)
    for (int j = 0; j < kComponentJudges; ++j) component[j] = block::COMPONENT_EMPTY;
  for (auto& votes : p.PRF_DnnJnn)
    for (int j = 0; j < kMarkedJudges; ++j) votes[j] = block::JUDGE_DEDUCTION_EMPTY;
  for (int16_t& need : p.PRF_PNEEDn) need = 0;
  p.PRF_RJORD[0] = '\0';
}

void EraseLoadedSegmentScores() {
  // Index of the segment's place and points within each entry; it is tested below before it is
  // used on the arrays.
  const int slot = block::Live->SegmentIndex;
  // Runs over the block's full capacity and not just the entries in use; entry n and performance n
  // are cleared together.
  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    store::ParRecord& entry = block::Entries[n];
    // A segment that is none of the category's own has no places or points
    // of the entries to clear.
    if (slot >= 0 && slot < block::SEGMENT_SLOTS) {
      entry.PAR_PLACEn[slot] = 0;
      entry.PAR_POINTn[slot] = 0;
    }
    entry.StatusChanged = 0;
    ErasePerformanceScores(block::Performances[n]);
  }
  // A reference into the block, so the changes below are what SaveSegment later finds there.
  store::ScpRecord& segment = *block::CurrentSegment;
  segment.SCP_STAT = kSegmentCreated;
  segment.SCP_START = 1;
  segment.SCP_STNUMC = 0;
  segment.SCP_STNUML = 0;
  segment.SCP_RJORD[0] = '\0';
  block::Live->LastStartNumber = 0;
  block::Live->CurrentStartNumber = 0;
  block::Live->NextStartNumber = 0;
  LogMessage(0, 0, 6, 0, "Erase Segement scores %s-%s-%s", block::LoadedEvent->EVT_SNAME,
             block::LoadedCategory->CAT_NAME, segment.SCP_NAME);
}

int32_t EraseSegmentScores() {
  if (!ChooseLiveSegment()) return -1;
  const block::LiveScoreRecord& live = *block::Live;
  if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
    return -1;
  // A No leaves the block as it was loaded; the save and the reopening below follow in both cases.
  if (AskErase()) EraseLoadedSegmentScores();
  // Failures of the save and the reopening are reported where they happen.
  (void)scoring::SaveSegment();
  // The close has to come before the open, which starts the tables afresh after the save.
  store::CloseDatabase();
  (void)store::OpenDatabase();
  return 0;
}

}  // namespace skx::setup
