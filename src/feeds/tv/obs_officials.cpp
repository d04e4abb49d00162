/*
 * Lists the officials of the loaded segment by walking its seats, turning each seat's function
 * code into a position text and reading the person from the store. The officials are collected
 * first and written only after sorting, because the output follows the function code and not the
 * seat.
 */
#include "feeds/tv/obs_officials.h"

#include <algorithm>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "shared/codes/odf_texts.h"

namespace skx::feeds {

namespace {

constexpr int kSeats = 22;

// sortKey is the function code itself, compared as a character: '3' comes before '8', and the
// digits before 'a' and 'b'.
struct Official {
  std::string id, longName, shortName, position;
  char sortKey;
};

}  // namespace

// judgeNumber matters only for code '8'; an unlisted code gives an empty text.
std::string OfficialPositionName(char code, int judgeNumber) {
  switch (code) {
    case '0':
      return "Medical Advisor";
    case '1':
      return "Representative";
    case '3':
      return "Referee";
    case '4':
      return "Technical Controller";
    case '5':
      return "Technical Specialist";
    case '6':
      return "Assistant Technical Specialist";
    case '7':
      return "Judge Coordinator";
    case '8':
      return "Judge " + std::to_string(judgeNumber);
    case '9':
      return "Data Operator";
    case 'a':
      return "Replay Operator";
    case 'b':
      return "Assistant Ice Referee";
    default:
      return {};
  }
}

void OBSOfficials::BuildMessage() {
  xml::XmlNode* root = AppendRoot("Code");
  xml::XmlNode* list = Element("FS_Officials");
  xml::AppendXmlChild(root, list);
  std::vector<Official> officials;
  int judge = 0;
  store::PctRecord person{};
  for (int seat = 0; seat < kSeats; ++seat) {
    const char code = SeatFunctionCode(seat);
    if (code == '8') ++judge;  // a judge's number is its seat's, occupied or not
    const int32_t id = block::CurrentSegment->SCP_JIDnn[seat];
    // Comes after the count, so when Judge 2's seat is empty the next judge is still Judge 3. Data
    // and replay operators are left out.
    if (id <= 0 || code == '9' || code == 'a') continue;
    if (store::PctAccess(id, store::ACCESS_READ, &person) != 0 || person.PCT_REGNUM[0] == '\0')
      continue;
    // person is filled again for the next seat, so its texts are copied into strings here.
    officials.push_back({person.PCT_REGNUM, person.PCT_TLNAME, person.PCT_TSNAME,
                         OfficialPositionName(code, judge), code});
  }
  // The sort must be stable: all judges share the key '8', and only their seat order keeps the
  // numbers ascending.
  std::stable_sort(officials.begin(), officials.end(),
                   [](const Official& a, const Official& b) { return a.sortKey < b.sortKey; });
  for (const Official& official : officials) {
    xml::XmlNode* node = Element("FS_Official");
    xml::SetXmlAttribute(node, "official_id", official.id);
    xml::SetXmlAttribute(node, "official_long_tv_name", official.longName);
    xml::SetXmlAttribute(node, "official_short_tv_name", official.shortName);
    xml::SetXmlAttribute(node, "official_position", official.position);
    xml::AppendXmlChild(list, node);
  }
}

}  // namespace skx::feeds
