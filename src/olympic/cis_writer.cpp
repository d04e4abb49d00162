/*
 * Turns one output definition into a commentator message. WriteCisMessage fills the shared
 * CisWriter state, maps the definition's code to a builder and, when that builder returns 1, calls
 * ReportCisMessage, which shows a preview or sends a list line. A document is framed by
 * BeginCisDocument and closed by FinishCisDocument, which notes in CisWriter whether a file was
 * saved or the text travels inline; the report relies on those notes. Result code and message code
 * therefore have to be set before a document is begun and stay unchanged until its report is done.
 */
#include "olympic/cis_writer.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/block/loaded_lookups.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/settings/working_folder.h"
#include "core/util/file_search.h"
#include "core/util/text_files.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_error.h"
#include "core/xml/xml_global_docs.h"
#include "core/xml/xml_tree_ops.h"
#include "olympic/cis_line_pacer.h"
#include "olympic/cis_messages.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "platform/os/cp1252.h"
#include "platform/os/file_io.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "scoring/elements/element_names.h"
#include "shared/codes/crs_codes.h"

namespace skx::olympic {

CisWriterState CisWriter;

const char* const CisMessageCodes[CIS_MESSAGE_CODES] = {
    "GBUNI", "GBSCH", "GBATH", "GBTEA", "FSTME",  "FSOFC", "FSTEP", "FSTEE",
    "FSTEL", "FSDED", "FSSDS", "FSRES", "FINISH", "FSPRV", "FSSOD"};

namespace {

// "RESULT_MESSAGE" of the current message, which stays inside its folder
// whatever a segment's short name holds.
std::string CisFileStem() {
  std::string name = CisWriter.resultCode + "_" + CisWriter.messageCode;
  // A result code A/B with the message FSRES gives A_B_FSRES. The cast matters where char is
  // signed: letters above 127 would otherwise compare as negative and be replaced like control
  // characters.
  for (char& c : name) {
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
  }
  return name;
}

// Each folder is looked up until it has been found once; after that its path is kept and the
// settings are not read for it again. A folder that is absent is tried and logged again at the
// next message, so it can still be created while the program runs.
void FindCisFolders() {
  if (!CisWriter.folderFound) {
    // The working folder, where the program runs.
    std::string current = WorkingFolder;
    if (current.empty()) current = os::CurrentFolder();
    CisWriter.folder =
        InWorkingFolder(os::IniReadPath(IniFilePath, "Messages", "CISFilePath", current));
    if (FileExists(CisWriter.folder.c_str())) {
      CisWriter.folderFound = true;
    } else {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Could not find CISFilePath: %s",
                 CisWriter.folder.c_str());
    }
  }
  if (!CisWriter.backupFound) {
    CisWriter.backupFolder =
        InWorkingFolder(os::IniReadPath(IniFilePath, "Messages", "CISBackupFilePath", ""));
    // The backup folder is optional: an empty path ends the search without an error in the log.
    if (CisWriter.backupFolder.empty()) return;
    if (FileExists(CisWriter.backupFolder.c_str())) {
      CisWriter.backupFound = true;
    } else {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Could not find CISFilePathBackup: %s",
                 CisWriter.backupFolder.c_str());
    }
  }
}

// Writes the whole file or leaves the old one; a failure is logged.
bool SaveCisFile(const std::string& folder, const std::string& bytes) {
  const std::string path = CisFilePath(folder);
  if (os::ReplaceFile(os::NativePath(path), bytes)) return true;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "CIS: could not write %s", path.c_str());
  return false;
}

void SaveCisFiles() {
  if (xml::XMLDom2 == nullptr) return;
  // One line of XML in UTF-8, without declaration.
  const std::string bytes = os::Cp1252ToUtf8(xml::XMLDom2->XmlText());
  // The two saves are independent, and one success is enough to let the message be announced. The
  // flag is only raised here; FinishCisDocument lowers it beforehand.
  if (CisWriter.folderFound && SaveCisFile(CisWriter.folder, bytes)) CisWriter.fileSaved = true;
  if (CisWriter.backupFound && SaveCisFile(CisWriter.backupFolder, bytes))
    CisWriter.fileSaved = true;
}

