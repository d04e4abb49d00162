/*
 * Tests the texts that the backup writer makes for a mirrored instance by comparing them with
 * stored XML files or short literals. A fixture loads one segment of a scenario, makes the second
 * starter current and gives the live record marks that differ from the performance record, so a
 * text shows which of the two it was built from. The tests then send an event letter, a button or
 * a score command and read the result with LastBackupText, which keeps the last text until another
 * replaces it. Some tests also pass the result to the reader and check what comes back.
 */
#include "run/mirror/backup_writer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "run/mirror/backup_elements.h"
#include "run/mirror/backup_message.h"
#include "run/mirror/backup_transport.h"
#include "run/window/live_copy.h"
#include "run/window/run_window.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/scenario_folder.h"
#include "support/build_folders.h"
#include "support/xml/xml_compare.h"

namespace skx::run {
namespace {

// The expected texts share one fixture folder, so a test case names just the file, such as
// ini.xml.
std::string Expected(const std::string& name) {
  return support::FixturePath("mirror_writer/" + name);
}

// The Command of a CalcBackup text, empty when it has none.
std::string CommandOf(const std::string& text) {
  xml::XmlDocument document;
  // Text that does not parse gives the same empty result as text without a CalcBackup root. A
  // caller that collects commands would therefore see an unreadable text as an extra, empty entry.
  if (document.LoadXml(text) != 0) return {};
  xml::XmlNode* root = document.SelectSingleNode("/CalcBackup");
  return root ? root->AttributeText("Command", 0) : "";
}

// A segment of a scenario loaded as the run window has it, the second
// starter current, with marks in the live record that its performance
// record does not hold yet (the run window copies them on its next tick).
class WriterTest : public testing::ScenarioTest {
 protected:
  // The numbers are kept for SetUp, because the segment is loaded there, after the base class has
  // set up the scenario.
  WriterTest(std::string scenario, int32_t category, int32_t segment)
      : ScenarioTest(std::move(scenario)), category_(category), segment_(segment) {}

  void SetUp() override {
    ScenarioTest::SetUp();
    // The mode lives outside the fixture and nothing is built while it is on, so it is put back
    // here in case an earlier test left it set.
    SetBackupClientMode(false);
    // A failed ASSERT leaves SetUp at once and the test body is then not run, so the writes below
    // are not reached without a loaded segment.
    ASSERT_GT(scoring::LoadElementList(), 0);
    ASSERT_EQ(scoring::LoadSegment(1, category_, segment_), 0);
    // The start number comes first, then the update that follows it. CurrentPerformance is written
    // further down and has to belong to starter 2 by then.
    block::Live->CurrentStartNumber = 2;
    UpdateCurrentCompetitor();
    block::LiveScoreRecord& live = *block::Live;
    // Cleared before the marks are set, so that the scores the live record brings into a text are
    // the ones written below.
    ClearLiveScores(live);

    block::LoadedCategory->CAT_STAT = 'C';
    block::CurrentSegment->SCP_STAT = 'D';
    block::CurrentTimeRow->TIM_STATUS = 0;
    block::CurrentPerformance->PRF_STAT = 0;

    CopyText(live.ExecutedElements[0], "3A");
    CopyText(live.EnteredElements[0], "3A");
    live.ElementConfirmations[0] = 'X';
    CopyText(live.ElementTimes[0], "0.25");
    // Entered as the judges' system sent it, executed with the program's
    // verification mark.
    CopyText(live.EnteredElements[1], "4T+3T");
    // Element 1 has two different names, so a text that mixed them up would show it: 4T+3T is
    // expected as the entered name and 4T+3T* as the executed one.
    CopyText(live.ExecutedElements[1], "4T+3T*");
    CopyText(live.ElementInfos[1], "<");
    CopyText(live.ExecutedElements[2], "CCoSp4");
    live.ElementHalves[2] = 1;
    live.PanelLocked = 1;
    live.Deductions[0] = -100;
    live.Deductions[16] = -50;
    // Marks sit at the first and the last judge, index 0 and 14, so a loop that stops one short or
    // shifts by one changes the text.
    live.GoeMarks[0][0] = 13;
    live.GoeMarks[1][14] = 11;
    live.ComponentMarks[0][0] = 875;
    live.ComponentMarks[4][14] = 900;
    live.ComponentMarks[5][0] = 1000;  // only the JDA text carries a sixth component
    live.JudgeDeductions[0][3] = -100;
    live.JudgeElementCounts[0] = 3;
    // A negative count tests the sign: the reader must get -1 back from the text, not 255.
    live.JudgeElementCounts[1] = char(-1);
    live.JudgeComponentCounts[0] = 5;
    live.JudgeStates[0].Confirmed = 1;
    live.ElementDeductions[0][0] = -50;
    live.ElementDeductions[0][10] = -100;
    // The last cell of a table of 20 elements by 12 columns. The reader test finds it as the last
    // of 240 values, which shows that the table was written to its end.
    live.ElementDeductions[19][11] = -150;

    // What the record still holds of the current performance.
    store::PrfRecord& stale = *block::CurrentPerformance;
    // These values differ from the live ones: element 0 is 2A here and 3A in the live record, and
    // its first mark is 1 here and 13 there. The reader test expects 13, so a text of the current
    // competitor built from this record would fail it.
    CopyText(stale.PRF_XNAEnn[0], "2A");
    stale.PRF_EnnJnn[0][0] = 1;
    stale.PRF_DEDnn[0] = -200;
  }

