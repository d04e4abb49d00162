// The common-codes files: read once, looked up by key column, and the sport
// and venue descriptions built from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/os/paths.h"
#include "shared/codes/common_codes.h"
#include "shared/codes/descriptions.h"
#include "shared/codes/result_codes.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/xml/xml_compare.h"

namespace skx::feeds {
namespace {

// Searched for as a part of the log text. The same message is expected for a missing file and for
// one that is refused because of its size.
constexpr const char* NOT_FOUND = "Common Codes not found.";

// GoogleTest builds a new fixture for each test, so each starts with its own folder and an empty
// cache, and no file read by one test is remembered in another.
class CommonCodes : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    dir_.Write(name, bytes);
    return dir_.File(name);
  }
  // Defaults to the columns Code and Name. A failed lookup returns the key itself, which is why
  // many expectations below simply repeat the key.
  std::string Look(const std::string& path, const char* key, const char* keyColumn = "Code",
                   const char* valueColumn = "Name") {
    return codes_.Lookup(path, key, keyColumn, valueColumn);
  }

  support::TempFolder dir_;
  CommonCodesCache codes_;
};

TEST_F(CommonCodes, RowsAreFoundByTheirKeyColumn) {
  const std::string plain = Write("plain.CSV", "Code;Name;Note\nA1;First;x\nB2;Second;\n");
  // The literal is split after the byte-order mark because the C of Code is a hexadecimal digit
  // and would otherwise be taken into the \xBF escape.
  const std::string marked = Write("marked.CSV",
                                   "\xEF\xBB\xBF"
                                   "Code;Name;Note\r\nA1;First;x\r\n");
  EXPECT_EQ(Look(plain, "B2"), "Second");
  // The row exists and its Note is empty, so the result is an empty text and not the key that a
  // miss would give.
  EXPECT_EQ(Look(plain, "B2", "Code", "Note"), "");
  // A byte-order mark is no part of the first column's name; a CR no part of the last field.
  EXPECT_EQ(Look(marked, "A1"), "First");
  EXPECT_EQ(Look(marked, "A1", "Code", "Note"), "x");
  // Load returns the lines unsplit with the header first, and the final line break adds no empty
  // line.
  EXPECT_EQ(codes_.Load(plain),
            (std::vector<std::string>{"Code;Name;Note", "A1;First;x", "B2;Second;"}));
  EXPECT_EQ(codes_.Load(marked), (std::vector<std::string>{"Code;Name;Note", "A1;First;x"}));
  // Keys and names compare exactly.
  EXPECT_EQ(Look(plain, "a1"), "a1");
  // An unknown key column counts as a miss, just like an unknown key.
  EXPECT_EQ(Look(plain, "A1", "code"), "A1");
  EXPECT_EQ(Look(plain, "C3"), "C3");
}

TEST_F(CommonCodes, RowTable) {
  // Name stands in the third and the fourth column and the fourth counts. The row A1;x has only
  // two fields and is passed over, so the next A1 row supplies Kept and the later one is never
  // reached.
  const std::string path = Write("rows.CSV",
                                 "Code;Other;Name;Name\n"
                                 "A1;x\n"  // too short for the value column: skipped
                                 "A1;x;old;Kept\n"
                                 "A1;x;new;Later\n"
                                 "\n"
                                 ";;;Blank key\n");
  EXPECT_EQ(Look(path, "A1"),
            "Kept");  // first full row wins; a repeated name counts at its last place
  // The blank line is too short to have a fourth field, so the row after it answers the empty key.
  EXPECT_EQ(Look(path, ""), "Blank key");
  EXPECT_EQ(Look(path, "A1", "Missing", "Name"), "A1");
}

// A failed read must leave nothing in the cache, or the file written afterwards would never be
// seen. Only a successful read is kept.
TEST_F(CommonCodes, AFileThatCannotBeReadIsLoggedAndTriedAgain) {
  const std::string path = dir_.File("late.CSV");
  {
    support::LogCapture log;
    EXPECT_EQ(Look(path, "A1"), "A1");
    EXPECT_TRUE(codes_.Load(path).empty());
    EXPECT_NE(log.Text().find(NOT_FOUND), std::string::npos);
  }
  Write("late.CSV", "Code;Name\nA1;First\n");
  EXPECT_EQ(Look(path, "A1"), "First");
  // Once read, the file is kept for the rest of the run.
  Write("late.CSV", "Code;Name\nA1;Changed\n");
  EXPECT_EQ(Look(path, "A1"), "First");
}

TEST_F(CommonCodes, OversizedFilesAreNotRead) {
  // The opposite extreme: a file of two bytes is refused with the same message as the large ones.
  const std::string tiny = Write("tiny.CSV", "Co");
  // With the three characters of "A1;" in front, this line is three over the limit.
  const std::string long_line =
      Write("long.CSV", "Code;Name\nA1;" + std::string(COMMON_CODES_LINE_LIMIT, 'n') + "\n");
  const std::string huge = Write("huge.CSV", "Code;Name\nA1;First\n");
  // Grows the file to one byte over the limit without the test having to write that much. The rows
  // at its head stay valid, so only the size can be the reason for refusing it.
  std::filesystem::resize_file(os::NativePath(huge), COMMON_CODES_FILE_LIMIT + 1);
  // Each path gets its own log capture, so a message caused by one file cannot satisfy the check
  // for another.
  for (const std::string& path : {tiny, long_line, huge}) {
    support::LogCapture log;
    EXPECT_EQ(Look(path, "A1"), "A1") << path;
    EXPECT_NE(log.Text().find(NOT_FOUND), std::string::npos) << path;
  }
  // A line just within the limit is read.
  const std::string longest =
      Write("longest.CSV", "Code;Name\nA1;" + std::string(COMMON_CODES_LINE_LIMIT - 3, 'n') + "\n");
  // "A1;" and the value together make exactly COMMON_CODES_LINE_LIMIT characters: the limit itself
  // is still allowed, and the line break does not count.
  EXPECT_EQ(Look(longest, "A1").size(), COMMON_CODES_LINE_LIMIT - 3);
}

