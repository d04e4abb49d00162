/*
 * Runs the two lists over the shared browse frame. Each function owns one record buffer, binds it
 * to its table with BindRecord and passes RunBrowseList a BrowseTable whose callbacks edit that
 * buffer and fill the lines. The dialogs change the buffer alone; reading and writing rows goes
 * through the accessor bound here. The callbacks hold references to the buffer, so it has to live
 * until RunBrowseList returns.
 */
#include "setup/masterdata/nation_browsers.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/masterdata/nation_dialogs.h"
#include "setup/masterdata/table_lines.h"

namespace skx::setup {
namespace {

constexpr int kNationTabStop = 40;
constexpr int kConversionTabStop = 180;
constexpr size_t kNationLineChars = 99;

}  // namespace

intptr_t BrowseNations() {
  // The current id is shared browse state, so it is reset before the list is set up.
  BrowseCurrentId = BROWSE_NO_ROW;
  auto nation = std::make_unique<store::NatRecord>();
  BrowseTable table;
  table.caption = "Working with Nations";
  BindRecord(table, &store::NatTable, "NAT_ID", *nation, store::NatAccess, store::LastNatId,
             &store::NatRecord::NAT_ID);
  table.edit = [&nation] { return EditNation(nation.get()); };
  table.deleteQuestion = "Are You sure ?";
  table.deleteCaption = "Delete nation";
  // Set for nations only; the conversion list leaves this caption unset.
  table.deleteAllCaption = "Delete all nations";
  table.tabStop = kNationTabStop;
  table.fill = [](ui::Window* dialog) {
    return AddTableLines(dialog, store::NatTable, "NAT_SORT", store::NatAccess,
                         [](const store::NatRecord& row, std::string& line, int32_t& id) {
                           // The cut counts the whole line: after a code of 3 characters, the tab
                           // and the blank, 94 of the 99 remain for the name.
                           line = CutLine(std::string(row.NAT_QEV) + "\t " + row.NAT_NAME,
                                          kNationLineChars);
                           id = row.NAT_ID;
                           return true;
                         });
  };
  return RunBrowseList("DBF_BROWSE", table);
}

intptr_t BrowseCodeConversions() {
  BrowseCurrentId = BROWSE_NO_ROW;
  auto conversion = std::make_unique<store::CvmRecord>();
  BrowseTable table;
  BindRecord(table, &store::CvmTable, "CVM_ID", *conversion, store::CvmAccess, store::LastCvmId,
             &store::CvmRecord::CVM_ID);
  table.edit = [&conversion] { return EditCodeConversion(conversion.get()); };
  table.deleteQuestion = " Are You sure ?";
  table.deleteCaption = "Delete record";
  table.tabStop = kConversionTabStop;
  table.fill = [](ui::Window* dialog) {
    return AddTableLines(dialog, store::CvmTable, "CVM_SORT", store::CvmAccess,
                         [](const store::CvmRecord& row, std::string& line, int32_t& id) {
                           // Only the source code is listed, uncut; CVM_TO is seen in the dialog.
                           line = row.CVM_FROM;
                           id = row.CVM_ID;
                           return true;
                         });
  };
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
