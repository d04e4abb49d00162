/*
 * Turns menu text in the INI file into menu items and, later, into report jobs. Each entry has a
 * key with item 00 for its kind and caption, and items 01 to 99 for its outputs.
 * WriteDefaultOutputMenu seeds the keys from a built-in table, BuildOutputMenu reads them into
 * popups, and RunOutputMenuCommand gets back from a command to its entry and queues the outputs.
 * Values are read from the INI file at each use, so a changed output item takes effect without
 * rebuilding the menu.
 */
#include "outputs/output_windows/output_menu.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "outputs/report_defs/report_definitions.h"
#include "outputs/report_jobs/job_preparation.h"
#include "platform/os/ini.h"
#include "platform/ui/menu.h"

namespace skx::outputs {

namespace {

constexpr const char* kSection = "OUTPUT-MENU";
constexpr const char* kCustomSection = "OUTPUT-MENU-CUSTOM";
// Passed as the default of an INI read, it tells a missing key from an empty value; a value stored
// as exactly this text also counts as missing.
constexpr const char* kAbsent = "NIX";
// The item part of a key has two digits, which sets this limit.
constexpr int kOutputsPerEntry = 99;
// Index of the popup in the menu bar; it must follow if popups are added before it.
constexpr int kOutputPopup = 3;

// One row of the built-in menu: a kind and its text, or an output ('O') of
// the item before it.
struct TemplateRow {
  // 'P', 'I', 'S' and 'E' rows start a new entry; an 'O' row belongs to the entry above it and
  // must not come first.
  char kind;
  const char* text;
  // Report index, read only for 'O' rows.
  int report;
};

// clang-format off
const TemplateRow kBuiltInMenu[] = {
    {'P', "Entries", 0},
    {'I', "Entries", 0}, {'O', "", 0},
    {'I', "Entries All", 0}, {'O', "", 1},
    {'I', "Entries Of Groups", 0}, {'O', "", 2},
    {'I', "Entries With Birthdate", 0}, {'O', "", 3},
    {'I', "Entries With Birthdate All", 0}, {'O', "", 4},
    {'I', "Entries With Music", 0}, {'O', "", 5},
    {'I', "Planned Program Content - Checklist", 0}, {'O', "", 98},
    {'I', "Members Of Team", 0}, {'O', "", 6},
    {'I', "Personal Best", 0}, {'O', "", 87},
    {'I', "Seasons Best", 0}, {'O', "", 88},
    {'I', "Time Schedule Without Names", 0}, {'O', "", 18},
    {'I', "Time Schedule Without Names All", 0}, {'O', "", 19},
    {'I', "Competition Time Overview", 0}, {'O', "", 22},
    {'E', "", 0},
    {'P', "Judges", 0},
    {'I', "Judges", 0}, {'O', "", 11},
    {'I', "Judges For Segment", 0}, {'O', "", 12},
    {'E', "", 0},
    {'P', "Starting Order", 0},
    {'I', "Starting Order", 0}, {'O', "", 13},
    {'I', "Starting Order With ClubNames", 0}, {'O', "", 14},
    {'I', "Starting Order With CurrentRank", 0}, {'O', "", 15},
    {'I', "Starting Order With Music", 0}, {'O', "", 17},
    {'I', "Starting Order With FD Name", 0}, {'O', "", 94},
    {'I', "Planned Program Content Press", 0}, {'O', "", 106},
    {'I', "Time Schedule", 0}, {'O', "", 20},
    {'I', "Time Schedule With Current Rank", 0}, {'O', "", 63},
    {'E', "", 0},
    {'P', "Judges Sheets", 0},
    {'I', "Judges Sheets Single Judge", 0}, {'O', "", 27},
    {'I', "Judges Sheets All Judges", 0}, {'O', "", 28},
    {'I', "Referee Sheet", 0}, {'O', "", 114},
    {'I', "Technical Specialist Sheet", 0}, {'O', "", 112}, {'O', "", 111},
    {'I', "Technical Controller Sheet", 0}, {'O', "", 113},
    {'S', "", 0},
    {'I', "Judges Sheets Single Judge Single Skater", 0}, {'O', "", 131},
    {'I', "Judges Sheets All Judges Single Skater", 0}, {'O', "", 132},
    {'I', "Technical Specialist Sheet Single Skater", 0}, {'O', "", 129}, {'O', "", 128},
    {'I', "Technical Controller Sheet Single Skater", 0}, {'O', "", 130},
    {'E', "", 0},
    {'P', "Result", 0},
    {'I', "Result", 0}, {'O', "", 32},
    {'I', "Result With Club Name", 0}, {'O', "", 57},
    {'I', "Result For Segment", 0}, {'O', "", 34},
    {'I', "Result For Segment Details", 0}, {'O', "", 119},
    {'I', "Judges Scores", 0}, {'O', "", 120},
    {'I', "Judges Scores with Referee", 0}, {'O', "", 127},
    {'I', "Deduction Protocol", 0}, {'O', "", 115},
    {'E', "", 0},
    {'P', "Protocol", 0},
    {'I', "Protocol Head Page", 0}, {'O', "", 49},
    {'I', "Judge For Protocol", 0}, {'O', "", 102},
    {'I', "Judge for Segment for Protocol", 0}, {'O', "", 103},
    {'E', "", 0},
    {'P', "Diplomas", 0},
    {'I', "Diplomas Singles 1-3", 0}, {'O', "", 51},
    {'I', "Diplomas Singles 4-", 0}, {'O', "", 52},
    {'I', "Diplomas Couples 1-3", 0}, {'O', "", 53},
    {'I', "Diplomas Couples 4-", 0}, {'O', "", 54},
    {'E', "", 0},
    {'P', "Evaluation", 0},
    {'I', "Competition Setup", 0}, {'O', "", 47},
    {'I', "List of elements - Scale of value", 0}, {'O', "", 99},
    {'I', "List of elements - Scale of value by Category", 0}, {'O', "", 155},
    {'I', "Version", 0}, {'O', "", 65},
    {'E', "", 0},
    {'P', "Calculation Setup", 0},
    {'I', "Calculation Setup Verification for Referee", 0}, {'O', "", 146},
    {'E', "", 0},
    {'I', "Warmup Printer", 0}, {'O', "", 66},
};
// clang-format on

std::string Key(int entry, int item) {
  char key[32];
  // Entry 12, item 3 gives "OM01203". The widths are minimums: entry 1000 gives "OM100000", which
  // still fits the buffer.
  std::snprintf(key, sizeof key, "OM%03d%02d", entry, item);
  return key;
}

// The built-in section wins for each key separately, and an empty value there still hides the
// custom one.
std::optional<std::string> MenuValue(const std::string& key) {
  std::string value = os::IniReadString(IniFilePath, kSection, key, kAbsent);
  if (value == kAbsent) value = os::IniReadString(IniFilePath, kCustomSection, key, kAbsent);
  if (value == kAbsent) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> OutputMenuValue(int entry, int item) {
  return MenuValue(Key(entry, item));
}

int WriteDefaultOutputMenu() {
  // "OM01000" is entry 10, item 0, the first key the loop below writes. If it exists nothing is
  // written, so edited menus are kept.
  if (os::IniReadString(IniFilePath, kSection, "OM01000", kAbsent) != kAbsent) return 0;
  int entry = 0;
  int output = 0;
  for (const TemplateRow& row : kBuiltInMenu) {
    std::string value;
    if (row.kind == 'O') {
      const ReportDefinition* report = ReportByIndex(row.report);
      // Gives "O,name,1,Printer" or "O,name,1,Dialog", the field order RunOutputMenuCommand scans.
      // The counter is raised before use, so the first output of an entry is item 01.
      value = std::string("O,") + report->name + ",1," +
              (report->printKind == '3' ? "Printer" : "Dialog");
      (void)os::IniWriteString(IniFilePath, kSection, Key(entry, ++output), value);
      continue;
    }
    // A popup starts at the next multiple of ten, other rows take the next number. The first popup
    // is entry 10, its thirteen items are 11 to 23 and its end is 24; the second popup then starts
    // at 24 / 10 * 10 + 10 = 30.
    entry = row.kind == 'P' ? entry / 10 * 10 + 10 : entry + 1;
    // Output numbers start again for each entry.
    output = 0;
    value = std::string(1, row.kind) + "," + row.text;
    (void)os::IniWriteString(IniFilePath, kSection, Key(entry, 0), value);
  }
  return 0;
}

int ClearOutputMenuSection() {
  (void)os::IniDeleteSection(IniFilePath, kSection);
  return 0;
}

std::vector<OutputMenuEntry> ReadOutputMenuEntries() {
  std::vector<OutputMenuEntry> entries;
  // Numbers may have gaps, as the built-in menu does between popups, so the whole range is tried
  // and missing or empty entries are skipped.
  for (int n = 1; n <= OUTPUT_MENU_ENTRIES; ++n) {
    const auto value = MenuValue(Key(n, 0));
    if (!value.has_value() || value->empty()) continue;
    const char kind = (*value)[0];
    // "P,Result" gives kind 'P' and text "Result"; a value of two characters or fewer, such as
    // "E,", gives an empty text.
    entries.push_back({n, kind, value->size() > 2 ? value->substr(2) : ""});
  }
  return entries;
}

int BuildOutputMenu(ui::Menu* menuBar) {
  ui::Menu* output = ui::GetSubMenu(menuBar, kOutputPopup);
  if (output == nullptr) return 0;
  // Removes whatever stands first, so a second call on the same menu bar would take away a real
  // entry.
  ui::DeleteMenuItem(output, 0, ui::By::Position);
  // Entries outside a popup go straight into the output menu.
  ui::Menu* current = output;
  std::string caption;
  for (const OutputMenuEntry& entry : ReadOutputMenuEntries()) {
    switch (entry.kind) {
      case 'P':
        // The new popup is only held here with its caption; it joins the menu at its 'E' entry. A
        // 'P' without an 'E' therefore never shows, and popups cannot be nested.
        current = ui::CreateMenu();
        caption = entry.text;
        break;
      case 'I':
        // The number is carried in the command, from which RunOutputMenuCommand subtracts the base
        // again.
        ui::InsertMenuItem(current, -1, OUTPUT_MENU_COMMAND_BASE + entry.number, entry.text);
        break;
      case 'S':
        ui::InsertMenuSeparator(current, -1);
        break;
      case 'E':
        // An 'E' with no open popup would insert the output menu into itself, hence the test.
        if (current != output) ui::InsertMenuPopup(output, -1, current, caption);
        current = output;
        break;
      default:
        break;
    }
  }
  return 0;
}

int RunOutputMenuCommand(int command, bool batch) {
  // Command 60011 runs entry 11.
  const int entry = command - OUTPUT_MENU_COMMAND_BASE;
  bool ask = true;
  // Fields an item leaves out keep the values of the item before it.
  char kind = 0;
  // These live outside the loop so that a short item can inherit; the widths in the scan below are
  // one less than the buffers, leaving room for the final zero.
  char name[128] = "";
  int copies = 1;
  char destination[80] = "";
  char file[128] = "";
  for (int i = 1; i <= kOutputsPerEntry; ++i) {
    const auto value = MenuValue(Key(entry, i));
    if (!value.has_value()) continue;
    // Scanning stops at the first field that does not match: "O,name,2" sets kind, name and copies
    // and leaves destination and file as they were. The file ends at the first white space.
    std::sscanf(value->c_str(), "%c,%127[^,],%d,%79[^,],%127s", &kind, name, &copies, destination,
                file);
    const int report = FindReportIndex(name);
    if (report < 0 || ReportByIndex(report) == nullptr) continue;  // HTML lists: no job
    MenuOutput output;
    CopyText(output.destination, destination);
    CopyText(output.file, file);
    output.copies = copies;
    const ReportDefinition* definition = ReportByIndex(report);
    // Without a code of its own a report gets its index padded to three digits: 6 gives "006", 34
    // gives "034", 120 stays "120".
    if (definition->orisCode[0] != '\0')
      CopyText(output.orisCode, definition->orisCode);
    else
      CopyText(output.orisCode, std::to_string(report)
                                    .insert(0, report < 10    ? "00"
                                               : report < 100 ? "0"
                                                              : "")
                                    .c_str());
    // In batch mode the target chosen in the dialog replaces the item's destination and copies;
    // the file remains the item's.
    if (batch) {
      CopyText(output.destination, CurrentJobDraft().output.destination);
      output.copies = CurrentJobDraft().output.copies;
    }
    (void)QueueMenuReport(report, ask && !batch, batch, output);
    // Cleared only after an item was handed on, so skipped items do not use up the question.
    ask = false;
  }
  return 0;
}

}  // namespace skx::outputs
