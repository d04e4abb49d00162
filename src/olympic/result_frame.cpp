/*
 * Turns one output definition row into a result file. WriteResultXmlMessage resets the state of
 * the call, lets SelectResultMessage choose builder, codes and type, copies these into ResultFile
 * and runs the builder, which works on the shared document XMLDom2. INF messages then get their
 * note as a second document appended to the saved file. Last comes either the list line with a
 * raised version counter or a test copy. The path helpers compute from ResultFile at each call, so
 * its codes and type must be set before anything is saved.
 */
#include "olympic/result_frame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/settings/working_folder.h"
#include "core/util/file_search.h"
#include "core/util/text_files.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_error.h"
#include "core/xml/xml_global_docs.h"
#include "core/xml/xml_serialize.h"
#include "core/xml/xml_tree_ops.h"
#include "olympic/result_code.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::olympic {

// Process-wide: every path, save and note below reads it, so a second message must not start
// before the first is finished.
ResultFileState ResultFile;

namespace {

ResultFileHooks Hooks;

// Until the program fills the hooks, the calls are logged.
void SendListLine(const char* line) {
  if (Hooks.sendListLine != nullptr) {
    Hooks.sendListLine(line);
    return;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "ResultXml: list line %s", line);
}

void OpenTestFile(const char* path) {
  if (Hooks.openInBrowser != nullptr) {
    Hooks.openInBrowser(path);
    return;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "ResultXml: open %s", path);
}

// A view, not a copy: it ends at the field's first NUL and is valid only as long as the record it
// points into.
std::string_view Text(const char* field) { return std::string_view(field); }

// The C51 code with its variant letter in fourth place and a fifth "3"
// turned into "2" (C51_3 and C51_2 share one file).
std::string StartListCode(std::string code, char categoryType, char segmentType) {
  // The underscore stays when no pair of types below matches. C51_3 for category type S and
  // segment type F becomes C51B3 and then C51B2; C51_1 for D and O becomes C51D1.
  char letter = '_';
  if (categoryType == 'S' || categoryType == 'P' || categoryType == 'T') {
    if (segmentType == 'S') letter = 'A';
    if (segmentType == 'F') letter = 'B';
  } else if (categoryType == 'D') {
    if (segmentType == 'C') letter = 'C';
    if (segmentType == 'O') letter = 'D';
    if (segmentType == 'F') letter = 'E';
  }
  // Needs a code of at least four characters; the caller passes only the five-character C51_1 to
  // C51_3.
  code[3] = letter;
  if (code.size() > 4 && code[4] == '3') code[4] = '2';
  return code;
}

// The file as the document writer gives it, without its declaration line:
// these files carry none, and the note follows as a further element.
std::string DocumentFileText() {
  std::string text = xml::SerializeXmlDocument(xml::XMLDom2->Dom(), xml::XmlForm::kFile);
  // Only a text that begins with the declaration is cut, up to and including its first line break.
  // Without this, an appended part would put a second declaration in the middle of the file.
  if (text.rfind("<?xml", 0) == 0) {
    const size_t end = text.find('\n');
    text.erase(0, end == std::string::npos ? text.size() : end + 1);
  }
  return text;
}

// Writes the bytes beside the file and renames them into place, so the
// file is either the old one or the whole new one.
bool ReplaceFile(const std::string& path, const std::string& bytes) {
  // The temporary name lies in the same folder as the target, so the rename does not have to cross
  // file systems.
  const std::string temporary = os::NativePath(path + ".part");
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  bool written = file != nullptr;
  if (written) {
    written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, because buffered bytes may fail only when they are flushed here.
    written = std::fclose(file) == 0 && written;
  }
  if (written && std::rename(temporary.c_str(), os::NativePath(path).c_str()) == 0) return true;
  // Reached when any of the steps failed; no partial file is left beside the target.
  std::remove(temporary.c_str());
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "ResultXml: could not write %s", path.c_str());
  return false;
}

