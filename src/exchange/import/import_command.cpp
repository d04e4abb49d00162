#include "exchange/import/import_command.h"

#include <string>

#include "core/block/competition_block.h"
#include "core/fields/shared_fillers.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/store/stored_text_notes.h"
#include "core/util/message_box.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "exchange/format/exchange_names.h"
#include "exchange/import/archive_import.h"
#include "exchange/import/import_choices.h"
#include "exchange/import/import_document.h"
#include "exchange/import/import_find_or_create.h"
#include "exchange/import/import_record_check.h"
#include "exchange/import/import_walk.h"
#include "exchange/import/import_whole.h"
#include "exchange/import/sort_entries_import.h"
#include "exchange/import/world_standing_import.h"
#include "scoring/elements/element_list_load.h"
#include "setup/fingerprints/element_checksum.h"

namespace skx::exchange {

namespace {

void ClearWalkFlags(ImportWalkState& s) {
  s.eventSeen = s.categorySeen = false;
  s.judgesListOpen = s.teamMembersOpen = false;
  s.clubListOpen = s.officialListOpen = s.teamListOpen = s.athleteListOpen = s.coupleListOpen =
      false;
  s.participantIndex = -1;
  for (int32_t& id : s.fileParticipantIds) id = 0;
  s.storedParticipantIds.clear();
}

// False when the own-format document is refused.
bool ImportOwnFormat(xml::XmlDocument& document, const OpenedDocument& opened, const char* path,
                     const ImportChoices& choices) {
  const std::vector<xml::XmlNode*> roots = document.SelectNodes(ROOT_ELEMENT);
  if (roots.empty()) return true;
  const std::string foreign = ForeignRecordElement(document);
  if (!foreign.empty()) {
    RefuseImportDocument(std::string("The file ") + path +
                         " is no exchange file of this program: its element \"" + foreign +
                         "\" carries none of the fields of its table.\nNothing was imported.");
    return false;
  }
  const std::string unfitTime = UnfitTimeElement(document);
  if (!unfitTime.empty()) {
    RefuseImportDocument(std::string("The file ") + path + " holds a time no table keeps: " +
                         unfitTime + " (up to 99:59:59).\nNothing was imported.");
    return false;
  }
  ImportWalkState& state = ProgramImportWalkState();
  ClearWalkFlags(state);
  block::ResetCompetitionBlock();
  ImportWalk walk{state, choices, document, opened};
  // A person is found by its keys as written, and two persons of the file
  // are never stored as one.
  const store::KeysComparedAsWritten keys("PCT", {"PCT_REGNO", "PCT_EXTDT"});
  const PersonsOfFile persons(document);
  (void)ImportXmlElements(walk, roots);
  return true;
}

// The readers of the files that are not of the program's own format, each
// with the element it reads.
struct OtherReader {
  const char* element;
  int32_t (*read)(xml::XmlDocument& document, const ImportChoices& choices);
};

constexpr OtherReader kOtherReaders[] = {
    {"Skating_Archive/Event",
     [](xml::XmlDocument& d, const ImportChoices&) { return ImportArchiveEvent(d); }},
    {"Skating_Archive/Records_List",
     [](xml::XmlDocument& d, const ImportChoices&) { return ImportArchiveRecords(d); }},
    {"Sort_Entries/Event", ImportSortEntries},
    {"WorldStanding",
     [](xml::XmlDocument& d, const ImportChoices&) { return ImportWorldStanding(d); }},
};

void RunOtherReaders(xml::XmlDocument& document, const ImportChoices& choices) {
  for (const OtherReader& reader : kOtherReaders) {
    if (document.SelectSingleNode(reader.element) != nullptr) (void)reader.read(document, choices);
  }
}

// True when the document holds an element one of the readers reads: a
// record element below the root of the program's own files, or one the
// other readers look for.
bool HoldsImportedElement(xml::XmlDocument& document) {
  if (!document.SelectNodes(ROOT_ELEMENT).empty() && HoldsRecordElement(document)) return true;
  for (const OtherReader& reader : kOtherReaders) {
    if (document.SelectSingleNode(reader.element) != nullptr) return true;
  }
  return false;
}

// The lists of an own-format document that holds no record (an export of a
// kind the folder holds none of), named once each; empty when it holds none.
std::string EmptyLists(xml::XmlDocument& document) {
  if (document.SelectNodes(ROOT_ELEMENT).empty()) return {};
  std::string names;
  for (const std::string& name : ListElements(document))
    names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace

ImportWalkState& ProgramImportWalkState() {
  static ImportWalkState* state = new ImportWalkState();
  return *state;
}

ImportOutcome ImportXmlPath(const char* path, const ImportChoices& choices) {
  if (!ImportFileReadable(path)) return ImportOutcome::kUnreadable;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Started import");
  if (xml::CreateXmlDom1() != 0) return ImportOutcome::kUnreadable;
  xml::XmlDocument& document = *xml::XMLDom1;
  OpenedDocument opened;
  bool refused = !LoadImportDocument(document, path, opened, true);
  const auto finished = [] { LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Finished import"); };
  if (!refused && !HoldsImportedElement(document)) {
    if (const std::string lists = EmptyLists(document); !lists.empty()) {
      // An export of nothing reads back as nothing.
      const std::string text = std::string("The file ") + path + " holds only empty lists (" +
                               lists + "): nothing was imported.";
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", text.c_str());
      ShowMainWindowBox(text.c_str(), IMPORT_BOX_CAPTION, BoxIcon::Information);
      finished();
      return ImportOutcome::kImported;
    }
    RefuseEmptyImport(path);
    refused = true;
  }
  if (refused) {
    finished();
    return ImportOutcome::kRefused;  // nothing was written
  }
  store::StoredTextNotes stored;
  stored.RefuseUnlessRead(opened.standIn);
  // What the import derives from the tables belongs to it as well.
  const ImportOutcome outcome = ImportWhole(path, stored, [&] {
    refused = !ImportOwnFormat(document, opened, path, choices);
    if (!refused) RunOtherReaders(document, choices);
    finished();
    // A refused file changed nothing, or has its changes taken back, so
    // there is nothing to load again.
    if (refused || !stored.Refusal().empty()) return;
    (void)scoring::LoadElementList();
    (void)scoring::LoadElementDetailList();
    (void)scoring::LoadDifficultyGroups();
    (void)setup::RefreshElementChecksums();
  });
  return refused && outcome == ImportOutcome::kImported ? ImportOutcome::kRefused : outcome;
}

int32_t ImportXmlFile(ui::Window* owner) {
  char path[skx::CHOOSER_PATH_SIZE] = "";
  if (!ChooseXmlImportFile(owner, path)) return -1;
  skx::BeginWaitCursor();
  const ImportOutcome outcome = ImportXmlPath(path, DialogImportChoices());
  skx::EndWaitCursor();
  return outcome == ImportOutcome::kUnreadable || outcome == ImportOutcome::kFailed ? -1 : 0;
}

}  // namespace skx::exchange