void ShowCisPreview() {
  const std::string& folder = CisWriter.folder;
  const std::string file = CisFilePath(folder);
  // The preview is put together from the copy in the main folder; without one there, nothing is
  // shown.
  if (!FileExists(file.c_str())) return;
  const std::string preview = folder + "/" + CisFileStem() + "_test.xml";
  // A missing header must not leave an earlier preview in front of this one.
  std::remove(os::NativePath(preview).c_str());
  CopyTextFile((folder + "/test_header.txt").c_str(), preview.c_str(), 0);
  CopyTextFile(file.c_str(), preview.c_str(), 1);
  CopyTextFile((folder + "/test_footer.txt").c_str(), preview.c_str(), 1);
  OpenResultTestCopy(preview.c_str());
}

// Apart from kNone the values follow CisMessageCodes one for one, shifted by 1, because
// MessageOfCode casts the table index. A new message needs its code and its value at the same
// place in both lists.
enum class CisMessage {
  kNone,
  kUnit,
  kSchedule,
  kAthletes,
  kTeams,
  kTeamMembers,
  kOfficials,
  kPlanned,
  kExecuted,
  kElements,
  kDeductions,
  kSegmentDetails,
  kResults,
  kFinish,
  kPrevious,
  kAll,
};

// FSTME stands at index 4 and so gives 5, which is kTeamMembers. SCH is accepted as a second
// spelling of GBSCH.
CisMessage MessageOfCode(std::string_view code) {
  if (code == "SCH") return CisMessage::kSchedule;
  for (int i = 0; i < CIS_MESSAGE_CODES; ++i) {
    if (code == CisMessageCodes[i]) return static_cast<CisMessage>(i + 1);
  }
  return CisMessage::kNone;
}

bool SinglesLoaded() { return block::LoadedCategory->CAT_TYPE == 'S'; }

}  // namespace

// The next message reads both paths from the settings again. The codes, the inline text and the
// count of unannounced files stay as they are.
void ForgetCisFolders() {
  CisWriter.folder.clear();
  CisWriter.folderFound = false;
  CisWriter.backupFolder.clear();
  CisWriter.backupFound = false;
}

std::string CisFileName() { return CisFileStem() + ".CIS"; }

std::string CisFilePath(const std::string& folder) { return folder + "/" + CisFileName(); }

// The result is 0 in every case, also for a code that names no message, so it does not tell
// whether anything was written. Category, segment and Live have to be loaded, because they are
// used without a check.
int WriteCisMessage(const store::OouRecord& row, int mode) {
  FindCisFolders();
  // Resets what the previous message left: no inline text, and a list line that names a file
  // unless a later step chooses another kind.
  CisWriter.inlineText.clear();
  CisWriter.listKind = '3';
  // The file name and the root's ID both come from this code, so it is made before any builder
  // runs.
  CisWriter.resultCode = MakeResultFileCode(*block::LoadedCategory, block::CurrentSegment,
                                            block::Live->SelectionLevel);
  const CisMessage message = MessageOfCode(row.OOU_ORISID);
  if (message == CisMessage::kNone) return 0;
  // SCH goes out under its full code, and FINISH is sent as a unit message; every other message
  // keeps the definition's own code.
  CisWriter.messageCode = message == CisMessage::kSchedule ? "GBSCH"
                          : message == CisMessage::kFinish ? "GBUNI"
                                                           : row.OOU_ORISID;
  int built = 0;
  switch (message) {
    case CisMessage::kUnit:
      built = WriteCisUnit('F');
      break;
    // This case, like kPrevious and kAll, hands the mode on and leaves built at 0, so the report
    // at the end is not made for it.
    case CisMessage::kSchedule:
      (void)WriteCisScheduleGroup(mode);
      break;
    case CisMessage::kAthletes:
      built = WriteCisAthletes();
      break;
    case CisMessage::kTeams:
      if (!SinglesLoaded()) built = WriteCisTeams();
      break;
    case CisMessage::kTeamMembers:
      if (!SinglesLoaded()) built = WriteCisTeamMembers();
      break;
    case CisMessage::kOfficials:
      built = WriteCisOfficials();
      break;
    case CisMessage::kPlanned:
      built = WriteCisElementsPlanned('F');
      break;
    case CisMessage::kExecuted:
      built = WriteCisElementsExecuted('F');
      break;
    case CisMessage::kElements:
      built = WriteCisElements('F');
      break;
    case CisMessage::kDeductions:
      built = WriteCisDeductions('F');
      break;
    case CisMessage::kSegmentDetails:
      built = WriteCisSegmentDetails('F');
      break;
    case CisMessage::kResults:
      built = WriteCisResults();
      break;
    case CisMessage::kFinish:
      // The closing notice carries the unit inside its line, hence the inline output 'S' together
      // with this kind.
      CisWriter.listKind = 'F';
      built = WriteCisUnit('S');
      break;
    case CisMessage::kPrevious:
      (void)WriteCisPreviousSegments(mode);
      break;
    case CisMessage::kAll:
      (void)WriteCisAllMessages(mode);
      break;
    case CisMessage::kNone:
      break;
  }
  if (built == 1) ReportCisMessage(mode, false);
  return 0;
}