// Appends to what bytes already holds. A file that cannot be opened leaves bytes unchanged and
// gives false.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(os::NativePath(path).c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[8192];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  // fread returns 0 at the end of the file and on an error alike; ferror tells the two apart.
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// "CODE_MSG.TYPE" of the current message.
std::string MessageFileName() {
  return ResultFile.resultCode + "_" + ResultFile.messageCode + "." + ResultFile.resultType;
}

void LogMissingFolder(const std::string& folder) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "The following Path does not exist: %s",
             folder.c_str());
}

// Looks the folder up once and keeps it until ForgetResultFolder. After a failure the flag stays
// false, so the next message reads the setting again, while the path that was not found remains in
// ResultFile.folder and the saves check it for themselves.
void FindResultFolder() {
  if (ResultFile.folderFound) return;
  // The working folder, where the program runs; a relative setting is taken
  // in it as well.
  std::string current = WorkingFolder;
  if (current.empty()) current = os::CurrentFolder();
  ResultFile.folder =
      InWorkingFolder(os::IniReadPath(IniFilePath, "Messages", "XMLFilePath", current));
  if (FileExists(ResultFile.folder.c_str())) {
    ResultFile.folderFound = true;
    return;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Could not find XMLFilePath: %s",
             ResultFile.folder.c_str());
}

// A version or counter read as a decimal number; 0 when it is none.
long DecimalValue(const std::string& text) {
  // strtol stops at the first character that is no digit: "12a" gives 12, while "abc" leaves end
  // at the start and gives 0.
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  return end == text.c_str() ? 0 : value;
}

// Joins test_header.txt, the message file and test_footer.txt, in this order, into one page beside
// the message. Version 3 and correction 0 of a C73A message give a name ending in
// "_C73A_3.0_test.xml".
void ShowTestCopy(const std::string& version, const std::string& correction) {
  const std::string typeFolder = ResultTypeFolder();
  const std::string testFile = typeFolder + "/" + ResultFile.resultCode + "_" +
                               ResultFile.messageCode + "_" + version + "." + correction +
                               "_test.xml";
  // An earlier copy of the same version is removed first, so none of its text can end up in the
  // new one.
  std::remove(os::NativePath(testFile).c_str());
  CopyTextFile((typeFolder + "/test_header.txt").c_str(), testFile.c_str(), 0);
  CopyTextFile(ResultFilePath().c_str(), testFile.c_str(), 1);
  CopyTextFile((typeFolder + "/test_footer.txt").c_str(), testFile.c_str(), 1);
  OpenTestFile(testFile.c_str());
}

}  // namespace

// Replaces both pointers at once; a member left null puts that call back to logging.
void SetResultFileHooks(const ResultFileHooks& hooks) { Hooks = hooks; }

void SendResultListLine(const char* line) { SendListLine(line); }

void OpenResultTestCopy(const char* path) { OpenTestFile(path); }

void ForgetResultFolder() {
  ResultFile.folderFound = false;
  ResultFile.folder.clear();
}

// The type is read at each call, so a change of ResultFile.resultType redirects all later saves.
// WriteResultXmlMessage relies on this for the master-data files.
std::string ResultTypeFolder() { return ResultFile.folder + "/" + ResultFile.resultType; }

std::string ResultFilePath() { return ResultTypeFolder() + "/" + MessageFileName(); }

