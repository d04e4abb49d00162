/*
 * Fills one half of a planned-elements record from an XML file. ImportPlannedElements asks for the
 * file and prepares the shared document, ImportPlannedElementsFile loads it between two log lines,
 * and ReadPlannedElements copies the names into the record. Each step can be entered directly by a
 * caller that already has the path or the loaded document.
 */
#include "exchange/import/planned_elements_import.h"

#include "core/fields/shared_fillers.h"
#include "core/file_dialogs/dialog_folders.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/store/records.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_global_docs.h"
#include "core/xml/xml_node.h"
#include "exchange/import/import_document.h"

namespace skx::exchange {

namespace {

constexpr const char* kFolderPurpose = "XMLImportPctElements";
constexpr int kHalves = 2;

}  // namespace

// Index counts from 1 and the array from 0, so Index 3 with half 1 goes to [1][2]. A missing Index
// reads as 0 and is skipped like one above PROGRAM_ELEMENTS. If an Index occurs twice, the later
// element wins.
void ReadPlannedElements(xml::XmlDocument& document, store::PelRecord* record, int half) {
  if (half < 0 || half >= kHalves) return;
  if (document.SelectSingleNode("QEVSkorix/Planned_Element_List") == nullptr) return;
  for (xml::XmlNode* element : document.SelectNodes("QEVSkorix/Planned_Element_List/*")) {
    const int32_t index = element->AttributeInt("Index", 0);
    if (index < 1 || index > PROGRAM_ELEMENTS) continue;
    CopyText(record->PEL_nNAEnn[half][index - 1], element->AttributeText("PName", 0));
  }
}

int32_t ImportPlannedElementsFile(xml::XmlDocument& document, const char* path,
                                  store::PelRecord* record, int half) {
  // Tested before the first log line, so an unreadable file leaves no start and finish pair in the
  // log.
  if (!ImportFileReadable(path)) return -1;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Planned Elements: Started import");
  OpenedDocument opened;
  if (LoadImportDocument(document, path, opened)) ReadPlannedElements(document, record, half);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Planned Elements: Finished import");
  return 0;
}

int32_t ImportPlannedElements(ui::Window* owner, store::PelRecord* record, int half) {
  char path[skx::CHOOSER_PATH_SIZE] = "";
  if (skx::ChooseOpenFile(owner, {{"Planned Elements (*.xml)", "*.XML"}},
                          skx::ReadDialogFolder(kFolderPurpose).c_str(), path) != 1)
    return -1;
  skx::WriteDialogFolder(kFolderPurpose, path);
  if (!ImportFileReadable(path)) return -1;
  skx::BeginWaitCursor();
  // The result stays -1 if the document cannot be made, and the single way out makes sure the wait
  // cursor is ended.
  int32_t result = -1;
  if (xml::CreateXmlDom1() == 0)
    result = ImportPlannedElementsFile(*xml::XMLDom1, path, record, half);
  skx::EndWaitCursor();
  return result;
}

}  // namespace skx::exchange
