#include "core/block/competition_block.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_frame.h"

namespace skx::olympic {

int WritePlannedStartList(bool currentStanding, int kind) {
  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* results = AddResultElement(root, "FS_Results");
  AddEventHeader(results, ResultFile.resultCode, false, true, true);
  xml::XmlNode* list =
      AddResultElement(AddResultElement(results, "FS_Competitor_Lists"), "FS_Competitor_List");
  StartListCompetitorOptions options;
  options.standing = currentStanding;
  options.musicKind = kind;
  options.coach = true;
  options.plannedElementsKind = kind;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = block::StartOrder[position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    if (block::Performances[row].PRF_STNUM == 0) continue;
    AddStartListCompetitor(list, block::Entries[row].PAR_ID, nullptr, options);
  }
  SaveResultDocument();
  return 1;
}

}  // namespace skx::olympic
