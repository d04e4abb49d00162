// The result status of a message by document code, segment status and, for
// team cumulative results, the linked categories still open.
#include <gtest/gtest.h>

#include <string>

#include "feeds/odf/odf_status.h"

namespace skx::feeds {
namespace {

TEST(OdfWriter, ResultStatusRules) {
  // The inputs are the team switch, the segment status, the segment letter and, for teams, the
  // number of linked categories and how many are done. With 3 and 2 one category is open and an
  // official segment gives only INTERMEDIATE; with 3 and 3, or with no links at all, it gives
  // OFFICIAL.
  struct Case {
    const char* what;
    const char* code;
    OdfStatusInputs in;
    const char* status;
    const char* finalCode;
  } cases[] = {
      {"official segment", "DT_RES", {false, 'h', 'F'}, "OFFICIAL", "DT_RES"},
      {"unofficial segment", "DT_RES", {false, 'g', 'F'}, "UNOFFICIAL", "DT_RES"},
      {"segment under way", "DT_RES", {false, 'e', 'F'}, "", "DT_RES"},
      {"no segment loaded", "DT_RES", {false, 0, 0}, "", "DT_RES"},
      {"ranking after short", "DT_RANKING", {false, 'h', 'S'}, "PARTIAL", "DT_RANKING"},
      {"ranking after free", "DT_RANKING", {false, 'h', 'F'}, "OFFICIAL", "DT_RANKING"},
      {"team start list", "C51A2", {true, 'g', 'S', 3, 0}, "UNOFFICIAL", "C51A2"},
      {"team short all done", "DT_CUM_RES", {true, 'h', 'S', 3, 3}, "OFFICIAL", "C73D1"},
      {"team short one open", "DT_CUM_RES", {true, 'h', 'S', 3, 2}, "INTERMEDIATE", "C73D1"},
      {"team free all done", "DT_CUM_RES", {true, 'g', 'F', 4, 4}, "UNOFFICIAL", "C73D"},
      {"team C73D one open", "C73D", {true, 'h', 'F', 4, 3}, "INTERMEDIATE", "C73D"},
      {"team without links", "C73D1", {true, 'h', 'S', 0, 0}, "OFFICIAL", "C73D1"},
  };
  for (const Case& c : cases) {
    // The call may rewrite the code it is given, so it works on a copy: DT_CUM_RES becomes C73D1
    // with S and C73D with F.
    std::string code = c.code;
    EXPECT_EQ(OdfResultStatus(code, c.in), c.status) << c.what;
    EXPECT_EQ(code, c.finalCode) << c.what;
  }
  // Besides g and h, which give UNOFFICIAL and OFFICIAL above, l also counts as finished.
  for (char letter : {'g', 'h', 'l'}) EXPECT_TRUE(IsSegmentFinished(letter));
  for (char letter : {'e', 'f', '\0'}) EXPECT_FALSE(IsSegmentFinished(letter));
}

}  // namespace
}  // namespace skx::feeds
