/*
 * Fills the two tables from the built-in rows and then lets the set-up file change them. Both
 * loaders go through LoadList, which finds the file, parses it into the program's shared document
 * and hands each selected node to a reader function. The reader looks up the table row by its
 * letter and counts what it took over. Because the built-in rows are copied first, a missing or
 * unreadable file still leaves usable tables.
 */
#include "setup/level_lists/setup_lists_load.h"

#include <optional>
#include <string>
#include <vector>

#include "core/log/log.h"
#include "core/util/setup_lists.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "core/xml/xml_node.h"
#include "platform/os/paths.h"
#include "setup/level_lists/builtin_lists.h"

namespace skx::setup {
namespace {

constexpr int kReasonChars = 200;
constexpr int kNameChars = 30;
constexpr int kCodeChars = 10;

std::optional<std::string> SetupFilePath() {
  return os::FindExistingPath(os::JoinPath(os::CurrentFolder(), SETUP_FILE_NAME));
}

// The program's document with the set-up file loaded; null after the
// failure has been reported (*result then says which).
xml::XmlDocument* LoadSetupFile(const std::string& path, int32_t* result) {
  // The document is the global XMLDom1, so loading here replaces what it held; both the return
  // code and the pointer are checked before use.
  if (xml::CreateXmlDom1() != 0 || xml::XMLDom1 == nullptr) {
    *result = -1;
    return nullptr;
  }
  if (xml::XMLDom1->Load(path) < 0) {
    // The reason is cut to 200 characters before it goes into the message.
    std::string reason = xml::XMLDom1->LoadFailureReason().substr(0, kReasonChars);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Failed to loadXML: %s", reason.c_str());
    *result = 1;
    return nullptr;
  }
  *result = 1;
  return xml::XMLDom1;
}

// A node naming a fixed level finds its row but changes nothing and is not counted; a letter
// without a row is ignored.
void NameLevel(xml::XmlNode* node, int* count) {
  const char letter = node->AttributeChar("Level_ID", '\0');
  for (CategoryLevel& level : CategoryLevelTable) {
    if (level.letter != letter) continue;
    if (IsFreeLevelId(letter)) {
      CopyText(level.name, node->AttributeText("Level_Name", kNameChars));
      ++*count;
    }
    return;
  }
}

void DefineDance(xml::XmlNode* node, int* count) {
  const char letter = node->AttributeChar("Dan_ID", '\0');
  for (CompulsoryDance& dance : CompulsoryDanceTable) {
    // A node without a letter must not match a row, hence the test for null.
    if (letter == '\0' || dance.letter != letter) continue;
    CopyText(dance.name, node->AttributeText("Dan_Name", kNameChars));
    for (int slot = 0; slot < DANCE_CODES; ++slot) {
      // Attribute numbers start at 1, so slot 0 reads "Dan_Elm1".
      const std::string name = "Dan_Elm" + std::to_string(slot + 1);
      CopyText(dance.codes[slot], node->AttributeText(name, kCodeChars));
    }
    // "0" or nothing: without key points only; "1": with key points only; else both.
    const std::string offered = node->AttributeText("Dan_PD", 0);
    // Empty or "0" gives C only, "1" gives D only, and a value such as "2" sets both.
    dance.offeredC = offered != "1" ? 1 : 0;
    dance.offeredD = offered.empty() || offered == "0" ? 0 : 1;
    ++*count;
    return;
  }
}

using NodeReader = void (*)(xml::XmlNode* node, int* count);

// The count line serves as a format string and must contain exactly one %d. The result is 0
// without a file, otherwise what LoadSetupFile set on failure, or 1.
int32_t LoadList(const char* path, NodeReader read, const char* countLine) {
  std::optional<std::string> file = SetupFilePath();
  if (!file) return 0;
  int32_t result = 0;
  xml::XmlDocument* document = LoadSetupFile(*file, &result);
  if (document == nullptr) return result;
  int count = 0;
  for (xml::XmlNode* node : document->SelectNodes(path)) read(node, &count);
  // The nodes are cleared only after the last reader has run, since the readers work on plain
  // pointers to them.
  document->ClearNodes();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, countLine, count);
  return 1;
}

}  // namespace

int32_t LoadCategoryLevels() {
  CopyBuiltInLevels();
  return LoadList("QEVSkorix/Category_Level_List/*", NameLevel,
                  "Loaded Category_Level list (%d Elements)");
}

int32_t LoadCompulsoryDances() {
  CopyBuiltInDances();
  return LoadList("QEVSkorix/Compulsory_Dance_List/*", DefineDance,
                  "Loaded Compulsory_Dance_List list (%d Elements)");
}

// The two results are dropped, as the built-in rows stand in when the file gives nothing.
int32_t LoadSetupLists() {
  LoadCategoryLevels();
  LoadCompulsoryDances();
  return 0;
}

}  // namespace skx::setup
