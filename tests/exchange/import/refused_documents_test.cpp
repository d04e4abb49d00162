// Documents an import refuses before it writes anything.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_parse.h"
#include "import_test_folder.h"

namespace skx::exchange {
namespace {

// The checks rely on a folder whose six tables start without live rows, so one row found after a
// refusal is enough to fail.
class RefusedDocuments : public ImportFolderTest {
 protected:
  void ExpectNothingWritten(const std::string& what) {
    for (xbase::Table* table : {store::NatTable, store::EvtTable, store::CatTable, store::PctTable,
                                store::ElmTable, store::ParTable}) {
      EXPECT_EQ(LiveRows(table), 0) << what << " " << table->Name();
    }
  }
};

TEST_F(RefusedDocuments, NoUsableXmlIsRefusedWithABoxAndNoRow) {
  const std::string nation =
      "<QEVSkorix><Nation_List><Nation NAT_QEV=\"CAN\" NAT_NAME=\"Canada\"/></Nation_List>"
      "</QEVSkorix>";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"malformed", "<QEVSkorix><Nation_List><Nation NAT_QEV=\"CAN\"></Nation_List></QEVSkorix>"},
      {"truncated", nation.substr(0, nation.size() / 2)},
      {"entity",
       "<!DOCTYPE QEVSkorix [<!ENTITY code \"CAN\">]><QEVSkorix><Nation_List>"
       "<Nation NAT_QEV=\"&code;\"/></Nation_List></QEVSkorix>"},
      {"empty", ""},
  };
  // The entity case is well-formed XML, so it is refused for its document type or entity and not
  // for a syntax fault.
  for (const Case& c : cases) {
    // Boxes gather over the imports of one test; without clearing them the count of exactly one
    // would fail from the second case on.
    boxes_.clear();
    EXPECT_EQ(ImportText(c.bytes), ImportOutcome::kRefused) << c.what;
    ASSERT_EQ(boxes_.size(), 1u) << c.what;
    EXPECT_NE(boxes_[0].find("cannot be imported"), std::string::npos) << c.what;
    ExpectNothingWritten(c.what);
  }
  // The log is not cleared between cases, so this shows that at least one of them wrote the line,
  // not which one.
  EXPECT_NE(log_.find("Failed to loadXML: "), std::string::npos);
  ASSERT_EQ(ImportText(nation), ImportOutcome::kImported);  // the same nation, well formed
  EXPECT_EQ(LiveRows(store::NatTable), 1);
}

TEST_F(RefusedDocuments, AFileLargerThanTheInputLimitIsRefused) {
  const size_t limit = xml::XmlInputLimit();
  xml::SetXmlInputLimit(1000);
  // The text comes to 2340 bytes (24 + 10 x 22 + 90 x 23 + 26) and is well formed, so only the
  // limit of 1000 stands against it.
  std::string big = "<QEVSkorix><Nation_List>";
  for (int i = 0; i < 100; ++i) big += "<Nation NAT_QEV=\"N" + std::to_string(i) + "\"/>";
  big += "</Nation_List></QEVSkorix>";
  const ImportOutcome outcome = ImportText(big);
  // The limit outlives the import, so it is put back before ASSERT_EQ can leave the test and pass
  // the small limit on to later ones.
  xml::SetXmlInputLimit(limit);
  EXPECT_EQ(outcome, ImportOutcome::kRefused);
  ASSERT_EQ(boxes_.size(), 1u);
  ExpectNothingWritten("oversized");
}

TEST_F(RefusedDocuments, ResultFilesSharingTheRootAreRefusedNamingTheElement) {
  struct Case {
    const char* file;
    const char* element;
  } cases[] = {
      {"olympic_nations.xml", "\"Nation\""},
      {"olympic_participants.xml", "\"Category\""},
  };
  for (const Case& c : cases) {
    boxes_.clear();
    EXPECT_EQ(Import(ImportFixture(c.file)), ImportOutcome::kRefused) << c.file;
    ASSERT_EQ(boxes_.size(), 1u) << c.file;
    // The box must quote the element, so a refusal for some other reason does not pass.
    EXPECT_NE(boxes_[0].find(c.element), std::string::npos) << boxes_[0];
    ExpectNothingWritten(c.file);
  }
}

TEST_F(RefusedDocuments, ATimeNoTimeFieldKeepsIsRefusedNamingItsElement) {
  // The first hour count exceeds even a 32-bit integer, while the second is merely one digit too
  // long. The nation ahead of the event is valid, so an empty nation table shows that the bad time
  // keeps out the whole file and not just its event.
  for (const char* time : {"99999999999:00:00", "100:00:00"}) {
    boxes_.clear();
    const std::string text = std::string(
                                 "<QEVSkorix><Nation_List><Nation NAT_QEV=\"CAN\"/></Nation_List>"
                                 "<Event EVT_NAME=\"Cup\"><TimeSchedule TIM_BEGTIM=\"") +
                             time + "\"/></Event></QEVSkorix>";
    EXPECT_EQ(ImportText(text), ImportOutcome::kRefused) << time;
    ASSERT_EQ(boxes_.size(), 1u) << time;
    EXPECT_NE(boxes_[0].find(std::string("TimeSchedule TIM_BEGTIM \"") + time), std::string::npos)
        << boxes_[0];
    ExpectNothingWritten(time);
  }
}

TEST_F(RefusedDocuments, AFileThatCannotBeOpenedIsNotRead) {
  // A missing file has an outcome of its own, apart from kRefused, and raises no box.
  EXPECT_EQ(Import(folder_.File("missing.xml")), ImportOutcome::kUnreadable);
  EXPECT_TRUE(boxes_.empty()) << (boxes_.empty() ? "" : boxes_[0]);
}

}  // namespace
}  // namespace skx::exchange
