// The commentator (CIS) files: the entry the output dispatcher calls for an
// output definition with the CIS flag, the two folders the files go to, the
// state one message shares with its report, the frame every message is
// built in (root FS_Unit with the result code, all content in attributes),
// the element writers several messages share and the small look-ups.
//
// User-interface thread only; the state and XMLDom2 are process-wide and
// one message is built at a time.
#pragma once

#include <cstdint>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/records.h"

namespace skx::xml {
class XmlNode;
}

namespace skx::olympic {

// A list line carries its message inline up to this many characters.
inline constexpr size_t CIS_INLINE_LIMIT = 63999;
// The message codes the writer knows, in the order they are tried.
inline constexpr int CIS_MESSAGE_CODES = 15;
extern const char* const CisMessageCodes[CIS_MESSAGE_CODES];

struct CisWriterState {
  std::string folder;  // [Messages] CISFilePath, kept once found
  bool folderFound = false;
  std::string backupFolder;  // [Messages] CISBackupFilePath, kept once found
  bool backupFound = false;
  std::string resultCode;            // names the file and the line of the message
  std::string messageCode;           // FSRES, or FSSDS_SP for an earlier segment's inline text
  char listKind = '3';               // '3' a saved file, '4' inline, 'F' the closing notice
  std::string inlineText;            // the message's XML text when it travels inline
  bool fileSaved = false;            // the message's file went into one folder at least
  int filesNotAnnounced = 0;         // distributed files not written, so not announced
  bool previousSegmentPass = false;  // an earlier segment is loaded for FSPRV
};
extern CisWriterState CisWriter;

// Builds the message the definition's ORIS code names from the loaded
// competition; mode 2 distributes, any other mode shows. 0.
int WriteCisMessage(const store::OouRecord& row, int mode);

// The list line (mode 2) or the preview (other modes) of the message just
// built; a line naming a file that no folder got is not sent (and counted
// in filesNotAnnounced). 1.
int ReportCisFile(int mode, const char* first, const char* second);

// Forgets the found folders (a new settings file, in tests).
void ForgetCisFolders();

// "RESULT_MESSAGE.CIS" of the current message: the name of its saved files
// and the name its list lines announce.
std::string CisFileName();
// CisFileName() in the folder.
std::string CisFilePath(const std::string& folder);

// Empties XMLDom2 and appends FS_Unit with ID = the current result code;
// null when no document can be made (logged). Its content is built with
// AddResultElement and SetResultAttribute (result_frame.h).
xml::XmlNode* BeginCisDocument();
// Ends a message: output 'S' takes the XML text into the inline text, any
// other output saves the file into both folders. 1.
int FinishCisDocument(char output);

// "%3.2f" of hundredths.
std::string CisPoints(int32_t hundredths);
// "%d", or "=%d" when tied.
std::string CisRank(int32_t place, bool tied);

// The competitor element of the loaded category: FS_Athlete for singles,
// FS_Team for every other type.
const char* CisCompetitorName();

void AddCisDeduction(xml::XmlNode* parent, const std::string& id, int16_t value);
// kind 'P' planned (Number, Element), 'E' executed (all five).
void AddCisElement(xml::XmlNode* parent, const store::PrfRecord& performance, int index, char kind);
void AddCisOfficial(xml::XmlNode* parent, const store::PctRecord& person, int seat);

// The number of scored ('O') and invalid ('I') entries in the category order
// up to and including this entry; -1 when the entry is not loaded.
int CategoryResultPosition(int32_t parId);
// SKI, TRA, PER, CHO, INT, TIM or XXX for a component's short name.
const char* ComponentAttributeName(const char* code);
int CisOfficialIndex(int seat);
// DSQ, FNR, WD, DQB, else "???".
const char* CisStatusCode(char status);
// kind 'T' compares PAR_TPLACE, 'S' PRF_PLACE of the neighbours in the order.
bool IsTiedPlace(char kind, const block::SortItem* order, int position);
// True when another entry slot holds the same place after the previous segment.
bool IsTiedPreviousPlace(const store::ParRecord& entry);

}  // namespace skx::olympic
