/*
 * Lets the operator set printer, copies, version, message lines and destination for the staged
 * report job. RegisterPrintDialog must run first: it stores the owner window and hands the dialog,
 * the schedule question and the default-printer lookup to the job code as functions.
 * ShowPrintDialog then runs the dialog, which fills its fields from the draft and the staged job
 * and writes back only on OK.
 */
#include "outputs/output_windows/print_dialog.h"

#include <cstdio>
#include <string>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_queue/report_queue.h"
#include "platform/os/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printers.h"

namespace skx::outputs {

namespace {

constexpr int kPrinterNameMax = 40;
constexpr int kMessageLineMax = 255;

ui::Window* dialogOwner = nullptr;
// Carries the argument of ShowPrintDialog to the dialog's handlers, so it is set before each run.
bool forExistingPdf = false;

const char* SystemDefaultPrinter() {
  // Static because the caller gets a pointer to it; the next call overwrites the name.
  static char name[64];
  const ui::PrinterList printers = ui::SystemPrinters();
  return CopyText(name, printers.defaultName.empty() ? "no Printer" : printers.defaultName.c_str());
}

std::string SelectedPrinter(ui::Window* dialog) {
  // A negative index means no selection and gives an empty name.
  const int selected = ui::ListCurSel(dialog, PRINT_PRINTERS_ID);
  std::string name = selected >= 0 ? ui::ListItemText(dialog, PRINT_PRINTERS_ID, selected) : "";
  // Longer names are cut to 40 bytes, so comparisons with the result see the cut name.
  if (name.size() > kPrinterNameMax) name.resize(kPrinterNameMax);
  return name;
}

void InitPrintDialog(ui::Window* dialog) {
  const JobDraft& draft = CurrentJobDraft();
  ui::SetItemInt(dialog, PRINT_COPIES_ID, StagedJobCopies());
  const ui::PrinterList printers = ui::SystemPrinters();
  for (const std::string& name : printers.names) ui::ListAddItem(dialog, PRINT_PRINTERS_ID, name);
  int selected = ui::ListFindText(dialog, PRINT_PRINTERS_ID, printers.defaultName, true);
  // When the default printer is not in the list, the first one is chosen.
  if (selected < 0) selected = 0;
  ui::ListSetCurSel(dialog, PRINT_PRINTERS_ID, selected);
  ui::SetItemInt(dialog, PRINT_VERSION_ID, draft.version);
  ui::SetItemInt(dialog, PRINT_CORRECTION_ID, draft.correction);
  ui::CheckRadioButton(dialog, PRINT_PREVIEW_ID, PRINT_PDF_ID, PRINT_PRINTER_ID);
  ui::CheckItem(dialog, PRINT_NEW_VERSION_ID, forExistingPdf ? 0 : 1);
  ui::SetEditLimit(dialog, PRINT_LINE1_ID, kMessageLineMax);
  ui::SetEditLimit(dialog, PRINT_LINE2_ID, kMessageLineMax);
  // Depends on the selection made above. For the PDF writer a file name is proposed: base name "A"
  // and report "B" give "A_B.pdf".
  if (SelectedPrinter(dialog) == PDF_WRITER_PRINTER) {
    char file[256];
    std::snprintf(file, sizeof file, "%s_%s.pdf", draft.fileBaseName, StagedJobReportName());
    ui::SetItemText(dialog, PRINT_FILE_ID, file);
  }
  ui::SetItemText(dialog, PRINT_REPORT_NAME_ID, StagedJobReportName());
}

void ConfirmPrintDialog(ui::Window* dialog) {
  const int32_t copies = ui::GetItemInt(dialog, PRINT_COPIES_ID);
  // The page range is fixed at 1 to 99; the dialog's handlers read none.
  SetJobPrinter(SelectedPrinter(dialog).c_str(), copies, 1, 99);
  SetJobVersion(ui::GetItemInt(dialog, PRINT_VERSION_ID),
                ui::GetItemInt(dialog, PRINT_CORRECTION_ID),
                ui::IsItemChecked(dialog, PRINT_TEST_ID) == 1 ? 1 : 0,
                ui::IsItemChecked(dialog, PRINT_REVISED_ID) == 1 ? 1 : 0);
  SetJobMessageLines(ui::GetItemText(dialog, PRINT_LINE1_ID).c_str(),
                     ui::GetItemText(dialog, PRINT_LINE2_ID).c_str());
  const std::string file = ui::GetItemText(dialog, PRINT_FILE_ID);
  if (file.empty())
    SetJobOutputFile("");
  else
    SetJobOutputFile(file[0] == '/' ? file.c_str() : os::JoinPath(WorkingFolder, file).c_str());
  // Clears any folder set on the job earlier, so the file entered here stands alone.
  SetJobOutputFolder("");
  if (ui::IsItemChecked(dialog, PRINT_PREVIEW_ID) == 1) {
    SetJobDestination(DEST_PREVIEW);
  } else if (ui::IsItemChecked(dialog, PRINT_PRINTER_ID) == 1) {
    SetJobDestination(DEST_PRINTER);
  } else if (ui::IsItemChecked(dialog, PRINT_ASCII_ID) == 1) {
    // For an existing PDF the PDF button matches no branch, and the job keeps the destination it
    // had.
    SetJobDestination(DEST_FILE);
  } else if (ui::IsItemChecked(dialog, PRINT_PDF_ID) == 1 && !forExistingPdf) {
    // The PDF printer is set up before the job is given its PDF destination.
    PdfPrinterSetup();
    SetJobDestination(DEST_PDF);
  }
}

}  // namespace

bool AskRecalculateSchedule() {
  // Only an explicit Yes counts; any other way of ending the box means no.
  return ui::ShowMessageBox(dialogOwner, "Re-calculate time schedule?", "Time Schedule",
                            ui::kBoxYesNo | ui::kBoxIconQuestion) == ui::kIdYes;
}

void RegisterPrintDialog(ui::Window* owner) {
  dialogOwner = owner;
  SetPrintDialog(ShowPrintDialog);
  SetScheduleQuestion(AskRecalculateSchedule);
  SetDefaultPrinterFunction(SystemDefaultPrinter);
}

int ShowPrintDialog(bool existingPdf) {
  forExistingPdf = existingPdf;
  const intptr_t result = ui::RunModalDialog("PRINT", dialogOwner, PrintDialogProc);
  // Any result other than OK, including a dialog that could not run, is reported as a cancel.
  return result == ui::kIdOk ? ui::kIdOk : ui::kIdCancel;
}

intptr_t PrintDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case ui::kMsgInitDialog:
      InitPrintDialog(dialog);
      return 1;
    case ui::kMsgCommand:
      if (ui::CommandId(wParam) == ui::kIdOk) {
        // The fields must be read while the dialog still exists, before it is ended.
        ConfirmPrintDialog(dialog);
        ui::EndDialog(dialog, ui::kIdOk);
        return 1;
      }
      if (ui::CommandId(wParam) == ui::kIdCancel) {
        // Nothing was written to the job up to here, so a cancel leaves it as it was staged.
        ui::EndDialog(dialog, ui::kIdCancel);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace skx::outputs