  int32_t category_, segment_;
};

class SmallEventWriter : public WriterTest {
 protected:
  SmallEventWriter() : WriterTest("small-event", 1, 2) {}  // Senior Men, Short Program
};

// In this scenario the live ElementDeductions set by SetUp are expected in the texts.
class SynchroWriter : public WriterTest {
 protected:
  SynchroWriter() : WriterTest("synchro-event", 1, 1) {}  // Senior Synchronized, Short Program
};

class TeamEventWriter : public WriterTest {
 protected:
  TeamEventWriter() : WriterTest("team-event", 1, 1) {}  // Men of the team competition
};

// One prepared state serves the seven letters, so building a text must not alter the block for the
// letters after it.
TEST_F(SmallEventWriter, EachEventTextAsItsTableSays) {
  struct Case {
    char letter;
    int value;
    const char* file;
  };
  const Case cases[] = {
      {'I', 0, "ini.xml"}, {'U', 0, "sta.xml"}, {'_', 0, "cst.xml"}, {'E', 0, "elm.xml"},
      {'f', 0, "ded.xml"}, {'g', 0, "ejg.xml"}, {'7', 0, "rrk.xml"},
  };
  // These statuses have to be set before the loop, because a text is built from the block when its
  // event is sent and does not follow later changes.
  block::Entries[3].PAR_STAT = 'W';
  block::Performances[3].PRF_STAT = 'I';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SendBackupEvent(c.letter, c.value);
    EXPECT_TRUE(support::XmlTextMatchesFile(Expected(c.file), LastBackupText()));
  }
}

TEST_F(SmallEventWriter, JdaCarriesOneJudgesMarksFromThePerformanceRecord) {
  // The marks go into column 3 of the performance record, the same number the event passes as its
  // value. The confirmation is set in the live record instead, so the text needs both sources.
  store::PrfRecord& performance = *block::CurrentPerformance;
  performance.PRF_EnnJnn[0][3] = 13;
  performance.PRF_EnnJnn[19][3] = 11;
  performance.PRF_CnnJnn[0][3] = 750;
  performance.PRF_CnnJnn[9][3] = 1000;
  performance.PRF_DnnJnn[2][3] = -100;
  block::Live->JudgeStates[3].Confirmed = 1;
  SendBackupEvent('#', 3);
  EXPECT_TRUE(support::XmlTextMatchesFile(Expected("jda.xml"), LastBackupText()));
}

// The judges' line holds a less-than sign, an ampersand and a quotation mark, which must be
// written as entities to stay inside the attribute.
TEST_F(SmallEventWriter, TextsWithoutCompetitionData) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*send)();
    const char* expected;
  };
  // The event texts carry LoadData, the button and score command texts do not. A time correction
  // of 0 still writes its Code, so a cancelled correction reaches the other side as a message of
  // its own.
  const Case cases[] = {
      {"next", [] { SendBackupEvent('N'); }, R"(<CalcBackup Command="NXT" LoadData="0"/>)"},
      {"previous", [] { SendBackupEvent('Z'); }, R"(<CalcBackup Command="PRV" LoadData="0"/>)"},
      {"time correction", [] { SendBackupEvent(';', -5); },
       R"(<CalcBackup Command="TCR" LoadData="0"><TimeCorrection Code="-5"/></CalcBackup>)"},
      {"cancelled correction", [] { SendBackupEvent(';', 0); },
       R"(<CalcBackup Command="TCR" LoadData="0"><TimeCorrection Code="0"/></CalcBackup>)"},
      {"first score", [] { SendBackupButton(2001); },
       R"(<CalcBackup Command="BTN"><Button Code="2001"/></CalcBackup>)"},
      {"end", [] { SendBackupButton(2); },
       R"(<CalcBackup Command="BTN"><Button Code="2"/></CalcBackup>)"},
      {"judges' line", [] { SendBackupScoreCommand("G0103<&\"x"); },
       R"(<CalcBackup Command="SCR"><ScoreCommands>)"
       R"(<ScoreCommand Code="G0103&lt;&amp;&quot;x"/></ScoreCommands></CalcBackup>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    EXPECT_TRUE(support::SameXmlText(c.expected, LastBackupText()));
  }
}

