#include "core/store/structure_upgrade.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/current_cfg.h"
#include "core/store/data_files.h"
#include "core/store/database_open.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_handles.h"
#include "core/store/table_schema.h"
#include "core/util/file_search.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// The new table is built here, below the upgrade folder, and moved into the
// data folder only when every row is in it.
constexpr const char* kBuildFolder = "$$build";

// Versions before this one kept verification rules that are not carried over.
constexpr int32_t kFirstKeptRulesVersion = 11010;

// The 34 tables carried over, in this order.
const char* const kKeptTables[] = {
    "CFG", "EVT", "TEC", "CTE", "TEM", "TCC", "CAT", "SCP", "NAT", "PAT", "PAR", "PER",
    "PRF", "OPE", "MOT", "PCT", "PCD", "PEL", "BST", "CVM", "TIM", "OBO", "OJE", "JPS",
    "PJS", "TTM", "MED", "MES", "NEN", "ELM", "ELL", "DGR", "WBG", "WBP",
};

// Report tables the next open rebuilds empty.
const char* const kReportTables[] = {"PPRF", "POAC", "JEV", "JES", "JE4", "PTTM"};
// Output queue files of the working folder.
const char* const kWorkingFiles[] = {"OQU", "OQUS", "RRIN", "MED"};

bool IsBlank(const std::string& text) { return os::TrimLeft(text).empty(); }

std::string TrimmedText(const xbase::Field& field) {
  std::string text(os::TrimRight(field.Str()));
  if (text.size() > 256) text.resize(256);
  return text;
}

// Every row of the old table in record order, deleted ones included, into the
// new one; only the fields both have. False when a row could not be written.
bool CopyRows(xbase::Table& old, xbase::Table& fresh, const TableDescription& description) {
  std::vector<std::pair<int, int>> shared;  // old field index, new field index
  for (const FieldDescription& field : description.Fields()) {
    int from = old.Layout().FindField(field.name);
    int to = fresh.Layout().FindField(field.name);
    if (from >= 0 && to >= 0) shared.emplace_back(from, to);
  }
  old.SelectTag(-1);
  fresh.SelectTag(-1);
  for (int r = old.Top(); r == xbase::kOk; r = old.Skip(1)) {
    if (fresh.AppendBlank() != xbase::kOk) return false;
    for (const auto& [from, to] : shared)
      fresh.FieldAt(to)->Assign(TrimmedText(*old.FieldAt(from)));
    if (old.Deleted() && fresh.Delete() != xbase::kOk) return false;
  }
  return fresh.Flush() == xbase::kOk;
}

void RemoveBuildFiles(const std::string& buildFolder, const char* code) {
  DeleteTableFile(buildFolder, code, "dbf");
  DeleteTableFile(buildFolder, code, "cdx");
}

// What becomes of the files a rebuild replaces.
enum class OldFiles {
  kNone,   // there was no table: a copy of an earlier one is stale and goes
  kKeep,   // a table of another structure: its files are kept in the upgrade folder
  kEqual,  // a table of the built-in structure: the rebuilt one holds the
           // same, so nothing is copied and the upgrade folder keeps what it has
};

// True when the table has the fields of the description, in its order and of
// its types and sizes: rebuilding it loses nothing.
bool HasBuiltInFields(const xbase::Table& table, const TableDescription& description) {
  const xbase::RecordLayout want = xbase::LayoutOf(FieldDefsOf(description));
  const xbase::RecordLayout& have = table.Layout();
  return have.record_length == want.record_length &&
         std::equal(have.fields.begin(), have.fields.end(), want.fields.begin(), want.fields.end(),
                    [](const xbase::FieldLayout& a, const xbase::FieldLayout& b) {
                      return strcasecmp(a.name.c_str(), b.name.c_str()) == 0 && a.type == b.type &&
                             a.length == b.length && a.decimals == b.decimals;
                    });
}

// Keeps the pre-upgrade files in the upgrade folder, then puts the new ones
// in their place. The old index goes first: a new table must never meet the
// old table's index, and a table without index gets it rebuilt on open.
bool ReplaceTableFiles(const std::string& upgradeFolder, const std::string& buildFolder,
                       const char* code, OldFiles old) {
  std::string dataFolder = DataFolder;
  if (old == OldFiles::kKeep) {
    if (!CopyFileOver(TableFilePath(dataFolder, code, "dbf"),
                      TableFilePath(upgradeFolder, code, "dbf"))) {
      return false;
    }
    if (TableFileExists(dataFolder, code, "cdx")) {
      if (!CopyFileOver(TableFilePath(dataFolder, code, "cdx"),
                        TableFilePath(upgradeFolder, code, "cdx"))) {
        return false;
      }
    } else {
      DeleteTableFile(upgradeFolder, code, "cdx");
    }
  } else if (old == OldFiles::kNone) {
    DeleteTableFile(upgradeFolder, code, "dbf");
    DeleteTableFile(upgradeFolder, code, "cdx");
  }
  std::string dbf = TableFilePath(dataFolder, code, "dbf");
  std::string cdx = TableFilePath(dataFolder, code, "cdx");
  if (!DeleteTableFile(dataFolder, code, "cdx")) return false;
  if (!MoveFileOver(TableFilePath(buildFolder, code, "dbf"), dbf)) return false;
  return MoveFileOver(TableFilePath(buildFolder, code, "cdx"), cdx);
}

