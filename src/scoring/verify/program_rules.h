// The rule records of the built-in rule sets. Each rule set builds one
// record of its family, all members zero, fills in the allowances of its
// level and hands it to its checker for each of the 20 codes; the checker
// uses the allowances up. "Left" members are taken one from each time an
// element of that kind is accepted. Code lists hold codes each followed by
// ';' ("STSQ;" or "LSP;CSP;SSP;").
#pragma once

#include <cstdint>

#include "core/util/competition_counts.h"
#include "scoring/verify/element_tally.h"

namespace skx::verify {

// Short programs of singles and pairs.
struct ShortProgramRules {
  int32_t PerformanceId;
  char ElementFailed[PROGRAM_ELEMENTS];
  int16_t SoloJumpLeft;
  char RequiredJumpCode[11];
  int16_t SoloTripleLeft;
  int16_t AxelLeft;
  int16_t RequiredJumpLeft;
  int16_t JumpCombinationLeft;
  int16_t QuadJumpLeft;
  int16_t ThrowJumpLeft;
  int16_t StepSequenceLeft;
  char StepSequenceCodes[32];
  int16_t SpiralSequenceLeft;
  int16_t SpinLeft;
  int16_t CombinationSpinLeft;
  int16_t FlyingSpinLeft;
  int16_t OnePositionSpinLeft;
  int16_t OtherSpinLeft;
  char SpinCodes[128];
  char FlyingSpinCodes[128];
  char OnePositionSpinCodes[128];
  int16_t PairSpinLeft;
  char PairSpinCodes[16];
  int16_t LiftLeft;
  char LiftGroups[32];
  int16_t TwistLiftLeft;
  int16_t DeathSpiralLeft;
  ElementTally JumpTally;
};

// Free programs of singles and pairs. Counters may go below 0 where the
// checkers say so.
struct FreeProgramRules {
  int32_t PerformanceId;
  char ElementFailed[PROGRAM_ELEMENTS];  // also set for an element accepted as a repetition
  int16_t JumpElementLeft;
  int16_t JumpCombinationLeft;
  int16_t RepeatLeft;
  int16_t ThreeJumpCombinationLeft;
  int16_t AxelRequired;
  char JumpRevolutions[16];
  char RepetitionJumps[64];
  char SingleRepeatRevolutions[64];
  int16_t LiftLeft;
  int16_t LiftGroupLimit;
  int16_t LowGroupLiftRequired;
  char LiftGroups[16];
  int16_t TwistLiftLeft;
  int16_t LiftOrTwistLeft;
  char TwistRevolutions[32];
  int16_t ThrowJumpLeft;
  char ThrowRevolutions[16];
  int16_t SpinLeft;
  int16_t CombinationSpinLeft;
  int16_t FlyingSpinLeft;
  int16_t OnePositionSpinLeft;
  int16_t FlyingCombinationCredit;
  int16_t FlyingOnePositionCredit;
  int16_t OtherSpinLeft;
  char SoloSpinCodes[128];
  char OnePositionSpinCodes[128];
  char CombinationSpinCodes[32];
  int16_t PairSpinLeft;
  char PairSpinCodes[16];
  int16_t DeathSpiralLeft;
  char DeathSpiralCodes[32];
  int16_t StepSequenceLeft;
  char StepSequenceCodes[128];
  int16_t SpiralSequenceLeft;
  int16_t SequenceOrSpiralLeft;
  int16_t OtherElementLeft;
  ElementTally JumpTally;        // triples and quads, spins, sequences
  ElementTally DoubleJumpTally;  // singles and doubles
};

// Ice dance; the table rules of the US variant use only VerificationDeduction.
struct DanceProgramRules {
  int32_t PerformanceId;
  char ElementFailed[PROGRAM_ELEMENTS];
  int16_t VerificationDeduction;  // hundredths, 100 per element failing with a deduction
  int16_t LiftLeft;
  int16_t CombinationLiftLeft;
  int16_t ChoreoElementLeft;
  char LiftCodes[32];
  char ChoreoElementCodes[32];
  int16_t SpinLeft;
  char SpinCodes[16];
  int16_t TwizzleLeft;
  char TwizzleCodes[16];
  int16_t TwizzleSetLeft;
  int16_t StepSequenceLeft;
  int16_t NotTouchingStepLeft;
  int16_t CombinationStepLeft;
  int16_t PatternLeft;
  char PatternCodes[32];
  char CombinationStepCodes[32];
  ElementTally DanceTally;
  char RepeatedLiftCheck;
};

// The 24 kinds of synchronized skating that have a limit of their own.
inline constexpr char SYNCHRO_KINDS[] = "degoDElIFkpWSHGhfiKOPbnm";
inline constexpr int SYNCHRO_KIND_COUNT = 24;

struct FeatureGroup {
  int16_t Limit;
  char Kinds[8];
};

struct SynchroProgramRules {
  int32_t PerformanceId;
  char ElementFailed[PROGRAM_ELEMENTS];
  char ZeroValueFlags[PROGRAM_ELEMENTS];
  int16_t ElementLeft;
  int16_t KindLimit[SYNCHRO_KIND_COUNT];  // in the order of SYNCHRO_KINDS
  FeatureGroup FeatureGroups[3];
  int16_t KindCount[SYNCHRO_KIND_COUNT];
  int16_t FeatureGroupCount[3];
  ElementTally ArtisticTally;
};

}  // namespace skx::verify