// Compares the ORIS code with each known one and fills the selection from defaults: type INF, the
// code itself as message code, and the level passed in. A branch changes only what differs. It
// touches no shared state, so it can be called without writing anything.
ResultSelection SelectResultMessage(const store::OouRecord& row, const store::CatRecord& category,
                                    const store::ScpRecord* segment, char level) {
  ResultSelection s;
  const std::string_view id = Text(row.OOU_ORISID);
  const char categoryType = category.CAT_TYPE;
  // Without a segment the type is a blank and the position 0, so no test on a segment type matches
  // and currentStanding stays false.
  const char segmentType = segment != nullptr ? segment->SCP_TYPE : ' ';
  const int position = segment != nullptr ? segment->SCP_NWCAT : 0;
  char codeLevel = level;
  s.resultType = "INF";
  s.messageCode = std::string(id);
  if (id == "X01" || id == "X02" || id == "X05" || id == "SCH" || id == "X30" || id == "X34" ||
      id == "X35" || id == "X36") {
    s.resultType = "CRS";
    s.messageType = row.OOU_MGTYPE;
    if (id == "X01") s.builder = ResultBuilder::kCrsAthletes;
    if (id == "X02") s.builder = ResultBuilder::kCrsOfficials;
    // SCH is written under the name of X05, and always with the code of the event, whatever level
    // is selected.
    if (id == "X05" || id == "SCH") {
      s.builder = ResultBuilder::kCrsSchedule;
      s.messageCode = "X05";
      codeLevel = 'E';
    }
    if (id == "X30") s.builder = ResultBuilder::kCrsTeams;
    if (id == "X34") s.builder = ResultBuilder::kCrsStartList;
    if (id == "X35") s.builder = ResultBuilder::kCrsResults;
    if (id == "X36") {
      s.builder = ResultBuilder::kCrsMedallists;
      codeLevel = 'C';
      std::string upper;
      for (const char* c = row.OOU_MGTYPE; *c != '\0'; ++c)
        upper += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
      // The comparison ignores the case of ASCII letters: "Empty" and "empty" both give E.
      s.medallistLetter = upper == "EMPTY" ? 'E' : ' ';
    }
  } else if (id == "C24") {
    s.builder = ResultBuilder::kEntryList;
    codeLevel = 'C';
    s.messageCode =
        (categoryType == 'S' || categoryType == 'P' || categoryType == 'T') ? "C24A" : "C24B";
  } else if (id == "C51_1" || id == "C51_2" || id == "C51_3") {
    s.builder = ResultBuilder::kStartList;
    // For C51_3 with category type D, segment type F and position 2, the message code is C51E2,
    // with times, planned points, current standing and music kind 2. C51_2 leads to the same name
    // but without planned points.
    s.messageCode = StartListCode(std::string(id), categoryType, segmentType);
    s.startList.withTimes = id != "C51_1";
    s.startList.plannedPoints = id == "C51_3" && segmentType != 'C';
    s.startList.currentStanding = position >= 2;
    s.startList.withdrawnListed = id == "C51_1";
    if (categoryType == 'D' && segmentType == 'O') s.startList.musicKind = 1;
    if (categoryType == 'D' && segmentType == 'F') s.startList.musicKind = 2;
  } else if (id == "C51H") {
    s.builder = ResultBuilder::kStartListPlanned;
    s.startList.currentStanding = position >= 2;
    // Unlike the C51 lists, the types S and F choose the music here for every category type; only
    // O still asks for a category of type D.
    if (segmentType == 'S' || (categoryType == 'D' && segmentType == 'O')) {
      s.startList.musicKind = 1;
    } else if (segmentType == 'F') {
      s.startList.musicKind = 2;
    }
  } else if (id == "C57") {
    s.builder = ResultBuilder::kJudgesAssignment;
  } else if (id == "C73A") {
    s.builder = ResultBuilder::kSegmentResults;
  } else if (id == "C73B") {
    s.builder = ResultBuilder::kCategoryResults;
    // Type D takes the code at phase level, the other types at category level.
    codeLevel = categoryType == 'D' ? 'T' : 'C';
  } else if (id == "C77A") {
    s.builder = ResultBuilder::kComponentResults;
  } else if (id == "C77B") {
    s.builder = ResultBuilder::kJudgesDetails;
  } else if (id == "C81") {
    s.builder = ResultBuilder::kNewBests;
    codeLevel = 'C';
  } else if (id == "C92A") {
    s.builder = ResultBuilder::kCategoryMedallists;
    codeLevel = 'C';
    s.noteKind = 1;
  } else if (id == "C93") {
    s.builder = ResultBuilder::kEventMedallists;
    s.noteKind = 1;
  } else if (id == "C95") {
    s.builder = ResultBuilder::kMedalStandings;
    s.noteKind = 1;
  } else if (id == "NAT" || id == "PAR" || id == "OFF") {
    s.builder = id == "NAT"   ? ResultBuilder::kNations
                : id == "PAR" ? ResultBuilder::kParticipants
                              : ResultBuilder::kOfficials;
    s.resultType = "ZZZ";
  } else {
    // A fresh selection drops the defaults set above, so the caller sees kNone with empty names.
    return ResultSelection{};
  }
  // Must come last, because the branches above may have changed codeLevel.
  s.resultCode = MakeResultFileCode(category, segment, codeLevel);
  return s;
}

