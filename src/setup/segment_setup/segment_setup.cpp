/*
 * Gives segments their scoring setup, from an imported template where one matches and otherwise
 * from the built-in rules. The single-segment function changes only the record in memory. The bulk
 * function runs defaults, setup and checksums in that order over the segments of an event and
 * writes each one back with its category. Both go through the same clearing step, so no component
 * or deduction of an earlier setup is left over.
 */
#include "setup/segment_setup/segment_setup.h"

#include <memory>
#include <vector>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/fingerprints/setup_checksum.h"
#include "setup/schedule/record_lists.h"
#include "setup/segment_setup/builtin_setup.h"
#include "setup/segment_setup/segment_defaults.h"
#include "setup/segment_setup/setup_template_hook.h"

namespace skx::setup {
namespace {

// Stands for "no code" in the deduction slots; the built-in rules later replace it with 'A' or '0'
// even in unused slots.
constexpr char kNoCode = static_cast<char>(0xFF);
constexpr int16_t kNoMajority = -1;

// Empty components and deductions, the codes "none" and no majority slot.
void ClearComponentsAndDeductions(store::ScpRecord& segment) {
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i) {
    segment.SCP_CRITnn[i][0] = '\0';
    segment.SCP_CRSHnn[i][0] = '\0';
    segment.SCP_CRFRnn[i] = 0;
  }
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    segment.SCP_DEDUnn[i][0] = '\0';
    segment.SCP_DEFRnn[i] = 0;
    segment.SCP_DEEDnn[i] = kNoCode;
    segment.SCP_DEVCnn[i] = kNoCode;
  }
  for (int16_t& majority : segment.SCP_DEMJnn) majority = kNoMajority;
}

// Copies only the scoring members. The segment's ids, type, status and checksums stay its own.
void TakeTemplate(const store::ScpRecord& setup, store::ScpRecord& segment) {
  CopyText(segment.SCP_NAME, setup.SCP_NAME);
  CopyText(segment.SCP_TVNAME, setup.SCP_TVNAME);
  CopyText(segment.SCP_SNAM, setup.SCP_SNAM);
  segment.SCP_FACTOR = setup.SCP_FACTOR;
  segment.SCP_MPRIO = setup.SCP_MPRIO;
  segment.SCP_OFPTIM = setup.SCP_OFPTIM;
  segment.SCP_OFPTLI = setup.SCP_OFPTLI;
  segment.SCP_OFPT2H = setup.SCP_OFPT2H;
  segment.SCP_WBG_ID = setup.SCP_WBG_ID;
  segment.SCP_QCRITI = setup.SCP_QCRITI;
  segment.SCP_QNUM = setup.SCP_QNUM;
  segment.SCP_ELFRH2 = setup.SCP_ELFRH2;
  segment.SCP_ELBVF2 = setup.SCP_ELBVF2;
  segment.SCP_CRFRGN = setup.SCP_CRFRGN;
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i) {
    CopyText(segment.SCP_CRITnn[i], setup.SCP_CRITnn[i]);
    CopyText(segment.SCP_CRSHnn[i], setup.SCP_CRSHnn[i]);
    segment.SCP_CRFRnn[i] = setup.SCP_CRFRnn[i];
  }
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    CopyText(segment.SCP_DEDUnn[i], setup.SCP_DEDUnn[i]);
    segment.SCP_DEFRnn[i] = setup.SCP_DEFRnn[i];
    segment.SCP_DEEDnn[i] = setup.SCP_DEEDnn[i];
    segment.SCP_DEVCnn[i] = setup.SCP_DEVCnn[i];
  }
  for (int m = 0; m < 3; ++m) segment.SCP_DEMJnn[m] = setup.SCP_DEMJnn[m];
}

}  // namespace

// Returns 1 when the segment got a setup and 0 when it was left untouched. Storing the record and
// renewing its checksums is up to the caller.
int ApplySegmentSetup(ui::Window* owner, char competitionType, const store::CatRecord& category,
                      store::ScpRecord& segment, const char* fileName, bool force) {
  auto setup = std::make_unique<store::ScpRecord>();
  // Cleared before the import, so a slot the import does not fill reaches the segment empty and
  // not with a stray value.
  ClearComponentsAndDeductions(*setup);
  bool found = false;
  // An international competition never looks for a template and relies on force to get the
  // built-in rules.
  if (competitionType != INTERNATIONAL_COMPETITION) {
    const int imported =
        ImportSegmentSetup(owner, category, segment, *setup, fileName == nullptr ? "" : fileName);
    // A cancelled file choice changes nothing, whatever force asks.
    if (imported < 0) return 0;
    found = imported == 1;
  }
  // Without a template and without force the existing setup stays, so this has to come before the
  // clearing.
  if (!found && !force) return 0;
  // Needed for the built-in rules, which write only the slots they name and keep a deduction
  // factor that is already there.
  ClearComponentsAndDeductions(segment);
  if (found) {
    TakeTemplate(*setup, segment);
    return 1;
  }
  ApplyBuiltInComponents(category, segment);
  ApplyBuiltInDeductions(category, segment);
  return 1;
}

// With a category only its segments are done, with null those of every category of the event. The
// result is -1 when the segments cannot be listed, otherwise 1, even if single writes failed and
// were logged.
int ReapplySegmentSetups(const store::CatRecord* category, int32_t eventId, char competitionType) {
  auto event = std::make_unique<store::EvtRecord>();
  (void)store::EvtAccess(eventId, store::ACCESS_READ, event.get());
  // 0 means the caller has no type of its own and the stored one applies.
  if (competitionType == 0) competitionType = event->EVT_CMPTYP;
  std::vector<store::ScpRecord> segments;
  if (ListSegments(segments) != 0) return -1;
  auto owner = std::make_unique<store::CatRecord>();
  for (store::ScpRecord& segment : segments) {
    if (category != nullptr) {
      if (segment.CAT_ID != category->CAT_ID) continue;
      *owner = *category;
    } else if (store::CatAccess(segment.CAT_ID, store::ACCESS_READ, owner.get()) != 0) {
      continue;
    }
    // The list is not limited to one event, so segments of other events are dropped here.
    if (owner->EVT_ID != eventId) continue;
    // Tests the type stored with the event, not the competitionType argument, which may differ.
    if (event->EVT_CMPTYP == INTERNATIONAL_COMPETITION) {
      owner->CAT_ANOJDG = 0;
      owner->CAT_DSQAF = 0;
    }
    // Has to run before ApplySegmentSetup: a template then overrides the default names, times and
    // factor, while the built-in rules leave them in place.
    SetSegmentDefaults(nullptr, *event, *owner, segment);
    ApplySegmentSetup(nullptr, competitionType, *owner, segment, SEGMENT_SETUP_FILE, true);
    // Computed last, because SetSegmentDefaults empties both checksums and the setup step changes
    // the segment from which this one is taken.
    CopyText(segment.SCP_CHKSET, SegmentSetupChecksum(segment));
    CopyText(segment.SCP_CHKELM,
             ElementValuesChecksum(owner->CAT_TYPE, segment.SCP_TYPE, segment.SCP_DANCE));
    // The category is written first; if that fails, the segment is not written either. The loop
    // then goes on with the next segment.
    if (store::CatAccess(owner->CAT_ID, store::ACCESS_WRITE, owner.get()) != 0 ||
        store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment) != 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                 "Segment setup: segment %d or its category could not be written.",
                 static_cast<int>(segment.SCP_ID));
    }
  }
  return 1;
}

}  // namespace skx::setup
