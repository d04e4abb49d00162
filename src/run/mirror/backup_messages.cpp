/*
 * Builds each outgoing CalcBackup text from the loaded records and passes it to the transport.
 * Every builder follows the same path: take the emptied backup document, create a root with the
 * command and the load flag, add the sections, send. The document is shared, so one text has to be
 * sent before the next is begun. Apart from SendBackupSegmentState, the builders that read the
 * live or current records do not test them for null, so a segment has to be loaded before they are
 * called.
 */
#include "run/mirror/backup_messages.h"

#include <cstdint>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/util/competition_counts.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "run/mirror/backup_document.h"
#include "run/mirror/backup_elements.h"
#include "run/window/run_window.h"

namespace skx::run {

namespace {

constexpr int kLoad = 1;
constexpr int kNoLoad = 0;

// What each kind writes of the competitors.
constexpr BackupCompetitorParts kIniParts{true, true, true, true, true, true,
                                          true, true, true, true, true};
constexpr BackupCompetitorParts kCstParts{.entryStatus = true, .performanceStatus = true};
constexpr BackupCompetitorParts kElmParts{.elements = true};
constexpr BackupCompetitorParts kDedParts{
    .deductions = true, .deductionList = true, .elementDeductions = true};
constexpr BackupCompetitorParts kEjgParts{
    .judgeData = true, .judgesGoe = true, .judgesComponents = true, .judgesDeductions = true};
// The union of kElmParts, kDedParts and kEjgParts (1 + 3 + 4 flags); a part added to one of those
// belongs here too.
constexpr BackupCompetitorParts kRrkParts{.elements = true,
                                          .deductions = true,
                                          .judgeData = true,
                                          .deductionList = true,
                                          .elementDeductions = true,
                                          .judgesGoe = true,
                                          .judgesComponents = true,
                                          .judgesDeductions = true};

// Entries per text of a segment's state: with every part, a synchronized
// skating entry takes under 30 KB, so a text stays far below the frame limit.
constexpr int kStateEntriesPerText = 16;

// Texts of the current competitor alone.
void SendCompetitorText(const char* command, const BackupCompetitorParts& parts) {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, command, kNoLoad);
  AddBackupCompetitors(document, root, true, parts);
  SendBackupDocument(document, root);
}

void SendRootOnly(const char* command) {
  xml::XmlDocument& document = NewBackupDocument();
  SendBackupDocument(document, NewBackupRoot(document, command, kNoLoad));
}

// One group of a JDA text: the judge's number and one child per value.
template <typename ValueOf>
void AddJudgeGroup(xml::XmlDocument& document, xml::XmlNode* root, const char* group,
                   const char* item, int judge, int count, ValueOf valueOf) {
  // ReadBackupMessage takes these values by position, so one child is written for every n from 0
  // and none may be left out, not even for an empty mark.
  xml::XmlNode* node = AddBackupChild(document, root, group);
  xml::SetXmlAttribute(node, "JudgeNum", judge);
  for (int n = 0; n < count; ++n)
    xml::SetXmlAttribute(AddBackupChild(document, node, item), "Value", int32_t(valueOf(n)));
}

}  // namespace

// Combines the load flag with the current competitor alone; the other entries are not in this
// text. SendBackupSegmentState is the builder that carries them all.
void SendBackupIni() {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "INI", kLoad);
  AddBackupEvent(document, root);
  AddBackupCategory(document, root, true, true);
  AddBackupSegment(document, root, true, true, true, true);
  AddBackupCompetitors(document, root, true, kIniParts);
  SendBackupDocument(document, root);
}

void SendBackupSta() {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "STA", kNoLoad);
  AddBackupEvent(document, root);
  AddBackupCategory(document, root, true, true);
  AddBackupSegment(document, root, true, true, true, true);
  // An id of 0 or below means no team competition is loaded, and the text then goes without the
  // TeamEvent element.
  if (block::Live->LoadedTeamCompetitionId > 0) AddBackupTeamEvent(document, root, true);
  SendBackupDocument(document, root);
}

void SendBackupCst(bool allEntries) {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "CST", kNoLoad);
  // The third argument asks for the current competitor alone, hence the negation.
  AddBackupCompetitors(document, root, !allEntries, kCstParts);
  SendBackupDocument(document, root);
}