// Whatever XMLDom2 held is lost, so a document must be saved before the next one begins. XmlError
// is caught here; callers test for null instead.
xml::XmlNode* BeginResultDocument(const char* rootName) {
  try {
    if (xml::XMLDom2 == nullptr && xml::CreateXmlDom2() != 0) return nullptr;
    if (xml::XMLDom2->LoadXml("") != 0) xml::XMLDom2->CreateDom();
    xml::XmlNode* root = xml::XMLDom2->CreateElement(rootName);
    if (root != nullptr) xml::XMLDom2->AppendChild(root);
    return root;
  } catch (const xml::XmlError&) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "ResultXml: no document for %s", rootName);
    return nullptr;
  }
}

xml::XmlNode* AddResultElement(xml::XmlNode* parent, const char* name) {
  // Passing null through lets a builder chain calls after a failed element without testing each
  // one.
  if (parent == nullptr) return nullptr;
  xml::XmlNode* element = xml::XMLDom2->CreateElement(name);
  if (element != nullptr) xml::AppendXmlChild(parent, element);
  return element;
}

void SetResultAttribute(xml::XmlNode* element, const char* name, const std::string& value) {
  if (element != nullptr) xml::SetXmlAttribute(element, name, value);
}

bool SaveResultDocument() { return SaveResultDocumentAs(MessageFileName()); }

// Checks the folder before the document. Each failure sets notWritten, which stays set until the
// next WriteResultXmlMessage, so one failed part is enough to keep a distributed message from
// being announced.
bool SaveResultDocumentAs(const std::string& fileName) {
  const std::string folder = ResultTypeFolder();
  const std::string path = folder + "/" + fileName;
  if (!FileExists(folder.c_str())) {
    LogMissingFolder(folder);
    ResultFile.notWritten = true;
    return false;
  }
  if (xml::XMLDom2 == nullptr || xml::XMLDom2->FirstChild() == nullptr) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "ResultXml: nothing built for %s", path.c_str());
    ResultFile.notWritten = true;
    return false;
  }
  if (ReplaceFile(path, DocumentFileText())) return true;
  ResultFile.notWritten = true;
  return false;
}

int SaveResultXmlFile(int noteKind) {
  // This replaces the message in XMLDom2 with the note, so the message itself must have been saved
  // by now.
  xml::XmlNode* note = BeginResultDocument(noteKind == 1 ? "Note" : "G_Note");
  std::string text;
  for (const std::string& line : ResultFile.noteLines) {
    // Empty lines are skipped and leave no break: "A", "" and "B" give "A<br />B". With all lines
    // empty the note element is still appended, without text.
    if (line.empty()) continue;
    if (!text.empty()) text += "<br />";
    text += line;
  }
  if (note != nullptr && !text.empty()) xml::SetXmlText(note, text);
  // A message that was not written has no file to take its note; its box
  // has said why already.
  if (ResultFile.notWritten) return 1;
  if (note != nullptr) AppendResultDocument();
  return 1;
}

