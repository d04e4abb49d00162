/*
 * Fills a segment's components, factors and deductions from fixed rules chosen by category type,
 * level, gender and segment type. Two entry points dispatch on the category type to helpers, which
 * write through small tables of numbered slots. The component helpers touch only the slots they
 * name, so the segment has to arrive with cleared slots. The deduction side resets names and codes
 * itself, fills the used slots and settles the missing factors in a last pass.
 */
#include "setup/segment_setup/builtin_setup.h"

#include <initializer_list>

#include "core/util/text_copy.h"
#include "setup/schedule/novice_level.h"

namespace skx::setup {
namespace {

constexpr int16_t kNoBonus = 10;          // tenths: the factor 1.0
constexpr int16_t kFullPercent = 100;     // percent: the factor 1.00
constexpr int16_t kNoviceDeduction = 50;  // percent of a novice variant
// Marks an unused entry of SCP_DEMJ. It cannot be 0, because 0 is the index of the first deduction
// slot.
constexpr int16_t kNoMajority = -1;

const char* const kSkatingSkills = "Skating Skills";
const char* const kTransitions = "Transitions";
const char* const kPerformance = "Performance";
const char* const kComposition = "Composition";
const char* const kMusicTiming = "Interpretation of the Music/Timing";
const char* const kMusic = "Interpretation of the Music";

struct Component {
  int slot;  // 1..10
  const char* name;
  const char* shortName;
  int16_t factor;
};

// Writes the listed slots and leaves the rest, so a second call can add a slot to an earlier set.
// The slot numbers start at 1 and the arrays at 0, so a slot of 0 would write in front of the
// arrays.
void SetComponents(store::ScpRecord& segment, std::initializer_list<Component> components) {
  for (const Component& c : components) {
    CopyText(segment.SCP_CRITnn[c.slot - 1], c.name);
    CopyText(segment.SCP_CRSHnn[c.slot - 1], c.shortName);
    segment.SCP_CRFRnn[c.slot - 1] = c.factor;
  }
}

// The caller chooses the second-half and general factors; SCP_ELBVF2 gets the full percentage in
// every case.
void SetFactors(store::ScpRecord& segment, int16_t secondHalf, int16_t general) {
  segment.SCP_ELFRH2 = secondHalf;
  segment.SCP_ELBVF2 = kFullPercent;
  segment.SCP_CRFRGN = general;
}

// Skating skills, transitions, performance, composition and interpretation,
// each with its factor.
void FiveComponents(store::ScpRecord& segment, const char* interpretation,
                    const int16_t (&factors)[5]) {
  SetComponents(segment, {{1, kSkatingSkills, "SS", factors[0]},
                          {2, kTransitions, "TR", factors[1]},
                          {3, kPerformance, "PE", factors[2]},
                          {4, kComposition, "CO", factors[3]},
                          {5, interpretation, "IN", factors[4]}});
}

void IceDanceComponents(char level, char segmentType, store::ScpRecord& segment) {
  // Set before the switch, so a segment type without a case still gets its factors, though no
  // components.
  SetFactors(segment, kNoBonus, 10);
  switch (segmentType) {
    case 'C':
    case 'D':
    case 'Q':
      SetComponents(
          segment,
          {{1, kSkatingSkills, "SS", 70}, {2, "Timing", "TI", 70}, {3, kPerformance, "PF", 70}});
      // Levels 'R' and 'I' stay with slots 1 to 3; the others also get slot 5. Slot 4 stays empty
      // for these segment types.
      if (!LevelIn(level, "RI")) SetComponents(segment, {{5, "Interpretation", "IN", 70}});
      return;
    case 'F':
      if (LevelIn(level, "RIVM")) {
        SetComponents(segment, {{1, kSkatingSkills, "SS", 100},
                                {3, kPerformance, "PE", 100},
                                {5, kMusicTiming, "IN", 100}});
        // Adds to the three slots set above: level 'V' ends with slots 1, 2, 3 and 5, level 'R'
        // with 1, 3 and 5.
        if (LevelIn(level, "VM")) SetComponents(segment, {{2, kTransitions, "TR", 100}});
      } else if (LevelIn(level, "NP")) {
        FiveComponents(segment, kMusicTiming, {75, 75, 50, 50, 50});
      } else {
        FiveComponents(segment, kMusicTiming, {120, 120, 120, 120, 120});
      }
      return;
    case 'O':
      SetComponents(segment, {{1, kSkatingSkills, "SS", 80},
                              {2, "Linking Footwork/Movement", "MO", 80},
                              {3, kPerformance, "PF", 60},
                              {4, "Choreography", "CH", 60},
                              {5, "Interpretation/Timing", "IT", 100}});
      return;
    case 'S':
      FiveComponents(segment, kMusicTiming, {80, 80, 80, 80, 80});
      return;
    default:
      return;
  }
}

void SynchronizedComponents(char level, char segmentType, store::ScpRecord& segment) {
  // These levels leave early, so their general factor is 16 for a short program too.
  if (LevelIn(level, "RTU")) {
    SetFactors(segment, kNoBonus, 16);
    SetComponents(segment, {{1, kSkatingSkills, "SS", 100},
                            {3, kPerformance, "PE", 100},
                            {5, kMusicTiming, "IN", 100}});
    return;
  }
  // The segment type is tested before the level: an 'S' segment gets 8 at level 'N' as well, while
  // any other segment type gets 12 at 'N', 10 at 'A' and 16 at the remaining levels.
  const int16_t general = segmentType == 'S' ? 8 : level == 'N' ? 12 : level == 'A' ? 10 : 16;
  SetFactors(segment, kNoBonus, general);
  FiveComponents(segment, kMusicTiming, {100, 100, 100, 100, 100});
}

// Singles and pairs of the levels that have rules of their own; false for
// the others.
bool NoviceSinglesPairsComponents(const store::CatRecord& category, char segmentType,
                                  store::ScpRecord& segment) {
  const char level = category.CAT_LEVEL;
  const bool men = category.CAT_GENDER == 'M';
  const bool shortProgram = segmentType == 'S';
  if (category.CAT_TYPE == 'S') {
    if (LevelIn(level, "TR")) {
      SetFactors(segment, kNoBonus, 25);
      SetComponents(segment, {{1, kSkatingSkills, "SS", 100}, {3, kPerformance, "PE", 100}});
      return true;
    }
    if (LevelIn(level, "UI")) {
      // The gender changes only the general factor; the three components are the same.
      SetFactors(segment, kNoBonus, men ? 20 : 17);
      SetComponents(
          segment,
          {{1, kSkatingSkills, "SS", 100}, {3, kPerformance, "PE", 100}, {5, kMusic, "IN", 100}});
      return true;
    }
    if (LevelIn(level, "VM")) {
      // Does not return here but goes on to the shared four components at the end. A men's short
      // program gets 9 and the free skating 18, the others get 8 and 16.
      SetFactors(segment, kNoBonus, shortProgram ? (men ? 9 : 8) : (men ? 18 : 16));
    } else {
      // Nothing has been written when false is returned, so the caller can apply the general rules
      // to an unchanged segment.
      return false;
    }
  } else if (category.CAT_TYPE == 'P') {
    if (level == 'R') {
      SetFactors(segment, kNoBonus, 20);
      SetComponents(segment, {{1, kSkatingSkills, "SS", 100}, {3, kPerformance, "PE", 100}});
      return true;
    }
    // Pairs of the remaining levels use the general rules; 'V' and 'M' share the four components
    // below with singles.
    if (!LevelIn(level, "VM")) return false;
    SetFactors(segment, kNoBonus, shortProgram ? 8 : 16);
  } else {
    return false;
  }
  // Advanced novice and mixed age of singles and pairs.
  SetComponents(segment, {{1, kSkatingSkills, "SS", 100},
                          {2, kTransitions, "TR", 100},
                          {3, kPerformance, "PE", 100},
                          {5, kMusic, "IN", 100}});
  return true;
}

void SinglesPairsComponents(const store::CatRecord& category, char segmentType,
                            store::ScpRecord& segment) {
  // The level rules come first; only a segment they decline gets the five components below.
  if (NoviceSinglesPairsComponents(category, segmentType, segment)) return;
  const bool pairs = category.CAT_TYPE == 'P';
  const bool men = category.CAT_GENDER == 'M';
  // In tenths: 10 is the factor 1.0 and 11 is 1.1. Pairs get 1.0 in the short program and free
  // skating, and 1.1 in other segment types.
  const int16_t secondHalf = pairs && (segmentType == 'S' || segmentType == 'F') ? 10 : 11;
  // A men's short program gets 10 and other short programs 8. In the remaining segments men get
  // 20, except at level 'A', where they get 16 like everyone else.
  const int16_t general = segmentType == 'S'                 ? (men ? 10 : 8)
                          : men && category.CAT_LEVEL != 'A' ? 20
                                                             : 16;
  SetFactors(segment, secondHalf, general);
  FiveComponents(segment, kMusic, {100, 100, 100, 100, 100});
}

// One deduction as the tables below state it. enteredBy goes to SCP_DEED and values or
// noviceValues to SCP_DEVC.
struct Deduction {
  int slot;  // 1..17
  const char* name;
  char enteredBy;
  char values;
  char noviceValues;  // '\0': the same at every level
};

void SetDeductions(store::ScpRecord& segment, bool novice,
                   std::initializer_list<Deduction> deductions) {
  for (const Deduction& d : deductions) {
    const int i = d.slot - 1;
    CopyText(segment.SCP_DEDUnn[i], d.name);
    segment.SCP_DEEDnn[i] = d.enteredBy;
    segment.SCP_DEVCnn[i] = d.values;
    // The novice letter and the factor of 50 percent go together. For "Falls" in ice dance a
    // novice level gets 'N' and 50; another level keeps 'A', and its factor is left for the last
    // loop of ApplyBuiltInDeductions.
    if (novice && d.noviceValues != '\0') {
      segment.SCP_DEVCnn[i] = d.noviceValues;
      segment.SCP_DEFRnn[i] = kNoviceDeduction;
    }
  }
}

void IceDanceDeductions(bool novice, char segmentType, store::ScpRecord& segment) {
  SetDeductions(segment, novice,
                {{1, "Costume/Prop violation", 'D', 'B', 'Q'},
                 {2, "Time violation", 'C', 'C', 'J'},
                 {3, "Illegal element/movement", 'B', 'D', 'G'},
                 {4, "Interruption in excess", 'C', 'C', 'P'},
                 {5, "Extra element", 'B', 'C', 'J'},
                 {6, "Extra element by verif.", 'E', 'C', 'J'},
                 {7, "Extended lifts", 'C', 'C', 'J'},
                 {8, "Falls", 'B', 'A', 'N'},
                 {9, "Music requirements violation", 'D', 'E', 'B'},
                 {10, "Costume failure", 'C', 'B', 'Q'},
                 {12, "Late start", 'C', 'B', 'Q'},
                 {14, "Interruption with allowance", 'C', 'M', 'O'}});
  // SCP_DEMJ holds indexes from 0, not slot numbers: 0 is slot 1, and 8 is slot 9, the music
  // requirements.
  segment.SCP_DEMJnn[0] = 0;
  segment.SCP_DEMJnn[1] = 8;
  // Slots 11 and 13 depend on the segment type: 'S' gets both, 'C' and 'D' only 11, 'F' only 13.
  if (segmentType == 'S' || segmentType == 'D' || segmentType == 'C')
    SetDeductions(segment, novice, {{11, "Music tempo", 'C', 'B', 'Q'}});
  if (segmentType == 'S' || segmentType == 'F') {
    SetDeductions(segment, novice, {{13, "Violation of choreo restrictions", 'D', 'B', 'Q'}});
    // Index 12 is slot 13, so this entry is set only where that slot has just been filled.
    segment.SCP_DEMJnn[2] = 12;
  }
}

void SynchronizedDeductions(bool novice, store::ScpRecord& segment) {
  // Only slots 5, 8 and 14 have a novice variant; the others count in full at a novice level too.
  // Slots 11 and 12 stay unused.
  SetDeductions(segment, novice,
                {{1, "Costume/Prop violation", 'D', 'B', '\0'},
                 {2, "Program time violation", 'C', 'C', '\0'},
                 {3, "Music requirements violation", 'C', 'B', '\0'},
                 {4, "Illegal element", 'B', 'D', '\0'},
                 {5, "Interruption in excess", 'C', 'C', 'P'},
                 {6, "Separations in excess", 'D', 'K', '\0'},
                 {7, "Costume failure", 'C', 'B', '\0'},
                 {8, "Falls", 'B', 'A', 'N'},
                 {9, "Un-prescribed/Additional/Repeated Elem.", 'B', 'I', '\0'},
                 {10, "Ice pattern/cov. req. not met", 'B', 'I', '\0'},
                 {13, "Not According to Require. (NAR)", 'B', 'Q', '\0'},
                 {14, "Interruption w. allow./Adverse cond.", 'C', 'M', 'O'},
                 {15, "Stopping in Excess", 'C', 'I', '\0'},
                 {16, "Non-permitted element", 'B', 'I', '\0'},
                 {17, "Late start", 'C', 'B', '\0'}});
  segment.SCP_DEMJnn[0] = 0;
  // Index 5 is slot 6, "Separations in excess".
  segment.SCP_DEMJnn[1] = 5;
}

void OtherDeductions(bool novice, const store::CatRecord& category, store::ScpRecord& segment) {
  // Singles of level 'S' get a letter of their own for falls. At a novice level SetDeductions
  // replaces the letter chosen here with 'N'.
  const char falls = category.CAT_TYPE == 'S' && category.CAT_LEVEL == 'S' ? 'L' : 'A';
  SetDeductions(segment, novice,
                {{1, "Costume/Prop violation", 'D', 'B', '\0'},
                 {2, "Time violation", 'C', 'C', '\0'},
                 {4, "Illegal element/movement", 'B', 'D', '\0'},
                 {5, "Falls", 'B', falls, 'N'},
                 {6, "Interruption in excess", 'C', 'C', 'P'},
                 {7, "Interruption with allowance", 'C', 'M', 'O'},
                 {10, "Costume failure", 'C', 'B', '\0'},
                 {11, "Late start", 'C', 'B', '\0'}});
  // The other two entries keep the -1 set by ApplyBuiltInDeductions.
  segment.SCP_DEMJnn[0] = 0;
}

}  // namespace

void ApplyBuiltInComponents(const store::CatRecord& category, store::ScpRecord& segment) {
  switch (category.CAT_TYPE) {
    case 'D':
      IceDanceComponents(category.CAT_LEVEL, segment.SCP_TYPE, segment);
      break;
    case 'T':
      SynchronizedComponents(category.CAT_LEVEL, segment.SCP_TYPE, segment);
      break;
    // Takes singles and pairs, and also any unknown category type, which ends up with the general
    // five components.
    default:
      SinglesPairsComponents(category, segment.SCP_TYPE, segment);
      break;
  }
}

void ApplyBuiltInDeductions(const store::CatRecord& category, store::ScpRecord& segment) {
  // SCP_DEFR is not reset here. A factor of 1 or more already in a used slot would survive the
  // last loop, so the caller clears the factors first, as ApplySegmentSetup does.
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    segment.SCP_DEDUnn[i][0] = '\0';
    segment.SCP_DEEDnn[i] = 'A';
    segment.SCP_DEVCnn[i] = '0';
  }
  for (int16_t& majority : segment.SCP_DEMJnn) majority = kNoMajority;
  const bool novice = IsNoviceLevel(category.CAT_LEVEL);
  switch (category.CAT_TYPE) {
    case 'D':
      IceDanceDeductions(novice, segment.SCP_TYPE, segment);
      break;
    case 'T':
      SynchronizedDeductions(novice, segment);
      break;
    default:
      OtherDeductions(novice, category, segment);
      break;
  }
  // A used slot without a factor of its own counts in full; an unused slot
  // counts nothing.
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    // The name decides whether a slot is in use, so each deduction in the tables needs a non-empty
    // one.
    if (segment.SCP_DEDUnn[i][0] == '\0') {
      segment.SCP_DEFRnn[i] = 0;
    } else if (segment.SCP_DEFRnn[i] < 1) {
      segment.SCP_DEFRnn[i] = kFullPercent;
    }
  }
}

}  // namespace skx::setup
