// Program verification: checks the 20 executed element codes of the
// current performance against the rules of the loaded category and segment,
// puts '*' behind each part that breaks a rule and sets the element's
// verification flag. The segment's SCP_WBG_ID chooses the rules: 0 none, 1
// the built-in rule sets, 2 and above a verification group of the tables.
//
// User-interface thread only.
#pragma once

namespace skx::verify {

// Verifies under the loaded category and segment, running at most one rule
// set. Marks in place and sets flags; never clears a flag or removes a mark.
void VerifyProgram();

// Every code loses its '*' marks and its first "+TRANS". Callers run it
// right before VerifyProgram so that each run starts from unmarked codes.
void StripVerificationMarks();

// All 20 verification flags of the live record set to value (the judges'
// system link clears them on the next or previous skater).
void SetVerificationFlags(char value);

}  // namespace skx::verify
