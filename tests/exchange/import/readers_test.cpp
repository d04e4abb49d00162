// The sort-order reader, the planned elements of one program and the check
// of an element's values.
#include <gtest/gtest.h>

#include <string>

#include "core/xml/xml_document.h"
#include "exchange/import/element_value_warning.h"
#include "exchange/import/planned_elements_import.h"
#include "import_test_folder.h"

namespace skx::exchange {
namespace {

// Each import runs on the small-event folder, and the result is judged by PAR_ENTNUM alone, read
// back from the entry table by entry id.
class SortEntries : public ImportFolderTest {
 protected:
  SortEntries() : ImportFolderTest("small-event") {}
  // A failed read is recorded and the test goes on, because gtest's ASSERT macros cannot be used
  // in a function that returns a value.
  static int16_t EntryNumber(int32_t entryId) {
    store::ParRecord entry{};
    EXPECT_EQ(store::ParAccess(entryId, store::ACCESS_READ, &entry), 0);
    return entry.PAR_ENTNUM;
  }
};

TEST_F(SortEntries, RanksOfTheNamedSegmentNumberTheChosenSegmentsEntries) {
  ASSERT_EQ(Import(ImportFixture("sort_entries.xml"), FixedImportChoices(1, 1, 3)),
            ImportOutcome::kImported);
  EXPECT_EQ(block::Live->LoadedSegmentId, 3);
  EXPECT_EQ(EntryNumber(3), 11);  // person 11, rank 1: shift 10 + 2 x 1 - 1
  // By the same arithmetic 13 answers to rank 2 (10 + 4 - 1) and 15 to rank 3 (10 + 6 - 1).
  EXPECT_EQ(EntryNumber(1), 13);
  EXPECT_EQ(EntryNumber(4), 15);
  EXPECT_EQ(EntryNumber(2), 2);  // rank 0 changes nothing
  EXPECT_EQ(EntryNumber(5), 1);  // an entry of the other category
}

TEST_F(SortEntries, ACancelledSegmentChoiceChangesNothing) {
  ASSERT_EQ(Import(ImportFixture("sort_entries.xml"), FixedImportChoices(0, 0, 0)),
            ImportOutcome::kImported);
  // Entry 3, numbered 11 when a segment is chosen, keeps 3 here, although the import still reports
  // kImported. Entry 5 stays out of the loop, as its number is 1 and not its id.
  for (int32_t entry = 1; entry <= 4; ++entry) EXPECT_EQ(EntryNumber(entry), entry);
}

TEST(PlannedElements, IndexesOneToTwentyFillTheChosenHalf) {
  xml::XmlDocument document;
  store::PelRecord record{};
  // The record is filled beforehand in both halves, to show that the import neither clears the
  // chosen half first nor touches the other one. Index n goes to column n - 1, so Index 20 lands
  // in column 19.
  CopyText(record.PEL_nNAEnn[1][2], "kept");
  CopyText(record.PEL_nNAEnn[0][0], "other half");
  ASSERT_EQ(ImportPlannedElementsFile(document, ImportFixture("planned_elements.xml").c_str(),
                                      &record, 1),
            0);
  EXPECT_STREQ(record.PEL_nNAEnn[1][0], "3A");
  EXPECT_STREQ(record.PEL_nNAEnn[1][1], "4S+3T");  // the later Index 2 wins
  EXPECT_STREQ(record.PEL_nNAEnn[1][2], "kept");
  EXPECT_STREQ(record.PEL_nNAEnn[1][19], "ChSq1");
  EXPECT_STREQ(record.PEL_nNAEnn[0][0], "other half");
  for (int i = 3; i < 19; ++i) EXPECT_STREQ(record.PEL_nNAEnn[1][i], "") << i;
  EXPECT_EQ(ImportPlannedElementsFile(document, "/no/such/file.xml", &record, 1), -1);
}

// Columns 0 to 4 hold grades -5 to -1, column 5 the base value and columns 6 to 10 grades +1 to
// +5. Values not given stay 0.
store::ElmRecord Element(char group, std::initializer_list<int16_t> values) {
  store::ElmRecord element{};
  element.ELM_GROUP = group;
  CopyText(element.ELM_NAME, "Triple Twist Lift");
  CopyText(element.ELM_SNAME, "3Tw4");
  int column = 0;
  for (int16_t value : values) element.ELM_VAL[column++] = value;
  return element;
}

// Zeros at both outer ends pass as an element of seven grades, but a 0 in column 4, next to the
// base value, does not. A base value of 0 passes while no grade above it is positive, and fails
// once they are.
TEST(ElementValues, SignsMustRunNegativeBelowAndPositiveFromTheBaseValue) {
  struct Case {
    const char* what;
    store::ElmRecord element;
    bool plausible;
  } cases[] = {
      {"eleven grades", Element('S', {-150, -120, -90, -60, -30, 300, 30, 60, 90, 120, 150}), true},
      {"grade -1 at zero", Element('S', {-150, -120, -90, -60, 0, 300, 30, 60, 90, 120, 150}),
       false},
      {"seven grades", Element('S', {0, 0, -90, -60, -30, 300, 30, 60, 90, 0, 0}), true},
      {"seven grades, +3 negative", Element('S', {0, 0, -90, -60, -30, 300, 30, 60, -90, 0, 0}),
       false},
      {"no value above 0", Element('S', {-5, -4, -3, -2, -1, 0, 0, 0, 0, 0, 0}), true},
      {"base value 0", Element('S', {-150, -120, -90, -60, -30, 0, 30, 60, 90, 120, 150}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ElementValuesPlausible(c.element), c.plausible) << c.what;
}

TEST(ElementValues, TheWarningNamesElementGroupAndTheElevenValues) {
  std::vector<std::string> boxes;
  MessageBoxHook old = SetMessageBoxHook([&](const char* text, const char* caption, BoxIcon icon) {
    boxes.push_back(std::string(caption) + "|" + text);
    EXPECT_EQ(icon, BoxIcon::Warning);
  });
  // Only the first element is implausible: its grade -1 is 30 instead of -30. The second must add
  // no box, hence the single one expected below.
  WarnElementValues(Element('P', {-150, -120, -90, -60, 30, 550, 30, 60, 90, 120, 150}));
  WarnElementValues(Element('P', {-150, -120, -90, -60, -30, 550, 30, 60, 90, 120, 150}));
  // The hook refers to the local boxes, so it is put back before ASSERT_EQ, which leaves the test
  // at once on failure.
  SetMessageBoxHook(old);
  ASSERT_EQ(boxes.size(), 1u);
  // Values are stored in hundredths, so 550 reads 5.50, and group 'P' is written out as Pairs.
  EXPECT_EQ(boxes[0],
            "Element Validation Warning|Element: Triple Twist Lift (3Tw4)\nGroup: Pairs\n"
            "Values: -1.50  -1.20  -0.90  -0.60   0.30   5.50   0.30   0.60   0.90   1.20   1.50"
            "\n\nPlease check the element values.");
}

}  // namespace
}  // namespace skx::exchange