TEST_F(SmallEventWriter, MessageFormIsOneLineOfThe8BitCodePage) {
  // The escape ends before the letter l, which is no hexadecimal digit, so the name holds the
  // single byte C4. In UTF-8 the letter would take two bytes and the search for the name below
  // would fail.
  CopyText(block::LoadedCategory->CAT_NAME, "Herren \xC4lter");  // Windows-1252 A umlaut
  SendBackupEvent('U');
  const std::string text = LastBackupText();
  // With position 0, rfind can match only at the start of the text.
  EXPECT_EQ(text.rfind("<CalcBackup ", 0), 0u) << text;  // no declaration
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_NE(text.find("Name=\"Herren \xC4lter\""), std::string::npos) << text;
  // Status bytes of 0 are empty values.
  EXPECT_NE(text.find("TimStatus=\"\""), std::string::npos) << text;
}

TEST_F(SmallEventWriter, OnlyTheElevenLettersMakeTextsAndNoneIsEndOrTeams) {
  std::set<std::string> commands;
  for (int c = 0; c < 256; ++c) {
    // A letter that builds nothing leaves this button text in place, so BTN after the event means
    // that no text was made.
    SendBackupButton(1);  // a known text before each letter
    SendBackupEvent(char(c), 0);
    const std::string text = LastBackupText();
    EXPECT_EQ(text.find("<Teams"), std::string::npos) << c;
    if (CommandOf(text) != "BTN") commands.insert(CommandOf(text));
  }
  // The whole sets are compared, so an extra command fails the test as well as a missing one. A
  // text that cannot be read would add an empty command and fail it too.
  EXPECT_EQ(commands, (std::set<std::string>{"CST", "DED", "EJG", "ELM", "INI", "JDA", "NXT", "PRV",
                                             "RRK", "STA", "TCR"}));
}

