/*
 * Exercises the writer from its lookup functions up to the paced sending of lines. Many tests
 * enter through WriteCisMessage, whose last argument picks distribution (2) or a preview for the
 * browser (1), and read the result back from the two folders, the recorded lines and the opened
 * paths. Others go lower and fill the global CisWriter state or call the document and line
 * functions themselves. The fixture resets that state after each of its tests, while a started
 * user interface stays for the rest of the process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "cis_fixture.h"
#include "platform/os/paths.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "olympic/cis_line_pacer.h"
#include "olympic/cis_messages.h"
#include "olympic/cis_writer.h"
#include "olympic/result_frame.h"
#include "platform/ui/app.h"
#include "platform/ui/timers.h"
#include "support/log_capture.h"

namespace skx::olympic {
namespace {

using CisWriterFiles = CisFileTest;

TEST(CisWriter, Lookups) {
  const struct {
    int seat;
    // Seats 15 and 19 share index 4, so a seat cannot be derived back from its index.
    int index;
  } seats[] = {{0, 5}, {13, 18}, {14, 19}, {15, 4}, {16, 1}, {17, 2}, {18, 3}, {19, 4}};
  for (const auto& s : seats) EXPECT_EQ(CisOfficialIndex(s.seat), s.index) << s.seat;

  const struct {
    const char* code;
    // The match is exact: case and length count, so "ss" and "SSX" both fall to XXX.
    const char* name;
  } components[] = {{"SS", "SKI"}, {"TR", "TRA"}, {"MO", "TRA"},  {"PE", "PER"}, {"PF", "PER"},
                    {"CH", "CHO"}, {"CC", "CHO"}, {"CO", "CHO"},  {"IN", "INT"}, {"IT", "INT"},
                    {"TI", "TIM"}, {"", "XXX"},   {"SSX", "XXX"}, {"ss", "XXX"}};
  for (const auto& c : components) EXPECT_STREQ(ComponentAttributeName(c.code), c.name) << c.code;

  const struct {
    char status;
    const char* code;
  } statuses[] = {{'D', "DSQ"}, {'N', "FNR"}, {'R', "WD"}, {'U', "DQB"}, {'A', "???"}, {0, "???"}};
  for (const auto& s : statuses) EXPECT_STREQ(CisStatusCode(s.status), s.code) << s.status;

  // Points are in hundredths; 5 needs a padded zero to become 0.05, and a negative value keeps its
  // sign in front.
  EXPECT_EQ(CisPoints(4512), "45.12");
  EXPECT_EQ(CisPoints(-100), "-1.00");
  EXPECT_EQ(CisPoints(5), "0.05");
  EXPECT_EQ(CisRank(3, true), "=3");
}

TEST_F(CisWriterFiles, TiesLookOnlyAtTheNeighboursInsideTheOrder) {
  block::SortItem order[block::MAX_ENTRIES];
  for (int i = 0; i < block::MAX_ENTRIES; ++i) {
    order[i].row = static_cast<int16_t>(i);
    block::Performances[i].PRF_PLACE = static_cast<int16_t>(i + 1);
  }
  EXPECT_FALSE(IsTiedPlace('S', order, 0));
  block::Performances[1].PRF_PLACE = 1;
  EXPECT_TRUE(IsTiedPlace('S', order, 0));
  // Both positions see the tie, one looking forward and the other back.
  EXPECT_TRUE(IsTiedPlace('S', order, 1));
  EXPECT_TRUE(IsTiedPlace('T', order, 0));  // no category places yet: all 0
  // 'T' compares PAR_TPLACE instead: 5 against the 0 of position 1.
  block::Entries[0].PAR_TPLACE = 5;
  EXPECT_FALSE(IsTiedPlace('T', order, 0));
  // Position 99 is the last, so there is no next neighbour to read; its place 100 is compared with
  // the 99 at position 98 alone.
  EXPECT_FALSE(IsTiedPlace('S', order, 99));
  block::Performances[98].PRF_PLACE = 100;
  EXPECT_TRUE(IsTiedPlace('S', order, 99));
}

TEST_F(CisWriterFiles, TiedPreviousPlaceCountsEmptySlots) {
  block::CurrentSegment->SCP_NWCAT = 2;
  for (int row = 0; row < 3; ++row)
    block::Entries[row].PAR_IPLACn[0] = static_cast<int16_t>(row + 1);
  EXPECT_FALSE(IsTiedPreviousPlace(block::Entries[0]));
  // The 97 empty slots all hold place 0.
  block::Entries[0].PAR_IPLACn[0] = 0;
  // Unlike the check on neighbours, this one looks through the entry table, so a place of 0 ties
  // with unused slots.
  EXPECT_TRUE(IsTiedPreviousPlace(block::Entries[0]));
}

TEST_F(CisWriterFiles, FileInBothFoldersAndItsListLine) {
  const std::string tree = Distributed("FSRES");
  EXPECT_EQ(tree.substr(0, tree.find('\n')), "FS_Unit ID=\"FSM010201\"");
  const std::string file = CisFile("FSRES");
  EXPECT_EQ(file.rfind("<FS_Unit ID=\"FSM010201\"><FS_Results>", 0), 0u) << file;
  EXPECT_EQ(file.find('\n'), std::string::npos);
  EXPECT_EQ(Read("cis-backup/FSM010201_FSRES.CIS"), file);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "3;FSM010201_FSRES.CIS;FSRES;FSM010201;CIS;1;0");
}

TEST_F(CisWriterFiles, CodesThatWriteNothing) {
  // Singles have no teams; an unknown code is ignored.
  for (const char* code : {"GBTEA", "FSTME", "XYZ", "gbuni", ""}) {
    // Codes are case-sensitive: "gbuni" is ignored although GBUNI is a message.
    WriteCisMessage(Row(code), 2);
    EXPECT_TRUE(lines_.empty()) << code;
  }
  EXPECT_FALSE(Exists("cis/FSM010201_GBTEA.CIS"));
  EXPECT_FALSE(Exists("cis/FSM010201_FSTME.CIS"));
}

TEST_F(CisWriterFiles, FolderRules) {
  support::LogCapture log;
  // A missing folder: the backup alone gets the file, the line still goes out.
  Settings("CISFilePath=" + folder_.File("missing") + "\nCISBackupFilePath=" + backup_ + "\n");
  WriteCisMessage(Row("FSOFC"), 2);
  EXPECT_NE(log.Text().find("Could not find CISFilePath: " + folder_.File("missing")),
            std::string::npos);
  EXPECT_TRUE(Exists("cis-backup/FSM010201_FSOFC.CIS"));
  EXPECT_FALSE(Exists("cis/FSM010201_FSOFC.CIS"));
  EXPECT_EQ(lines_.size(), 1u);
  // The preview looks only in the first folder.
  WriteCisMessage(Row("FSOFC"), 1);
  EXPECT_TRUE(opened_.empty());
  // Neither folder: no file, so no line.
  Settings("CISFilePath=" + folder_.File("missing") + "\n");
  WriteCisMessage(Row("FSDED"), 2);
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_NE(log.Text().find("CIS: FSM010201_FSDED.CIS was not written and is not announced"),
            std::string::npos);

  // An empty backup entry is not looked for and not reported.
  Settings("CISFilePath=" + cis_ + "\nCISBackupFilePath=\n");
  // Remembers the length of the log, because earlier steps already logged "Could not find" and the
  // search must start after them.
  const size_t logged = log.Text().size();
  WriteCisMessage(Row("FSDED"), 2);
  EXPECT_EQ(log.Text().find("Could not find", logged), std::string::npos);
  EXPECT_TRUE(Exists("cis/FSM010201_FSDED.CIS"));
  EXPECT_FALSE(Exists("cis-backup/FSM010201_FSDED.CIS"));

  // Without an entry the working folder is the CIS folder.
  Settings("");
  // WorkingFolder is global, so it is emptied again right after the call.
  CopyText(WorkingFolder, cis_.c_str());
  WriteCisMessage(Row("FSTEE"), 2);
  WorkingFolder[0] = '\0';
  EXPECT_TRUE(Exists("cis/FSM010201_FSTEE.CIS"));
}

TEST_F(CisWriterFiles, ShowFramesTheFileForTheBrowser) {
  folder_.Write("cis/test_header.txt", "<html><body>\n");
  folder_.Write("cis/test_footer.txt", "</body></html>\n");
  // Has the same name as the new preview, whose text must replace it and not follow it.
  folder_.Write("cis/FSM010201_FSDED_test.xml", "an older preview\n");
  WriteCisMessage(Row("FSDED"), 1);
  EXPECT_TRUE(lines_.empty());
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], cis_ + "/FSM010201_FSDED_test.xml");
  EXPECT_EQ(Read("cis/FSM010201_FSDED_test.xml"),
            "<html><body>\n" + CisFile("FSDED") + "</body></html>\n");
  // Without a header the preview starts with the message, not the older preview.
  ::unlink(os::NativePath(cis_ + "/test_header.txt").c_str());
  WriteCisMessage(Row("FSDED"), 1);
  EXPECT_EQ(Read("cis/FSM010201_FSDED_test.xml"), CisFile("FSDED") + "</body></html>\n");
}

TEST_F(CisWriterFiles, InlineTextTooLongForItsLineGoesToTheFile) {
  support::LogCapture log;
  // The document functions are called directly here, so folder and codes are filled in by hand.
  CisWriter.folder = cis_;
  CisWriter.folderFound = true;
  CisWriter.resultCode = "FSM010201";
  CisWriter.messageCode = "FSSDS_SP";
  xml::XmlNode* list = AddResultElement(BeginCisDocument(), "FS_Segment_Details");
  // Each element takes 109 characters, so 700 of them make 76,300, more than may travel inline.
  for (int i = 0; i < 700; ++i)
    SetResultAttribute(AddResultElement(list, "FS_Athlete"), "ID", std::string(90, 'x'));
  // The result is 1 although the text went to the file, the same as for a text that fits;
  // inlineText tells the two apart.
  ASSERT_EQ(FinishCisDocument('S'), 1);
  EXPECT_TRUE(CisWriter.inlineText.empty());
  EXPECT_GT(CisFile("FSSDS_SP").size(), CIS_INLINE_LIMIT);
  EXPECT_NE(log.Text().find("too long to be sent inline"), std::string::npos);
  CisWriter.listKind = '4';
  ReportCisMessage(2, false);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "4;FSM010201_FSSDS_SP.CIS;CIS;1;0;");

  // A short name with a separator keeps the file in its folder.
  CisWriter.messageCode = "FSSDS_S/P";
  // The slash becomes an underscore; otherwise the path would point into a folder named
  // FSM010201_FSSDS_S.
  EXPECT_EQ(CisFilePath("cis"), "cis/FSM010201_FSSDS_S_P.CIS");
  ReportCisMessage(2, false);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(lines_[1], "4;FSM010201_FSSDS_S_P.CIS;CIS;1;0;");

  // A text that fits travels inline and writes no file.
  CisWriter.messageCode = "FSSDS_FS";
  (void)AddResultElement(BeginCisDocument(), "FS_Segment_Details");
  ASSERT_EQ(FinishCisDocument('S'), 1);
  EXPECT_EQ(CisWriter.inlineText, "<FS_Unit ID=\"FSM010201\"><FS_Segment_Details/></FS_Unit>");
  EXPECT_FALSE(Exists("cis/FSM010201_FSSDS_FS.CIS"));
}

TEST_F(CisWriterFiles, SequenceLinesLeaveFromATimerInTheirOrder) {
  ui::StartUiDefault();
  ui::UseFakeClock(true);
  BeginCisLineSequence();
  // The flag closes a group: a and b leave together, then c alone, then d and e, with 100 ms
  // between the groups.
  SendCisLine("a", false);
  SendCisLine("b", true);
  SendCisLine("c", true);
  SendCisLine("d", false);
  SendCisLine("e", true);
  // Inside a sequence the lines are only collected; the first group leaves when the sequence ends.
  EXPECT_TRUE(lines_.empty());
  EndCisLineSequence();
  EXPECT_EQ(lines_, (std::vector<std::string>{"a", "b"}));
  // A line of another message waits behind the sequence.
  SendCisLine("f", false);
  ui::AdvanceFakeClock(99);
  EXPECT_EQ(lines_.size(), 2u);
  ui::AdvanceFakeClock(1);
  EXPECT_EQ(lines_, (std::vector<std::string>{"a", "b", "c"}));
  ui::AdvanceFakeClock(100);
  EXPECT_EQ(lines_, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // The line f is still waiting, as the pause after e has to pass first.
  EXPECT_TRUE(CisLinesPending());
  ui::AdvanceFakeClock(100);
  EXPECT_EQ(lines_.back(), "f");
  EXPECT_FALSE(CisLinesPending());
  // With nothing waiting a line leaves at once.
  SendCisLine("g", true);
  EXPECT_EQ(lines_.back(), "g");
  // The clock setting outlives the test, so real time is restored for those that follow.
  ui::UseFakeClock(false);
}

}  // namespace
}  // namespace skx::olympic
