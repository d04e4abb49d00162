/*
 * Moves the fields of a nation or a code conversion between the caller's record and the dialog's
 * controls. RunRecordDialog calls open once to show the record and confirm on OK to read it back.
 * Both confirms return true, so OK closes the dialog whatever was typed. The record must outlive
 * the call, and no row is written here.
 */
#include "setup/masterdata/nation_dialogs.h"

#include "core/fields/text_fields.h"
#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "setup/masterdata/record_dialog.h"

namespace skx::setup {
namespace {

constexpr int kNationName = 2306;
constexpr int kShortName1 = 9195;
constexpr int kShortName2 = 9196;
constexpr int kAbbreviation = 2307;
constexpr int kSortOrder = 2308;
constexpr int kIsoCode = 2465;
constexpr int kNocCode = 2309;
constexpr int kTvName = 2464;      // shown only
constexpr int kLogoLetter = 1001;  // shown only

// Control ids count per dialog: 1001 is the table number in CVM_DLG but the logo letter in
// NAT_DLG.
constexpr int kTableNumber = 1001;
constexpr int kFrom = 2467;
constexpr int kTo = 2468;

}  // namespace

intptr_t EditNation(store::NatRecord* nation) {
  RecordDialog dialog;
  dialog.open = [nation](ui::Window* d) {
    ui::SetItemText(d, kNationName, nation->NAT_NAME);
    ui::SetItemText(d, kShortName1, nation->NAT_SN10);
    ui::SetItemText(d, kShortName2, nation->NAT_SN15);
    ui::SetItemText(d, kAbbreviation, nation->NAT_QEV);
    ui::SetItemText(d, kSortOrder, nation->NAT_SORT);
    ui::SetItemText(d, kIsoCode, nation->NAT_ISO);
    ui::SetItemText(d, kNocCode, nation->NAT_IOC);
    ui::SetItemText(d, kTvName, nation->NAT_TV);
    ui::SetItemText(d, kLogoLetter, nation->NAT_LOGO);
  };
  // NAT_TV and NAT_LOGO are not read back, so the record keeps the values it came with.
  dialog.confirm = [nation](ui::Window* d) {
    ReadTextField(d, kNationName, nation->NAT_NAME);
    ReadTextField(d, kShortName1, nation->NAT_SN10);
    ReadTextField(d, kShortName2, nation->NAT_SN15);
    ReadTextField(d, kAbbreviation, nation->NAT_QEV);
    ReadTextField(d, kSortOrder, nation->NAT_SORT);
    ReadTextField(d, kIsoCode, nation->NAT_ISO);
    ReadTextField(d, kNocCode, nation->NAT_IOC);
    return true;
  };
  return RunRecordDialog("NAT_DLG", dialog);
}

intptr_t EditCodeConversion(store::CvmRecord* conversion) {
  RecordDialog dialog;
  dialog.open = [conversion](ui::Window* d) {
    ui::SetItemInt(d, kTableNumber, conversion->CVT_ID, false);
    ui::SetItemText(d, kFrom, conversion->CVM_FROM);
    ui::SetItemText(d, kTo, conversion->CVM_TO);
  };
  dialog.confirm = [conversion](ui::Window* d) {
    // Read as unsigned, to match how open shows the number.
    conversion->CVT_ID = static_cast<int32_t>(ReadUnsignedField(d, kTableNumber));
    ReadTextField(d, kFrom, conversion->CVM_FROM);
    ReadTextField(d, kTo, conversion->CVM_TO);
    return true;
  };
  return RunRecordDialog("CVM_DLG", dialog);
}

}  // namespace skx::setup
