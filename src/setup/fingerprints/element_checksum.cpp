/*
 * Reduces the values of one element group to an MD5 digest by way of a text with a fixed order and
 * format. Slots are sorted by short name, filtered by group, written out by GroupText and
 * upper-cased before hashing. ElementList has to be loaded beforehand, since the text is built
 * from it as it stands. RefreshElementChecksums follows the same path for the listed segments but
 * computes each group's digest only once.
 */
#include "setup/fingerprints/element_checksum.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/md5.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "scoring/elements/calc_groups.h"
#include "scoring/elements/element_lists.h"
#include "setup/fingerprints/element_short_names.h"
#include "setup/schedule/record_lists.h"

namespace skx::setup {
namespace {

using scoring::ELEMENT_LIST_SLOTS;
using scoring::ElementList;

// ELM_VAL index of grade -5 and the first and last of the grades -3 to +3.
constexpr int kGradeOffset = 5;
// Index 5 is grade 0, so the seven grades occupy indexes 2 to 8.
constexpr int kFirstSevenGrade = kGradeOffset - 3;
constexpr int kLastSevenGrade = kGradeOffset + 3;
constexpr int kElevenGrades = 11;
constexpr int kTenthsDivisor = 10;

// The element slots in short-name order; slots that compare equal keep the
// order of the list, so the text is the same on every run.
std::vector<int> ElementsByShortName() {
  std::vector<int> order(ELEMENT_LIST_SLOTS);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return CompareElementShortNames(a, b) < 0; });
  return order;
}

std::string GroupText(char group, const std::vector<int>& order, bool elevenGrades) {
  const int first = elevenGrades ? 0 : kFirstSevenGrade;
  const int last = elevenGrades ? kElevenGrades - 1 : kLastSevenGrade;
  std::string text;
  char number[16];
  for (int slot : order) {
    const store::ElmRecord& element = ElementList[slot];
    if (element.ELM_GROUP != group) continue;
    text += element.ELM_SNAME;
    for (int grade = first; grade <= last; ++grade) {
      int value = element.ELM_VAL[grade];
      // On the seven-value scale 150 becomes "0015" while 155 stays "0155"; a negative -50 becomes
      // "-005", the sign counting towards the four places.
      if (!elevenGrades && value % kTenthsDivisor == 0) value /= kTenthsDivisor;
      std::snprintf(number, sizeof number, "%04d", value);
      text += number;
    }
  }
  return text;
}

const char* TextChecksum(const std::string& text) {
  // Upper-casing first means that a change of letter case in a short name does not alter the
  // digest.
  return Md5Hex(os::UpperCase1252(text).c_str());
}

}  // namespace

bool ElementListUsesElevenGrades() {
  for (const store::ElmRecord& element : ElementList) {
    // Indexes 0, 1, 9 and 10 are the grades outside -3 to +3. One nonzero value among them
    // switches the whole list, and so the text of every group, to eleven values.
    if (element.ELM_VAL[0] != 0 || element.ELM_VAL[1] != 0 || element.ELM_VAL[9] != 0 ||
        element.ELM_VAL[10] != 0)
      return true;
  }
  return false;
}

std::string ElementValuesText(char categoryType, char segmentType) {
  return GroupText(scoring::CalcGroupOf(categoryType, segmentType), ElementsByShortName(),
                   ElementListUsesElevenGrades());
}

const char* ElementValuesChecksum(char categoryType, char segmentType, char /*dance*/) {
  return TextChecksum(ElementValuesText(categoryType, segmentType));
}

int32_t RefreshElementChecksums() {
  std::vector<store::ScpRecord> segments;
  if (ListSegments(segments) < 0) return -1;
  const std::vector<int> order = ElementsByShortName();
  const bool elevenGrades = ElementListUsesElevenGrades();
  // Holds copies as strings because TextChecksum returns the digest's shared buffer, which the
  // next group's digest overwrites.
  std::map<char, std::string> checksumOfGroup;
  auto category = std::make_unique<store::CatRecord>();
  for (store::ScpRecord& segment : segments) {
    if (store::CatAccess(segment.CAT_ID, store::ACCESS_READ, category.get()) < 0) continue;
    const char group = scoring::CalcGroupOf(category->CAT_TYPE, segment.SCP_TYPE);
    auto known = checksumOfGroup.find(group);
    if (known == checksumOfGroup.end())
      known =
          checksumOfGroup.emplace(group, TextChecksum(GroupText(group, order, elevenGrades))).first;
    // The whole record from ListSegments is written back with only this field changed, so the list
    // must be freshly read.
    CopyText(segment.SCP_CHKELM, known->second.c_str());
    (void)store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment);
  }
  return 1;
}

}  // namespace skx::setup