// The folder goes when nothing is in it; one that holds anything stays.
void RemoveIfEmpty(const std::string& folder) { (void)::rmdir(os::NativePath(folder).c_str()); }

// What the rebuild made for itself goes: the build's files, then the folders
// when nothing is left in them. Kept copies, and files another run left,
// keep their folders.
void RemoveWhatTheRebuildMade(const std::string& upgradeFolder, const std::string& buildFolder,
                              const char* code) {
  RemoveBuildFiles(buildFolder, code);
  RemoveIfEmpty(buildFolder);
  RemoveIfEmpty(upgradeFolder);
}

}  // namespace

int32_t UpdateTableStructure(const TableDescription& description) {
  const char* code = description.code;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Updating Database Structure Table %s", code);
  std::string upgradeFolder = os::JoinPath(DataFolder, kUpgradeFolder);
  std::string buildFolder = os::JoinPath(upgradeFolder, kBuildFolder);
  CreateFolderPath(buildFolder.c_str());
  RemoveBuildFiles(buildFolder, code);

  std::unique_ptr<xbase::Table> old;
  bool hadTable = TableFileExists(DataFolder, code, "dbf");
  if (hadTable) {
    xbase::OpenOptions options;
    options.open_index = false;
    options.read_only = true;
    int result = xbase::kOk;
    old = xbase::Table::Open(TableFilePath(DataFolder, code, "dbf"), options, &result);
    if (!old) {
      LogMessage(
          0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
          "Error: Unable to read table %s for the structure update! The table is left as it is.",
          code);
      RemoveWhatTheRebuildMade(upgradeFolder, buildFolder, code);
      return 0;
    }
  }

  // The rows go in before the tags are built, so that a unique tag meeting
  // duplicates written by other programs keeps every row's values.
  std::string buildFile = TableFilePath(buildFolder, code, "dbf");
  int result = xbase::kOk;
  std::unique_ptr<xbase::Table> fresh =
      xbase::Table::Create(buildFile, FieldDefsOf(description), {}, &result);
  bool complete = fresh != nullptr && (!old || CopyRows(*old, *fresh, description)) &&
                  fresh->CreateIndex(TagDefsOf(description)) == xbase::kOk;
  const OldFiles oldFiles = !old                                  ? OldFiles::kNone
                            : HasBuiltInFields(*old, description) ? OldFiles::kEqual
                                                                  : OldFiles::kKeep;
  if (old) (void)old->Close();  // read only; nothing is pending
  // The copy counts as complete only when its last writes reach the file.
  if (fresh && fresh->Close() != xbase::kOk) complete = false;
  if (!complete || !ReplaceTableFiles(upgradeFolder, buildFolder, code, oldFiles)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Error: Structure update of table %s failed! The table is left as it is.", code);
  }
  RemoveWhatTheRebuildMade(upgradeFolder, buildFolder, code);
  return 0;
}

int32_t FillNewFieldDefaults(const TableDescription& description) {
  static const char* const kDefaults[][2] = {
      {"SCP_DEMJ01", "-1"}, {"SCP_DEMJ02", "-1"}, {"SCP_DEMJ03", "-1"},
      {"SCP_START", "0"},   {"PCT_CURFLG", "1"},
  };
  std::unique_ptr<xbase::Table> table(OpenOrCreateTable(description.code, description));
  if (!table) return 1;
  std::vector<std::pair<xbase::Field*, const char*>> fields;
  for (const auto& entry : kDefaults) {
    if (FindFieldDescription(description, entry[0]) == nullptr) continue;
    if (xbase::Field* field = table->FieldByName(entry[0])) fields.emplace_back(field, entry[1]);
  }
  table->SelectTag(-1);
  for (int r = table->Top(); r == xbase::kOk && !fields.empty(); r = table->Skip(1)) {
    for (const auto& [field, value] : fields) {
      if (IsBlank(field->Str())) field->Assign(value);
    }
  }
  if (int result = table->Close(); result != xbase::kOk) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Error: Defaults of new fields in %s not stored (%s)", description.code,
               xbase::ResultText(result));
  }
  return 1;
}

int32_t UpdateDatabaseStructure() {
  std::string dataFolder = DataFolder;
  if (CurrentCfg.CFG_DBFVER < kFirstKeptRulesVersion) {
    DeleteTableFile(dataFolder, "WBP", "dbf");
    DeleteTableFile(dataFolder, "WBP", "cdx");
  }
  for (const char* code : kKeptTables) UpdateTableStructure(*FindTableDescription(code));
  FillNewFieldDefaults(*FindTableDescription("SCP"));
  FillNewFieldDefaults(*FindTableDescription("PCT"));
  for (const char* code : kReportTables) {
    DeleteTableFile(dataFolder, code, "dbf");
    DeleteTableFile(dataFolder, code, "cdx");
  }
  std::string workingFolder = WorkingFolder;
  for (const char* code : kWorkingFiles) {
    if (workingFolder.empty()) break;
    DeleteTableFile(workingFolder, code, "dbf");
    DeleteTableFile(workingFolder, code, "cdx");
  }
  return 0;
}

}  // namespace skx::store
