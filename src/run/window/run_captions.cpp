/*
 * Puts together the run window's captions for segment, competitor and verification from the loaded
 * competition block. The functions change nothing in the block and return fresh strings, so a
 * caption has to be asked for again after the block changes.
 */
#include "run/window/run_captions.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/block/loaded_segment_state.h"
#include "core/store/accessors.h"
#include "core/util/setup_lists.h"
#include "scoring/calc/element_kind.h"

namespace skx::run {

namespace {
constexpr size_t kVerificationTextMax = 63;
}  // namespace

std::string SegmentCaption() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  // Types other than C and D have no dance to name, so the title stands alone.
  if (segment.SCP_TYPE != 'C' && segment.SCP_TYPE != 'D') return block::LoadedSegmentTitle;
  const char dance = scoring::EffectiveDanceCode(segment, *block::CurrentPerformance);
  char text[400];
  std::snprintf(text, sizeof text, "%s (%c-%s)", block::LoadedSegmentTitle, dance,
                CompulsoryDanceName(dance));
  return text;
}

std::string CompetitorCaption() {
  const store::PctRecord& person = *block::CurrentPerson;
  char text[400];
  std::snprintf(text, sizeof text, "%d - %s   %s", block::Live->CurrentStartNumber,
                person.PCT_PLNAME, person.PCT_NAT);
  std::string caption = text;
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
    const int16_t place = block::CurrentEntry->PAR_PLACEn[s];
    // A slot without a segment or a place of 0 adds nothing; place 3 in a segment named SP adds "
    // SP:  3 ".
    if (block::LoadedCategory->CAT_SCPIDn[s] == 0 || place == 0) continue;
    std::snprintf(text, sizeof text, " %-2s: %2d ", block::LoadedSegments[s].SCP_SNAM, place);
    caption += text;
  }
  return caption;
}

std::string VerificationModeText() {
  const int32_t group = block::CurrentSegment->SCP_WBG_ID;
  std::string text;
  // Groups 0 and 1 have fixed texts and need no lookup; any other number is read as the key of a
  // stored row.
  if (group == 0) {
    text = "No verification";
  } else if (group == 1) {
    text = std::string("QEV verification (") +
           CategoryLevelName(block::LoadedCategory->CAT_LEVEL, 0) + ")";
  } else {
    // The segment's own verification group, by name when its row is there.
    store::WbgRecord row{};
    // A result of 0 means that the row was read; otherwise the general text takes the place of the
    // name.
    text =
        store::WbgAccess(group, store::ACCESS_READ, &row) == 0 ? row.WBG_NAME : "Adjusted Verif.";
  }
  if (text.size() > kVerificationTextMax) text.resize(kVerificationTextMax);
  return text;
}

}  // namespace skx::run
