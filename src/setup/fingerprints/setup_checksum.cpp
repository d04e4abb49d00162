/*
 * Strings a segment's scoring settings together in a fixed order and takes an MD5 of the
 * upper-cased result. The order and number format are part of the fingerprint, so changing either
 * changes the checksum of every segment.
 */
#include "setup/fingerprints/setup_checksum.h"

#include <cstdio>

#include "core/store/records.h"
#include "core/util/md5.h"
#include "platform/os/cp1252.h"

namespace skx::setup {
namespace {

// Every verification group of table rules (ids 2 and up) counts alike.
constexpr int kTableRulesMode = 2;

// Pads to at least four characters, so 5 becomes "0005"; longer numbers are kept whole, and 16
// bytes hold any 32-bit int.
void AppendNumber(std::string& text, int value) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", value);
  text += number;
}

}  // namespace

std::string SegmentSetupText(const store::ScpRecord& segment) {
  std::string text;
  AppendNumber(text, segment.SCP_FACTOR);
  if (segment.SCP_DANCE != '\0') text += segment.SCP_DANCE;
  AppendNumber(text, segment.SCP_CRFRGN);
  for (int n = 0; n < PROGRAM_COMPONENTS; ++n) {
    text += segment.SCP_CRITnn[n];
    AppendNumber(text, segment.SCP_CRFRnn[n]);
  }
  AppendNumber(text, segment.SCP_ELFRH2);
  AppendNumber(text, segment.SCP_ELBVF2);
  AppendNumber(text, segment.SCP_OFPT2H);
  for (int n = 0; n < DEDUCTION_SLOTS; ++n) {
    text += segment.SCP_DEDUnn[n];
    AppendNumber(text, segment.SCP_DEFRnn[n]);
  }
  // Group ids above 1 collapse to 2: id 7 and id 12 both add "2", so differing ids of table rules
  // do not alter the fingerprint.
  text += std::to_string(segment.SCP_WBG_ID <= 1 ? segment.SCP_WBG_ID : kTableRulesMode);
  return text;
}

const char* SegmentSetupChecksum(const store::ScpRecord& segment) {
  return Md5Hex(os::UpperCase1252(SegmentSetupText(segment)).c_str());
}

}  // namespace skx::setup
