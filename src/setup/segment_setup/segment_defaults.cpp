/*
 * Gives a segment its starting names, times, factor and tie-break from the category and the
 * segment type. Common values are set first, then a helper for the category type overrides what
 * differs, and the steps that depend on the result follow. The names are translated into the
 * event's printing language on the way in. A segment type that a helper does not know keeps the
 * names, time and tie-break it came with.
 */
#include "setup/segment_setup/segment_defaults.h"

#include <cstdio>

#include "core/util/text_copy.h"
#include "core/util/translation.h"
#include "platform/ui/message_box.h"
#include "setup/schedule/novice_level.h"

namespace skx::setup {
namespace {

constexpr int16_t kFullFactor = 100;

// Name, short name, factor, tie-break and time of one segment type.
struct TypeDefaults {
  const char* name;
  const char* shortName;
  char markPriority;
  int16_t seconds;
};

// Leaves SCP_FACTOR and SCP_OFPTLI alone; the callers set those where a type needs its own.
void Apply(const store::EvtRecord& event, const TypeDefaults& defaults, store::ScpRecord& segment) {
  CopyText(segment.SCP_NAME, TranslateWord(defaults.name, event.EVT_PLANG));
  CopyText(segment.SCP_SNAM, TranslateWord(defaults.shortName, event.EVT_PLANG));
  segment.SCP_MPRIO = defaults.markPriority;
  segment.SCP_OFPTIM = defaults.seconds;
}

// Levels not listed, among them any unknown letter, get 240 seconds.
int16_t FreeDanceSeconds(char level) {
  if (level == 'J') return 210;
  if (LevelIn(level, "NVM")) return 180;
  if (level == 'R') return 120;
  if (LevelIn(level, "PI")) return 150;
  return 240;
}

void PatternDanceDefaults(ui::Window* owner, const store::EvtRecord& event, char level,
                          store::ScpRecord& segment) {
  const bool withKeyPoints = segment.SCP_TYPE == 'D';
  char shortName[8];
  // Both conditions are needed: SCP_NWCAT 1 at level 'N' is not a full pattern and takes the short
  // name "P1" and the factor 50.
  const bool fullPattern =
      (segment.SCP_NWCAT == 1 || segment.SCP_NWCAT == 2) && !LevelIn(level, "NPRIVM");
  if (fullPattern) {
    CopyText(shortName, withKeyPoints ? "PDK" : "PD");
  } else {
    // The number comes from SCP_NWCAT, so 2 gives "P2". The defaults hold only a pointer to this
    // buffer, which therefore has to live until Apply returns.
    std::snprintf(shortName, sizeof shortName, "P%1.1d", segment.SCP_NWCAT);
  }
  Apply(event,
        {withKeyPoints ? "Pattern Dance (With Key Points)" : "Pattern Dance (Without Key Points)",
         shortName, '1', 60},
        segment);
  segment.SCP_OFPTLI = 'A';
  if (fullPattern) {
    segment.SCP_FACTOR = kFullFactor;
    return;
  }
  // Levels 'V' and 'M' get 100, 'I' gets 75 and the rest 50.
  segment.SCP_FACTOR = LevelIn(level, "VM") ? kFullFactor : level == 'I' ? 75 : 50;
  // A null owner suppresses only the message; the factor is already set. ReapplySegmentSetups uses
  // this to run through many segments without stopping.
  if (owner != nullptr)
    ui::ShowMessageBox(owner, "Please check Segment Factor of Pattern Dance!", "Attention!",
                       ui::kBoxOk);
}

void IceDanceDefaults(ui::Window* owner, const store::EvtRecord& event, char level,
                      store::ScpRecord& segment) {
  switch (segment.SCP_TYPE) {
    case 'C':
    case 'D':
      PatternDanceDefaults(owner, event, level, segment);
      // Returns instead of breaking, because the line after the switch would overwrite the reduced
      // pattern dance factor with 100.
      return;
    case 'F':
      Apply(event, {"Free Dance", "FD", '2', FreeDanceSeconds(level)}, segment);
      break;
    case 'O':
      Apply(event, {"Original Dance", "OD", '2', 150}, segment);
      CopyText(segment.SCP_NAMD, "Folk / Country Dance");
      break;
    case 'Q':
      Apply(event, {"Pattern Dance Qualifying Group", "P1", '1', 60}, segment);
      segment.SCP_OFPTLI = 'A';
      break;
    case 'S':
      Apply(event, {"Rhythm Dance", "RD", '1', 170}, segment);
      break;
    default:
      // Leaves the factor as it was, too.
      return;
  }
  segment.SCP_FACTOR = kFullFactor;
}

void SynchronizedDefaults(const store::EvtRecord& event, char level, store::ScpRecord& segment) {
  segment.SCP_OFPT2H = static_cast<int16_t>(segment.SCP_OFPTIM / 2);
  segment.SCP_FACTOR = kFullFactor;
  if (segment.SCP_TYPE == 'F') {
    const int16_t seconds = LevelIn(level, "RTUNPVMA") ? 180 : level == 'J' ? 210 : 240;
    Apply(event, {"Free Skating", "FS", '2', seconds}, segment);
    segment.SCP_OFPTLI = 'T';
  } else if (segment.SCP_TYPE == 'S') {
    Apply(event, {"Short Program", "SP", '1', 170}, segment);
    // Replaces the 'T' that SetSegmentDefaults has set beforehand.
    segment.SCP_OFPTLI = 'M';
  }
}

int16_t FreeSkatingSeconds(char level, char gender) {
  if (level == 'J') return 210;
  if (LevelIn(level, "NPIVMU")) return 180;
  // At level 'R' the genders 'F' and 'M' get 150 seconds and any other gender letter 180.
  if (level == 'R') return gender == 'F' || gender == 'M' ? 150 : 180;
  if (level == 'T') return 150;
  return 240;
}

void SinglesPairsDefaults(const store::EvtRecord& event, const store::CatRecord& category,
                          store::ScpRecord& segment) {
  const char level = category.CAT_LEVEL;
  switch (segment.SCP_TYPE) {
    case 'F':
      Apply(event, {"Free Skating", "FS", '2', FreeSkatingSeconds(level, category.CAT_GENDER)},
            segment);
      break;
    case 'Q':
      Apply(event,
            {"Qualifying Free Skating", "QF", '2', FreeSkatingSeconds(level, category.CAT_GENDER)},
            segment);
      break;
    case 'S':
      // 140 seconds at the levels 'N', 'P', 'V' and 'M', otherwise 160.
      Apply(event,
            {"Short Program", "SP", '1', static_cast<int16_t>(LevelIn(level, "NPVM") ? 140 : 160)},
            segment);
      segment.SCP_OFPTLI = 'T';
      break;
    default:
      return;
  }
  segment.SCP_FACTOR = kFullFactor;
}

}  // namespace

// Works in three stages whose order matters: common values, the helper for the category type, then
// the values derived from what the helper wrote. The half time for singles needs the final
// SCP_OFPTIM, so a free skating of 240 seconds gets 120.
void SetSegmentDefaults(ui::Window* owner, const store::EvtRecord& event,
                        const store::CatRecord& category, store::ScpRecord& segment) {
  segment.SCP_STAT = 'A';
  segment.SCP_WBG_ID = 1;
  // Set before the switch, since several helpers replace it with 'A' or 'M'.
  segment.SCP_OFPTLI = 'T';
  segment.SCP_OFPT2H = 0;
  switch (category.CAT_TYPE) {
    case 'D':
      IceDanceDefaults(owner, event, category.CAT_LEVEL, segment);
      break;
    case 'T':
      SynchronizedDefaults(event, category.CAT_LEVEL, segment);
      break;
    default:
      SinglesPairsDefaults(event, category, segment);
      break;
  }
  // Singles beyond the novice levels have a second half from the middle of
  // the program on.
  if (category.CAT_TYPE == 'S' && segment.SCP_OFPT2H == 0 && !IsNoviceLevel(category.CAT_LEVEL))
    segment.SCP_OFPT2H = static_cast<int16_t>(segment.SCP_OFPTIM / 2);
  // Has to follow the switch, so that it copies the translated name and not the previous one.
  CopyText(segment.SCP_TVNAME, segment.SCP_NAME);
  segment.SCP_RJORD[0] = '\0';
  // Both checksums are emptied here; ReapplySegmentSetups fills them once the setup is complete.
  segment.SCP_CHKSET[0] = '\0';
  segment.SCP_CHKELM[0] = '\0';
}

}  // namespace skx::setup
