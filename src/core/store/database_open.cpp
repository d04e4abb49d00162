#include "core/store/database_open.h"

#include <iterator>
#include <memory>
#include <string>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/database_hooks.h"
#include "core/store/segment_save_mark.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_handles.h"
#include "core/store/table_schema.h"
#include "core/store/undo_copies.h"
#include "platform/os/file_stamp.h"
#include "platform/os/paths.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

const char* const kDatabaseTables[] = {
    "EVT",  "TEC", "CTE", "TEM", "TCC", "CAT", "SCP", "NAT", "PAT", "PAR", "PER", "PRF", "PPRF",
    "POAC", "OPE", "MOT", "PCT", "PCD", "PEL", "BST", "CVM", "TIM", "OBO", "OJE", "JPS", "PJS",
    "TTM",  "MES", "MED", "NEN", "ELM", "ELL", "DGR", "JEV", "JES", "JE4", "WBP", "WBG", "PTTM",
};

// The order in which CloseDatabase lets go of the tables.
const char* const kCloseOrder[] = {
    "EVT", "TEC", "CTE", "TEM", "TCC", "CAT", "SCP", "PER", "PRF", "PPRF", "POAC", "PAT", "PAR",
    "OPE", "MOT", "NAT", "PCT", "PCD", "PEL", "BST", "CVM", "TIM", "OBO",  "OJE",  "JPS", "PJS",
    "TTM", "MES", "NEN", "ELM", "ELL", "DGR", "JEV", "JES", "JE4", "WBP",  "WBG",  "MED", "PTTM",
};

// Filled here, when the first table opens: what the storage kit notices
// about tags of other programs goes to the program's log.
void LogStorageNotice(const std::string& text) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "%s", text.c_str());
}

std::unique_ptr<xbase::Table> OpenWith(const std::string& file, xbase::AccessMode mode,
                                       bool withIndex, const TableDescription& description) {
  xbase::SetNoticeHook(&LogStorageNotice);
  xbase::OpenOptions options;
  options.mode = mode;
  options.open_index = withIndex;
  options.id_tags = IdTagsOf(description);
  int result = xbase::kOk;
  return xbase::Table::Open(file, options, &result);
}

// The tables the element lists are read from.
const char* const kElementTables[] = {"ELM", "ELL", "DGR"};
constexpr size_t kElementTableCount = std::size(kElementTables);

// What the element lists in memory were loaded from: the loaders, and the
// element tables' files right after the load. Written raises `changed`: a
// write of this program to an element table (its dialogs, an import, a
// peer's change) reaches the lists at the next open; a file that another
// program replaced or wrote differs from its stamp.
struct ElementListSource {
  bool loaded = false;
  bool changed = false;
  ElementListLoaders loaders{};
  os::FileStamp files[kElementTableCount];
};

ElementListSource elementListSource;

void StampElementTables(os::FileStamp (&stamps)[kElementTableCount]) {
  for (size_t t = 0; t < kElementTableCount; ++t) {
    const xbase::Table* table = *HandleSlotOf(kElementTables[t]);
    stamps[t] = table != nullptr ? os::ReadFileStamp(table->Path()) : os::FileStamp{};
  }
}

// Called before the element tables close.
void NoteElementTableWrites() {
  for (const char* code : kElementTables) {
    const xbase::Table* table = *HandleSlotOf(code);
    if (table != nullptr && table->Changed()) elementListSource.changed = true;
  }
}

bool SameLoaders(const ElementListLoaders& a, const ElementListLoaders& b) {
  return a.loadElements == b.loadElements && a.loadElementDetails == b.loadElementDetails &&
         a.loadDifficultyGroups == b.loadDifficultyGroups;
}

// A reopen (every segment save ends with one) need not read thousands of
// elements again when nobody changed the tables they came from.
bool ElementListsCurrent() {
  const ElementListSource& source = elementListSource;
  if (!source.loaded || source.changed || !SameLoaders(source.loaders, CurrentElementListLoaders()))
    return false;
  os::FileStamp now[kElementTableCount];
  StampElementTables(now);
  for (size_t t = 0; t < kElementTableCount; ++t) {
    if (!os::SameFileStamp(source.files[t], now[t])) return false;
  }
  return true;
}

