#include <gtest/gtest.h>

#include "shared/codes/crs_codes.h"

namespace skx::olympic {
namespace {

TEST(CrsLists, AccreditationStatusAndDisciplineCodes) {
  // Case matters: 'A' is a status, 'a' is not.
  const std::pair<char, const char*> statuses[] = {
      {'A', "ACTIVE"}, {'B', "ABTOAC"}, {'C', "CANCEL"}, {'D', "DUB"},
      {'R', "RENOAC"}, {'a', ""},       {' ', ""},       {'\0', ""}};
  for (const auto& [letter, name] : statuses)
    EXPECT_STREQ(GetAccreditationStatusName(letter), name) << letter;
  const std::pair<char, const char*> disciplines[] = {{'S', "010"}, {'P', "020"}, {'D', "030"},
                                                      {'T', "400"}, {' ', "???"}, {'s', "???"}};
  for (const auto& [letter, code] : disciplines)
    EXPECT_STREQ(GetCrsDisciplineCode(letter), code) << letter;
}

TEST(CrsResults, IrmNamesAndResultCodePieces) {
  const std::pair<char, const char*> irms[] = {{'D', "DSQ"}, {'N', "FNR"}, {'R', "WD"},
                                               {'U', "DQB"}, {'A', "???"}, {'W', "???"}};
  for (const auto& [letter, name] : irms) EXPECT_STREQ(GetCrsIrmName(letter), name) << letter;

  // The nine characters split into 2 + 1 + 3 + 1 + 2: FS, M, 010, 2, 01.
  const std::string code = "FSM010201";
  EXPECT_EQ(ResultCodePart(code, ResultCodePiece::kDiscipline), "FS");
  EXPECT_EQ(ResultCodePart(code, ResultCodePiece::kGender), "M");
  EXPECT_EQ(ResultCodePart(code, ResultCodePiece::kEvent), "010");
  EXPECT_EQ(ResultCodePart(code, ResultCodePiece::kPhase), "2");
  EXPECT_EQ(ResultCodePart(code, ResultCodePiece::kUnit), "01");
  // A cut code gives what it holds of a piece, never reads past its end.
  EXPECT_EQ(ResultCodePart("FSM01", ResultCodePiece::kEvent), "01");
  // The event piece starts at offset 3 and still finds two characters in FSM01; the unit piece
  // starts at offset 7, beyond the end, and is empty.
  EXPECT_EQ(ResultCodePart("FSM01", ResultCodePiece::kUnit), "");
}

}  // namespace
}  // namespace skx::olympic
