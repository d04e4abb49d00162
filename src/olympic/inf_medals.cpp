#include "core/block/competition_block.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "platform/os/cp1252.h"

namespace skx::olympic {

namespace {

// The medal winners of the loaded category in its result order: active
// entries placed 1 to 3 (an active entry without place too, as "???").
void AddMedalWinners(xml::XmlNode* list) {
  const char type = block::LoadedCategory->CAT_TYPE;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = block::CategoryOrder[position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    const store::ParRecord& entry = block::Entries[row];
    if (entry.PAR_STAT != 'A' || entry.PAR_TPLACE >= 4) continue;
    xml::XmlNode* winner = AddResultElement(list, "Medal_Winner");
    SetResultAttribute(winner, "Type", os::UpperAscii(MedalTypeCode(entry.PAR_TPLACE)));
    SetResultAttribute(winner, "NOC", block::EntryPersons[row].PCT_NAT);
    if (type == 'S' || type == 'T') {
      SetResultAttribute(AddResultElement(winner, "Athlete"), "ID",
                         block::EntryPersons[row].PCT_REGNUM);
    } else {
      SetResultAttribute(AddResultElement(winner, "Athlete"), "ID",
                         block::EntryPartners1[row].PCT_REGNUM);
      SetResultAttribute(AddResultElement(winner, "Athlete"), "ID",
                         block::EntryPartners2[row].PCT_REGNUM);
    }
  }
}

}  // namespace

int WriteCategoryMedallists() {
  xml::XmlNode* header = BeginResultDocument("Event_Header");
  AddEventDateTime(header);
  // The body follows only a header that was written.
  if (!SaveResultDocument()) return 1;
  xml::XmlNode* lists = BeginResultDocument("Medallists_Lists");
  AddMedalWinners(AddResultElement(lists, "Medallists_List"));
  AppendResultDocument();
  return 1;
}

}  // namespace skx::olympic