TEST_F(CommonCodes, UtfEightFilesBecomeProgramText) {
  const std::string path = Write("venue.CSV",
                                 "\xEF\xBB\xBF"
                                 "Code;Name\nZ;Z\xC3\xBCrich\n");
  // The two UTF-8 bytes C3 BC become the single byte FC, so program text has one byte for this
  // letter.
  EXPECT_EQ(Look(path, "Z"), "Z\xFCrich");
}

// Points the global WorkingFolder at the test's folder, where the description functions look for
// CommonCodes, and empties it afterwards so that later tests do not use a deleted folder. The
// document needs its root element before descriptions can be added below it.
class CommonCodesDescriptions : public CommonCodes {
 protected:
  void SetUp() override {
    CopyText(WorkingFolder, dir_.path().c_str());
    document_.AppendChild(document_.CreateElement("OdfBody"));
  }
  void TearDown() override { CopyText(WorkingFolder, ""); }
  xml::XmlDocument document_;
};

TEST_F(CommonCodesDescriptions, LookedUpInTheWorkingFolder) {
  std::filesystem::create_directory(dir_.Native("CommonCodes"));
  Write("CommonCodes/CommonCodes-Discipline.CSV",
        "New Discipline ID;Description\nFSK;Figure Skating\n");
  // One row feeds three attributes: Name becomes EventName, InfoName becomes SubEventName, and
  // Gender keeps its name.
  Write("CommonCodes/CommonCodes-Event Units.CSV",
        "Long RSC Code;Name;InfoName;Gender\n"
        "FSKWSINGLES-----------FNL-000100--;Women Free;Free Skating;W\n");
  Write("CommonCodes/CommonCodes-Venue.CSV",
        "Discipline;Venue;ENG Description\nFSK;ICA;Ice Arena\n");
  // The venue description is a chain of lookups: discipline FSK leads to venue ICA, ICA leads to
  // location ICA01, and each of the two codes leads to its name.
  Write("CommonCodes/CommonCodes-Location.CSV",
        "Venue;LocationCode;LocationName\nICA;ICA01;Main Rink\n");
  // These records compose to the unit code in the Event Units row above. The result of MakeRscCode
  // is dropped because the call matters for the code it remembers; the Add functions are passed no
  // code of their own.
  store::EvtRecord event{};
  store::CatRecord category{};
  category.CAT_TYPE = 'S';
  category.CAT_GENDER = 'F';
  store::ScpRecord segment{};
  segment.SCP_TYPE = 'F';
  (void)MakeRscCode(&event, &category, &segment, CODE_UNIT);

  // Both calls must share one Competition and one ExtendedInfos element: the second adds its
  // description next to the first.
  ASSERT_NE(AddSportDescription(document_, codes_), nullptr);
  ASSERT_NE(AddVenueDescription(document_, codes_), nullptr);
  EXPECT_TRUE(support::SameXmlText(
      "<OdfBody><Competition><ExtendedInfos>"
      "<SportDescription DisciplineName=\"Figure Skating\" EventName=\"Women Free\""
      " SubEventName=\"Free Skating\" Gender=\"W\"/>"
      "<VenueDescription Venue=\"ICA\" VenueName=\"Ice Arena\" Location=\"ICA01\""
      " LocationName=\"Main Rink\"/>"
      "</ExtendedInfos></Competition></OdfBody>",
      document_.XmlText()));
}

TEST_F(CommonCodesDescriptions, MissingFilesWriteTheKeys) {
  store::EvtRecord event{};
  (void)MakeRscCode(&event, nullptr, nullptr, CODE_EVENT);
  support::LogCapture log;
  // The event code in full length, FSK padded with dashes to 34 characters. It is the key for the
  // three event attributes, while discipline and venue are looked up by FSK. Each miss hands its
  // key on to the next lookup, so FSK also ends up as the location.
  const std::string code = "FSK-------------------------------";
  ASSERT_NE(AddSportDescription(document_, codes_), nullptr);
  ASSERT_NE(AddVenueDescription(document_, codes_), nullptr);
  EXPECT_TRUE(
      support::SameXmlText("<OdfBody><Competition><ExtendedInfos>"
                           "<SportDescription DisciplineName=\"FSK\" EventName=\"" +
                               code + "\" SubEventName=\"" + code + "\" Gender=\"" + code +
                               "\"/>"
                               "<VenueDescription Venue=\"FSK\" VenueName=\"FSK\" Location=\"FSK\""
                               " LocationName=\"FSK\"/>"
                               "</ExtendedInfos></Competition></OdfBody>",
                           document_.XmlText()));
  EXPECT_NE(log.Text().find(NOT_FOUND), std::string::npos);
}

}  // namespace
}  // namespace skx::feeds