TEST_F(SmallEventWriter, NothingIsBuiltOnAReceiveOnlyInstance) {
  SendBackupButton(1110);
  const std::string before = LastBackupText();
  SetBackupClientMode(true);
  // The text kept from before is the witness: had a letter, the button or the score command built
  // anything, LastBackupText would no longer equal it.
  for (int c = 0; c < 256; ++c) SendBackupEvent(char(c), 1);
  SendBackupButton(2001);
  SendBackupScoreCommand("G0101");
  SetBackupClientMode(false);
  EXPECT_EQ(LastBackupText(), before);
}

TEST_F(SmallEventWriter, OtherCompetitorsComeFromTheirPerformanceRecords) {
  store::PrfRecord& first = block::Performances[0];  // start number 1, not skating
  // The entry must not be the current starter, number 2, or its values would come from the live
  // record and the ones written below would not appear.
  ASSERT_EQ(first.PRF_STNUM, 1);
  CopyText(first.PRF_XNAEnn[0], "3Lz+3T");
  CopyText(first.PRF_XNAEnn[1], "3Lo*");
  CopyText(first.PRF_INAEnn[1], "3Lo");
  first.PRF_XCFEnn[1] = 'X';
  first.PRF_LOCK = 1;
  CopyText(first.PRF_XTCEnn[0], "0.31");
  CopyText(first.PRF_EnnINF[0], "e");
  first.PRF_EnnHLF[19] = 1;
  first.PRF_DEDnn[1] = -100;
  first.PRF_EnnJnn[0][0] = 3;
  first.PRF_CnnJnn[4][14] = 825;
  first.PRF_DnnJnn[2][0] = -200;
  // The listed parts are switched on together, so one expected file covers them in a single
  // competitor.
  BackupCompetitorParts all{true, true, true, true, true, true, true, true, true, true, true};
  xml::XmlDocument document;
  xml::XmlNode* root = document.CreateElement("CalcBackup");
  AddBackupCompetitor(document, root, block::Entries[0], first, all);
  document.AppendChild(root);
  EXPECT_TRUE(support::XmlTextMatchesFile(Expected("other-competitor.xml"), document.XmlText()));
}

// Once the run window closed (start number 0) the live record still holds
// the last skater's marks: an entry without a start number takes nothing of
// them.
TEST_F(SmallEventWriter, AfterTheCloseAnEntryWithoutStartNumberComesFromItsRecord) {
  store::PrfRecord& unnumbered = block::Performances[0];
  unnumbered.PRF_STNUM = 0;
  CopyText(unnumbered.PRF_XNAEnn[0], "2A");
  // Both start numbers are now 0, so comparing them alone would take this entry for the current
  // one. It would then get the live values: 3A instead of 2A and a panel lock of 1 instead of 0.
  block::Live->CurrentStartNumber = 0;
  BackupCompetitorParts all{true, true, true, true, true, true, true, true, true, true, true};
  xml::XmlDocument document;
  xml::XmlNode* root = document.CreateElement("CalcBackup");
  AddBackupCompetitorRange(document, root, 0, 1, all);
  document.AppendChild(root);
  const BackupMessage message = ReadBackupMessage(document.FirstChild());
  ASSERT_EQ(message.competitors.size(), 1u);
  const BackupCompetitorItem& c = message.competitors[0];
  EXPECT_EQ(c.elements[0].name, "2A");
  EXPECT_EQ(c.panelLock, 0);
  EXPECT_EQ(c.judges[0].goe[0].value, unnumbered.PRF_EnnJnn[0][0]);
  // The live record has judge 0 confirmed. For an entry built from its record the value must be
  // absent, which the reader keeps apart from a value of 0.
  EXPECT_FALSE(c.judges[0].enter.has_value());
}

TEST_F(SmallEventWriter, StatusesOfEveryEntryButNoMoreThanTheBlockHolds) {
  // The count claimed here must lie above MAX_ENTRIES, or the test would not show that the writer
  // stops at the size of the block.
  block::LoadedCategory->CAT_NPAR = 500;
  SendBackupEvent('_');
  const std::string text = LastBackupText();
  size_t count = 0;
  // The space after the name keeps elements with a longer name, such as one starting with
  // Competitors, out of the count.
  for (size_t at = text.find("<Competitor "); at != std::string::npos;
       at = text.find("<Competitor ", at + 1))
    ++count;
  EXPECT_EQ(count, size_t(block::MAX_ENTRIES));
}

