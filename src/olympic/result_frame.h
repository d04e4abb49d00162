// The frame around every result XML file (INF messages, CRS messages and
// the master-data files): the result folder, the message state the
// builders share, the choice of builder by the output definition's ORIS
// code, the notes appended to INF files, the version counters, and the
// announcing list line (distribution) or the test view (show).
//
// User-interface thread only; the state and XMLDom2 are process-wide and
// one file is built at a time.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::xml {
class XmlNode;
}

namespace skx::olympic {

inline constexpr int RESULT_NOTE_LINES = 8;

// What the builders of one call share.
struct ResultFileState {
  std::string folder;                        // [Messages] XMLFilePath
  bool folderFound = false;                  // read again at each call until found
  std::string resultCode;                    // MakeResultFileCode of the chosen level
  std::string messageCode;                   // C73A, X05, C51A1 ...
  std::string resultType;                    // "INF", "CRS" or "ZZZ": subfolder and extension
  std::string noteLines[RESULT_NOTE_LINES];  // 0-5 the builder's, 6-7 the definition's notes
  bool notWritten = false;  // a save or append of this call's file failed (its box said why)
};
extern ResultFileState ResultFile;

enum class ResultBuilder {
  kNone,
  kCrsAthletes,
  kCrsOfficials,
  kCrsSchedule,
  kCrsTeams,
  kCrsStartList,
  kCrsResults,
  kCrsMedallists,
  kEntryList,
  kStartList,
  kStartListPlanned,
  kJudgesAssignment,
  kSegmentResults,
  kCategoryResults,
  kComponentResults,
  kJudgesDetails,
  kNewBests,
  kCategoryMedallists,
  kEventMedallists,
  kMedalStandings,
  kNations,
  kParticipants,
  kOfficials,
};

// The arguments of the start lists.
struct StartListOptions {
  bool withTimes = false;
  bool plannedPoints = false;
  bool currentStanding = false;
  bool withdrawnListed = false;
  int musicKind = 0;  // 0 none, 1 short-program music, 2 free-program music
};

// What one output definition asks for on the loaded competition.
struct ResultSelection {
  ResultBuilder builder = ResultBuilder::kNone;
  std::string resultCode;
  std::string messageCode;
  std::string resultType;
  StartListOptions startList;  // C51 variants; C51H uses currentStanding and musicKind
  std::string messageType;     // OOU_MGTYPE for X01 and X02
  char medallistLetter = ' ';  // X36: 'E' when the message type is "EMPTY"
  int noteKind = 0;            // 1: element Note (medal messages), 0: G_Note
};

// The builder and file names for the definition row on the category and
// segment (may be null) at the selection level. kNone for an ORIS code the
// frame does not know.
ResultSelection SelectResultMessage(const store::OouRecord& row, const store::CatRecord& category,
                                    const store::ScpRecord* segment, char level);

// Writes the file of the definition for the loaded competition; mode 2
// distributes it, any other mode shows a test copy. Returns 1, or 0 when a
// file to be distributed could not be written: it is then neither announced
// nor counted.
int WriteResultXmlMessage(const store::OouRecord& row, int mode);

// Appends the note element (kind 1 Note, 0 G_Note) of ResultFile.noteLines
// to the message file just saved; nothing when it could not be saved.
// Returns 1.
int SaveResultXmlFile(int noteKind);

// "folder/TYPE" and "folder/TYPE/CODE_MSG.TYPE" of the current message.
std::string ResultTypeFolder();
std::string ResultFilePath();

// Empties XMLDom2 (making it when missing) and puts the root element on it.
// Null when the document cannot be made (logged).
xml::XmlNode* BeginResultDocument(const char* rootName);
// A new element appended to parent (null parent: null).
xml::XmlNode* AddResultElement(xml::XmlNode* parent, const char* name);
void SetResultAttribute(xml::XmlNode* element, const char* name, const std::string& value);

// Saves XMLDom2 as the message file when its folder exists; else logs the
// missing folder. The file is written whole or not at all. True when saved.
bool SaveResultDocument();
// The same under another name in the current result type's folder (the
// master-data files).
bool SaveResultDocumentAs(const std::string& fileName);
// Appends XMLDom2 to the message file as a further top-level element (the
// parts of the medal files, the note); whole or not at all. True when written.
bool AppendResultDocument();

// Where the announcing line goes and how a test copy is opened; the
// program fills them with the notification channels and the browser.
struct ResultFileHooks {
  void (*sendListLine)(const char* line) = nullptr;  // both notification channels
  void (*openInBrowser)(const char* path) = nullptr;
};
void SetResultFileHooks(const ResultFileHooks& hooks);
// Through the hooks; logged while they are empty.
void SendResultListLine(const char* line);
void OpenResultTestCopy(const char* path);

// Forgets the found result folder (a new settings file, in tests).
void ForgetResultFolder();

// Runs the builder of the selection: 1 when its document was built (also
// when its folder was missing), else what the builder returned.
int RunResultBuilder(const ResultSelection& selection);

}  // namespace skx::olympic