// The two texts have no effect; the report depends on the mode and on CisWriter alone.
int ReportCisFile(int mode, const char* first, const char* second) {
  (void)first;
  (void)second;
  ReportCisMessage(mode, false);
  return 1;
}

// With the result code ABC and the message FSRES, kind '3' sends
// 3;ABC_FSRES.CIS;FSRES;ABC;CIS;1;0. Kind 'F' sends F;ABC;FSRES; followed by the inline text.
void ReportCisMessage(int mode, bool pauseAfter) {
  if (mode != 2) {
    ShowCisPreview();
    return;
  }
  const std::string& code = CisWriter.resultCode;
  const std::string& message = CisWriter.messageCode;
  const std::string& text = CisWriter.inlineText;
  // A line that names a file goes out only when one of the folders has it.
  const bool namesFile = CisWriter.listKind == '3' || (CisWriter.listKind == '4' && text.empty());
  if (namesFile && !CisWriter.fileSaved) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "CIS: %s was not written and is not announced",
               CisFileName().c_str());
    ++CisWriter.filesNotAnnounced;
    return;
  }
  std::string line;
  switch (CisWriter.listKind) {
    case '4':
      line = "4;" + CisFileName() + ";CIS;1;0;" + text;
      break;
    case 'F':
      line = "F;" + code + ";" + message + ";" + text;
      break;
    default:
      line = "3;" + CisFileName() + ";" + message + ";" + code + ";CIS;1;0";
      break;
  }
  SendCisLine(line, pauseAfter);
}

xml::XmlNode* BeginCisDocument() {
  xml::XmlNode* root = BeginResultDocument("FS_Unit");
  SetResultAttribute(root, "ID", CisWriter.resultCode);
  return root;
}

// Call it once the content is complete, because the nodes of XMLDom2 are cleared at the end.
// fileSaved starts at false for each document; otherwise an earlier success would let a file that
// failed be announced. The result is 1 even when saving failed, and only the flag shows the
// difference.
int FinishCisDocument(char output) {
  CisWriter.fileSaved = false;
  if (output != 'S') {
    SaveCisFiles();
  } else if (xml::XMLDom2 != nullptr) {
    std::string text = xml::XMLDom2->XmlText();
    // A text of 63999 characters still travels inline, one of 64000 goes to the file. The size is
    // taken before the conversion to UTF-8, which SaveCisFiles does.
    if (text.size() <= CIS_INLINE_LIMIT) {
      CisWriter.inlineText = std::move(text);
    } else {
      // The line cannot carry it: the message goes to its file instead.
      CisWriter.inlineText.clear();
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
                 "CIS: %s_%s has %zu characters, too long to be sent inline; saved as file",
                 CisWriter.resultCode.c_str(), CisWriter.messageCode.c_str(), text.size());
      SaveCisFiles();
    }
  }
  if (xml::XMLDom2 != nullptr) xml::XMLDom2->ClearNodes();
  return 1;
}

// 1234 gives 12.34 and -50 gives -0.50. The width of 3 adds no padding, since two decimals already
// make at least four characters.
std::string CisPoints(int32_t hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "%3.2f", hundredths / 100.0);
  return text;
}

std::string CisRank(int32_t place, bool tied) { return (tied ? "=" : "") + std::to_string(place); }

const char* CisCompetitorName() { return SinglesLoaded() ? "FS_Athlete" : "FS_Team"; }

void AddCisDeduction(xml::XmlNode* parent, const std::string& id, int16_t value) {
  xml::XmlNode* deduction = AddResultElement(parent, "FS_Deduction");
  SetResultAttribute(deduction, "ID", id);
  SetResultAttribute(deduction, "Deduction", CisPoints(value));
}