void LoadElementLists() {
  if (!ElementListLoadersRegistered() || ElementListsCurrent()) return;
  const ElementListLoaders& loaders = CurrentElementListLoaders();
  int32_t elements = loaders.loadElements();
  if (elements == -1) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Error loading ELM Table");
  } else if (elements == -2) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ALERT, 0,
               "Could not load all elements! Please reduce number of elements in database and "
               "inform Support.");
  } else if (elements > 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Loaded list of elements (%d elements).",
               elements);
  } else if (elements == 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ALERT, 0,
               "List of elements empty! Please import element XML file.");
  }
  if (loaders.loadElementDetails() != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Error loading ELL Table");
  if (loaders.loadDifficultyGroups() != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Error loading DGR Table");
  // Stamped after the load, which may have packed the element table.
  elementListSource.loaded = true;
  elementListSource.changed = false;
  elementListSource.loaders = loaders;
  StampElementTables(elementListSource.files);
}

}  // namespace

xbase::Table* OpenOrCreateTable(const char* name, const TableDescription& description) {
  std::string relative = name;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  std::string path = os::JoinPath(DataFolder, relative);
  std::string file = path + ".dbf";

  std::unique_ptr<xbase::Table> table;
  if (os::FindExistingPath(file)) {
    table = OpenWith(file, xbase::AccessMode::kShared, true, description);
    if (!table) {
      // Creating it anew would throw away whatever the file holds; a
      // locked or damaged table is the operator's to look at.
      LogMessage(
          0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
          "Error: Unable to open %s! The file exists but cannot be opened (in use or damaged).",
          file.c_str());
      return nullptr;
    }
  } else {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Generating Database and Index Files %s",
               path.c_str());
    int result = xbase::kOk;
    std::unique_ptr<xbase::Table> created =
        xbase::Table::Create(file, FieldDefsOf(description), TagDefsOf(description), &result);
    if (!created) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to create %s (%s)",
                 file.c_str(), xbase::ResultText(result));
      return nullptr;
    }
    (void)created->Close();  // nothing was written to it since Create wrote it whole
    table = OpenWith(file, xbase::AccessMode::kShared, true, description);
    if (!table) return nullptr;
  }
  const bool hasIndex = table->HasIndex();
  if (hasIndex && MissingTags(*table, description).empty()) return table.release();

  // No usable index, or one without some of the program's tags (a folder
  // another program indexed): built while others may read but not write.
  // Tags of other programs stay beside the program's own.
  (void)table->Close();  // opened for reading only; nothing is pending
  table = OpenWith(file, xbase::AccessMode::kDenyWrite, hasIndex, description);
  if (!table) return nullptr;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Generating Index File %s", path.c_str());
  const int indexed = table->HasIndex() ? table->AddTags(MissingTags(*table, description))
                                        : table->CreateIndex(TagDefsOf(description));
  if (indexed != xbase::kOk) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to index %s (%s)", file.c_str(),
               xbase::ResultText(indexed));
  }
  if (int result = table->Close(); result != xbase::kOk) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to close %s (%s)", file.c_str(),
               xbase::ResultText(result));
  }
  table = OpenWith(file, xbase::AccessMode::kShared, true, description);
  if (!table || !table->HasIndex()) return nullptr;
  return table.release();
}

int32_t OpenDatabase() {
  // Handles left from an earlier open are let go, so that after a failure
  // exactly the tables before the failing one are open.
  CloseDatabase();
  (void)TakeBackInterruptedChanges();  // logs what it does
  for (const char* code : kDatabaseTables) {
    xbase::Table** handle = HandleSlotOf(code);
    *handle = OpenOrCreateTable(code, *FindTableDescription(code));
    if (*handle == nullptr) return -1;
  }
  (void)CompleteInterruptedSegmentSave();  // logs what it does
  LoadElementLists();
  return 0;
}

int32_t CloseDatabase() {
  NoteElementTableWrites();
  for (const char* code : kCloseOrder) CloseTableHandle(*HandleSlotOf(code));
  return 0;
}

int32_t OpenCfgTable() {
  CloseTableHandle(CfgTable);
  CfgTable = OpenOrCreateTable("CFG", *FindTableDescription("CFG"));
  return CfgTable != nullptr ? 0 : -1;
}

int32_t CloseCfgTable() {
  CloseTableHandle(CfgTable);
  return 0;
}

std::span<const char* const> DatabaseTableCodes() { return kDatabaseTables; }

}  // namespace skx::store