bool AppendResultDocument() {
  const std::string folder = ResultTypeFolder();
  if (!FileExists(folder.c_str())) {
    LogMissingFolder(folder);
    ResultFile.notWritten = true;
    return false;
  }
  if (xml::XMLDom2 == nullptr || xml::XMLDom2->FirstChild() == nullptr) {
    ResultFile.notWritten = true;
    return false;
  }
  // What is there and the new part in one replacement, all of it UTF-8.
  std::string bytes;
  // A file that does not exist yet leaves bytes empty, and the new part then becomes the whole
  // file.
  ReadWholeFile(ResultFilePath(), bytes);
  if (ReplaceFile(ResultFilePath(), bytes + DocumentFileText())) return true;
  ResultFile.notWritten = true;
  return false;
}

// Needs a loaded category and the live record, which are dereferenced; the segment may be null.
int WriteResultXmlMessage(const store::OouRecord& row, int mode) {
  FindResultFolder();
  // Failure flag and note lines are cleared before the builder runs, so nothing of the previous
  // message reaches this one.
  ResultFile.notWritten = false;
  for (std::string& line : ResultFile.noteLines) line.clear();
  const ResultSelection selection = SelectResultMessage(
      row, *block::LoadedCategory, block::CurrentSegment, block::Live->SelectionLevel);
  if (selection.builder == ResultBuilder::kNone) return 1;
  ResultFile.resultCode = selection.resultCode;
  ResultFile.messageCode = selection.messageCode;
  // The master-data files are built while the type is still INF, so they
  // go into the INF folder; the type becomes ZZZ once they are written.
  ResultFile.resultType = selection.resultType == "ZZZ" ? "INF" : selection.resultType;
  const int built = RunResultBuilder(selection);
  ResultFile.resultType = selection.resultType;
  // The notes of the definition are set after the builder and before the note is composed, so they
  // follow the builder's own lines. CRS and master-data files get no note.
  if (selection.resultType == "INF" && built == 1) {
    ResultFile.noteLines[6] = row.OOU_NOTEn[0];
    ResultFile.noteLines[7] = row.OOU_NOTEn[1];
    SaveResultXmlFile(selection.noteKind);
  }
  // Master-data files end here in either mode: they have no version counter and are neither
  // announced nor shown.
  if (built != 1 || selection.resultType == "ZZZ") return 1;

  const std::string counterKey = ResultFile.resultCode + "_" + ResultFile.messageCode;
  std::string version = os::IniReadString(IniFilePath, "Version", counterKey, "1");
  // A "1" in the definition means that the stored counter decides; another value overrides it.
  // With 4 stored, "1" gives version 4 and "7" gives version 7.
  if (std::strcmp(row.OOU_VERSIO, "1") != 0) version = row.OOU_VERSIO;
  const std::string correction = row.OOU_CORREC;

  if (mode == 2) {
    // A file that is not there is not announced, and its version stays for
    // the distribution that writes it.
    if (ResultFile.notWritten) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "ResultXml: %s was not written and is not announced", MessageFileName().c_str());
      return 0;
    }
    // Version and correction are written whole, however many digits.
    const std::string line = "1;" + ResultFile.resultCode + "_" + ResultFile.messageCode + "." +
                             ResultFile.resultType + ";" + ResultFile.resultType + ";" + version +
                             ";" + correction;
    SendListLine(line.substr(0, 255).c_str());
    // Counted only after the line went out: version 4 leaves 5 for the next distribution. If
    // storing fails, the message still counts as distributed and the old number is read next time.
    const std::string next = std::to_string(DecimalValue(version) + 1);
    if (!os::IniWriteString(IniFilePath, "Version", counterKey, next)) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "ResultXml: could not store version %s of %s", next.c_str(), counterKey.c_str());
    }
    return 1;
  }
  // Showing leaves the counter alone, so repeated views carry the same version.
  ShowTestCopy(version, correction);
  return 1;
}

}  // namespace skx::olympic