void AddCisElement(xml::XmlNode* parent, const store::PrfRecord& performance, int index,
                   char kind) {
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  xml::XmlNode* element = AddResultElement(parent, "FS_Element");
  SetResultAttribute(element, "Number", std::to_string(index + 1));
  // A planned element ends with its name, taken from the planned code. An executed one takes its
  // name from a different field and adds three values that are stored in hundredths.
  if (kind == 'P') {
    SetResultAttribute(
        element, "Element",
        scoring::ElementNameOfCode(category.CAT_TYPE, segment.SCP_TYPE,
                                   performance.PRF_PNAEnn[index], segment.SCP_DANCE, 1));
    return;
  }
  SetResultAttribute(element, "Element",
                     scoring::ElementLongName(category.CAT_TYPE, segment.SCP_TYPE,
                                              performance.PRF_XNAEnn[index], segment.SCP_DANCE, 1));
  SetResultAttribute(element, "Base_Value", CisPoints(performance.PRF_XBVEnn[index]));
  SetResultAttribute(element, "GOE", CisPoints(performance.PRF_EnnPNL[index]));
  SetResultAttribute(element, "Score", CisPoints(performance.PRF_EnnRES[index]));
}

void AddCisOfficial(xml::XmlNode* parent, const store::PctRecord& person, int seat) {
  xml::XmlNode* official = AddResultElement(parent, "FS_Official");
  SetResultAttribute(official, "ID", person.PCT_REGNUM);
  SetResultAttribute(official, "Index", std::to_string(CisOfficialIndex(seat)));
  SetResultAttribute(official, "Function", block::OfficialFunctionTitle(seat, 4));
  SetResultAttribute(official, "TV_Name", person.PCT_TLNAME);
}

// With the statuses 'O', something else and 'I' in this order, the third entry gets 2. The second
// does not count itself and gets 1, the number of counted entries before it.
int CategoryResultPosition(int32_t parId) {
  int count = 0;
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int row = block::CategoryOrder[position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    const char status = block::Performances[row].PRF_STAT;
    if (status == 'O' || status == 'I') ++count;
    if (block::Entries[row].PAR_ID == parId) return count;
  }
  return -1;
}

const char* ComponentAttributeName(const char* code) {
  const std::string_view c(code);
  if (c == "SS") return "SKI";
  if (c == "TR" || c == "MO") return "TRA";
  if (c == "PE" || c == "PF") return "PER";
  if (c == "CH" || c == "CC" || c == "CO") return "CHO";
  if (c == "IN" || c == "IT") return "INT";
  if (c == "TI") return "TIM";
  return "XXX";
}

// Seats 0 to 14 become 5 to 19, seat 15 becomes 4 and seats 16 to 18 become 1 to 3, so these
// nineteen seats all have different indexes.
int CisOfficialIndex(int seat) {
  if (seat <= 14) return seat + 5;
  if (seat == 15) return 4;
  return seat - 15;
}

// The commentators know the statuses by the CRS messages' names.
const char* CisStatusCode(char status) { return GetCrsIrmName(status); }

// Looking at the two neighbours is enough when the order is sorted by the compared place: with
// places 1, 2, 2, 4 the positions 1 and 2 are tied. The first position has no predecessor and the
// last slot no successor, so neither is read.
bool IsTiedPlace(char kind, const block::SortItem* order, int position) {
  auto place = [&](int at) -> int {
    const int row = order[at].row;
    // An order item without a valid row gives -1 instead of reading outside the entry arrays.
    if (row < 0 || row >= block::MAX_ENTRIES) return -1;
    return kind == 'T' ? block::Entries[row].PAR_TPLACE : block::Performances[row].PRF_PLACE;
  };
  const int own = place(position);
  if (position > 0 && place(position - 1) == own) return true;
  return position < block::MAX_ENTRIES - 1 && place(position + 1) == own;
}

// The segment with number 2 looks at index 0, the first segment; number 1 gives -1 and has no
// earlier place to share. All slots are compared, because no order sorted by that earlier place is
// at hand here.
bool IsTiedPreviousPlace(const store::ParRecord& entry) {
  const int previous = block::CurrentSegment->SCP_NWCAT - 2;
  if (previous < 0 || previous >= block::SEGMENT_SLOTS) return false;
  const int16_t place = entry.PAR_IPLACn[previous];
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    const store::ParRecord& other = block::Entries[slot];
    if (other.PAR_ID != entry.PAR_ID && other.PAR_IPLACn[previous] == place) return true;
  }
  return false;
}

}  // namespace skx::olympic