bool SendBackupSegmentState() {
  const block::LiveScoreRecord* live = block::Live;
  // Everything is tested before the first text goes out, so false means that nothing was sent. The
  // ids must agree because the texts combine the live record with the current segment's record,
  // and a mismatch would mix two segments.
  if (live == nullptr || live->LoadedSegmentId <= 0 || block::CurrentSegment == nullptr ||
      block::CurrentSegment->SCP_ID != live->LoadedSegmentId)
    return false;
  const int entries = BackupEntryCount();
  // The test for first == 0 lets a segment without entries still send one text with its header
  // sections. With 40 entries the texts start at 0, 16 and 32; the last range ends at 48 and is
  // not clipped here. With 32 entries there are two texts.
  for (int first = 0; first == 0 || first < entries; first += kStateEntriesPerText) {
    xml::XmlDocument& document = NewBackupDocument();
    xml::XmlNode* root = NewBackupRoot(document, "CST", kLoad);
    // Repeated in every text, so that each group of entries names the event, category and segment
    // it belongs to.
    AddBackupEvent(document, root);
    AddBackupCategory(document, root, true, true);
    AddBackupSegmentStart(AddBackupSegment(document, root, true, true, true, true));
    if (live->LoadedTeamCompetitionId > 0) AddBackupTeamEvent(document, root, true);
    AddBackupCompetitorRange(document, root, first, first + kStateEntriesPerText, kIniParts);
    SendBackupDocument(document, root);
  }
  if (RunWindowOpen != 0) SendBackupIni();
  // Tells that a segment was loaded and its texts were handed over, not that they arrived.
  return true;
}

void SendBackupElm() { SendCompetitorText("ELM", kElmParts); }
void SendBackupDed() { SendCompetitorText("DED", kDedParts); }
void SendBackupEjg() { SendCompetitorText("EJG", kEjgParts); }
void SendBackupRrk() { SendCompetitorText("RRK", kRrkParts); }

void SendBackupJda(int judge) {
  // The position indexes three mark arrays and JudgeStates below, so it is tested before any of
  // them is read.
  if (judge < 0 || judge >= JUDGE_SLOTS) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Backup: no judge position %d for JDA", judge);
    return;
  }
  // The marks as the current performance record holds them (the run window
  // and the marks dialogs keep it equal to the live record), the Enter flag
  // from the live record.
  const store::PrfRecord& performance = *block::CurrentPerformance;
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "JDA", kNoLoad);
  // The first index runs over the slots while the judge stays fixed: judge 3 gives [0][3], [1][3]
  // and so on. The three counts are the constants CheckBackupMessage uses as limits for these
  // groups, so both sides have to change together.
  AddJudgeGroup(document, root, "GOEElements", "GOEElement", judge, PROGRAM_ELEMENTS,
                [&](int e) { return performance.PRF_EnnJnn[e][judge]; });
  AddJudgeGroup(document, root, "GOECriterias", "GOECriteria", judge, PROGRAM_COMPONENTS,
                [&](int c) { return performance.PRF_CnnJnn[c][judge]; });
  AddJudgeGroup(document, root, "JudgeDeductions", "JudgeDeduction", judge, BACKUP_JUDGE_DEDUCTIONS,
                [&](int d) { return performance.PRF_DnnJnn[d][judge]; });
  xml::XmlNode* enter = AddBackupChild(document, root, "Enter");
  xml::SetXmlAttribute(enter, "JudgeNum", judge);
  // Going through int8_t keeps the sign of the stored byte: 0xFF is written as -1, not 255.
  xml::SetXmlAttribute(enter, "Value",
                       int32_t(static_cast<int8_t>(block::Live->JudgeStates[judge].Confirmed)));
  SendBackupDocument(document, root);
}

// The command in the root is the whole message for these two.
void SendBackupNxt() { SendRootOnly("NXT"); }
void SendBackupPrv() { SendRootOnly("PRV"); }

void SendBackupTcr(int seconds) {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "TCR", kNoLoad);
  // The sign is kept. Values beyond 5999 seconds either way make CheckBackupMessage refuse the
  // text.
  xml::SetXmlAttribute(AddBackupChild(document, root, "TimeCorrection"), "Code", int32_t(seconds));
  SendBackupDocument(document, root);
}

void SendBackupBtn(int command) {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "BTN", NO_LOAD_DATA);
  xml::SetXmlAttribute(AddBackupChild(document, root, "Button"), "Code", int32_t(command));
  SendBackupDocument(document, root);
}

void SendBackupScr(std::string_view line) {
  xml::XmlDocument& document = NewBackupDocument();
  xml::XmlNode* root = NewBackupRoot(document, "SCR", NO_LOAD_DATA);
  // The reader looks for ScoreCommand below ScoreCommands, so even a single line needs the
  // enclosing element.
  xml::XmlNode* commands = AddBackupChild(document, root, "ScoreCommands");
  xml::SetXmlAttribute(AddBackupChild(document, commands, "ScoreCommand"), "Code", line);
  SendBackupDocument(document, root);
}

}  // namespace skx::run