TEST_F(SynchroWriter, ElementDeductionsOfSynchronizedSkating) {
  // The first element spells out std::pair and so fixes the type of the list; the second is
  // converted to it.
  for (const auto& [letter, file] : {std::pair{'f', "ded-synchro.xml"}, {'7', "rrk-synchro.xml"}}) {
    SCOPED_TRACE(file);
    SendBackupEvent(letter);
    EXPECT_TRUE(support::XmlTextMatchesFile(Expected(file), LastBackupText()));
  }
}

// What the backup instance reads of the texts: each passes its checks whole.
TEST_F(SynchroWriter, TheReaderTakesEveryTextWhole) {
  struct Case {
    char letter;
    int value;
    const char* command;
  };
  // RRK has to stay last, because the code after the loop reads LastBackupText once more and
  // expects that text. JDA is asked for index 14, the last judge.
  const Case cases[] = {{'I', 0, "INI"}, {'U', 0, "STA"},  {'_', 0, "CST"},  {'E', 0, "ELM"},
                        {'f', 0, "DED"}, {'g', 0, "EJG"},  {'#', 14, "JDA"}, {'N', 0, "NXT"},
                        {'Z', 0, "PRV"}, {';', -5, "TCR"}, {'7', 0, "RRK"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    SendBackupEvent(c.letter, c.value);
    xml::XmlDocument document;
    ASSERT_EQ(document.LoadXml(LastBackupText()), 0);
    const BackupMessage message = ReadBackupMessage(document.FirstChild());
    EXPECT_EQ(message.command, c.command);
    EXPECT_EQ(CheckBackupMessage(message, block::Live->EntryCount), "");
  }
  // The last, RRK, with the live values of the competitor being skated.
  xml::XmlDocument document;
  ASSERT_EQ(document.LoadXml(LastBackupText()), 0);
  const BackupMessage rerank = ReadBackupMessage(document.FirstChild());
  ASSERT_EQ(rerank.competitors.size(), 1u);
  const BackupCompetitorItem& skating = rerank.competitors[0];
  EXPECT_EQ(skating.startNumber, 2);
  // Sizes are asserted and not just expected, since indexing a shorter list below would read past
  // its end.
  ASSERT_EQ(skating.elements.size(), size_t(PROGRAM_ELEMENTS));
  EXPECT_EQ(skating.elements[1].name, "4T+3T*");
  EXPECT_EQ(skating.elements[1].entered, "4T+3T");
  EXPECT_EQ(skating.elements[0].confirmed, 'X');
  EXPECT_EQ(skating.elements[1].info, "<");
  ASSERT_EQ(skating.elementDeductions.size(), 240u);
  EXPECT_EQ(skating.elementDeductions.back().value, -150);
  ASSERT_EQ(skating.judges.size(), size_t(JUDGE_SLOTS));
  EXPECT_EQ(skating.judges[0].enter, 1);
  EXPECT_EQ(skating.judges[1].elementCount, -1);
  EXPECT_EQ(skating.judges[0].goe[0].value, 13);
}

TEST_F(TeamEventWriter, StatusesIncludeTheTeamCompetition) {
  // The write below needs a team competition that was loaded along with the segment, so the test
  // stops here if there is none.
  ASSERT_GT(block::Live->LoadedTeamCompetitionId, 0);
  block::LoadedTeamCompetition->TEC_STAT = 'C';
  SendBackupEvent('U');
  EXPECT_TRUE(support::XmlTextMatchesFile(Expected("sta-team.xml"), LastBackupText()));
}

}  // namespace
}  // namespace skx::run
