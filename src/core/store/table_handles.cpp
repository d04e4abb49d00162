/*
 * Keeps one global pointer per table and finds a table from its code, or a code from its table.
 * The lookups go through kSlots, which holds the addresses of the pointers, so they see whichever
 * tables are open at the time of the call. Code comparisons are case-sensitive: "PRF" is found,
 * "prf" is not. CloseTableHandle ends a table's life and resets its pointer, after which the
 * lookups treat it as closed.
 */
#include "core/store/table_handles.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/log/log.h"
#include "core/store/last_ids.h"
#include "platform/os/cp1252.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

xbase::Table* EvtTable = nullptr;
xbase::Table* TecTable = nullptr;
xbase::Table* CteTable = nullptr;
xbase::Table* TemTable = nullptr;
xbase::Table* TccTable = nullptr;
xbase::Table* CatTable = nullptr;
xbase::Table* ScpTable = nullptr;
xbase::Table* NatTable = nullptr;
xbase::Table* PatTable = nullptr;
xbase::Table* ParTable = nullptr;
xbase::Table* PerTable = nullptr;
xbase::Table* PrfTable = nullptr;
xbase::Table* PprfTable = nullptr;
xbase::Table* PttmTable = nullptr;
xbase::Table* PoacTable = nullptr;
xbase::Table* OpeTable = nullptr;
xbase::Table* MotTable = nullptr;
xbase::Table* PctTable = nullptr;
xbase::Table* PcdTable = nullptr;
xbase::Table* PelTable = nullptr;
xbase::Table* BstTable = nullptr;
xbase::Table* CvmTable = nullptr;
xbase::Table* TimTable = nullptr;
xbase::Table* OboTable = nullptr;
xbase::Table* OjeTable = nullptr;
xbase::Table* JpsTable = nullptr;
xbase::Table* PjsTable = nullptr;
xbase::Table* TtmTable = nullptr;
xbase::Table* MesTable = nullptr;
xbase::Table* MedTable = nullptr;
xbase::Table* NenTable = nullptr;
xbase::Table* ElmTable = nullptr;
xbase::Table* EllTable = nullptr;
xbase::Table* DgrTable = nullptr;
xbase::Table* JevTable = nullptr;
xbase::Table* JesTable = nullptr;
xbase::Table* Je4Table = nullptr;
xbase::Table* WbpTable = nullptr;
xbase::Table* WbgTable = nullptr;
xbase::Table* CfgTable = nullptr;
xbase::Table* OouTable = nullptr;

namespace {

// Holds the address of the global, not its value, so the constant list stays right while tables
// are opened and closed.
struct HandleSlot {
  const char* code;
  xbase::Table** handle;
};

// A handle without an entry here is unknown to HandleSlotOf, and TableCodeOf can then name its
// table only by file name.
const HandleSlot kSlots[] = {
    {"EVT", &EvtTable},   {"TEC", &TecTable},   {"CTE", &CteTable}, {"TEM", &TemTable},
    {"TCC", &TccTable},   {"CAT", &CatTable},   {"SCP", &ScpTable}, {"NAT", &NatTable},
    {"PAT", &PatTable},   {"PAR", &ParTable},   {"PER", &PerTable}, {"PRF", &PrfTable},
    {"PPRF", &PprfTable}, {"POAC", &PoacTable}, {"OPE", &OpeTable}, {"MOT", &MotTable},
    {"PCT", &PctTable},   {"PCD", &PcdTable},   {"PEL", &PelTable}, {"BST", &BstTable},
    {"CVM", &CvmTable},   {"TIM", &TimTable},   {"OBO", &OboTable}, {"OJE", &OjeTable},
    {"JPS", &JpsTable},   {"PJS", &PjsTable},   {"TTM", &TtmTable}, {"MES", &MesTable},
    {"MED", &MedTable},   {"NEN", &NenTable},   {"ELM", &ElmTable}, {"ELL", &EllTable},
    {"DGR", &DgrTable},   {"JEV", &JevTable},   {"JES", &JesTable}, {"JE4", &Je4Table},
    {"WBP", &WbpTable},   {"WBG", &WbgTable},   {"CFG", &CfgTable}, {"OOU", &OouTable},
    {"PTTM", &PttmTable},
};

// The order in which a received table name is looked up.
const char* const kNamedTables[] = {
    "BST", "CFG", "EVT", "TEC", "CTE", "TEM", "TCC", "CAT", "SCP",  "NAT",  "PCT", "PCD",
    "PEL", "PAT", "PAR", "OPE", "MOT", "CVM", "PER", "PRF", "PPRF", "POAC", "TIM", "OBO",
    "TTM", "JPS", "PJS", "MES", "NEN", "ELM", "ELL", "DGR", "JEV",  "WBP",  "WBG", "MED",
};

// Pairs of table code and id field. The code must be spelled as in kSlots, because IdFieldOfTable
// compares it with what TableCodeOf returns.
const char* const kIdFields[][2] = {
    {"PAR", "PAR_ID"}, {"PCT", "PCT_ID"}, {"SCP", "SCP_ID"}, {"BST", "BST_ID"}, {"OPE", "OPE_ID"},
    {"MOT", "MOT_ID"}, {"TIM", "TIM_ID"}, {"TTM", "TTM_ID"}, {"ELM", "ELM_ID"}, {"ELL", "ELL_ID"},
    {"DGR", "DGR_ID"}, {"OOU", "OOU_ID"}, {"PEL", "PEL_ID"}, {"NAT", "NAT_ID"}, {"PRF", "PRF_ID"},
    {"EVT", "EVT_ID"}, {"TEC", "TEC_ID"}, {"CTE", "CTE_ID"}, {"TEM", "TEM_ID"}, {"TCC", "TCC_ID"},
    {"CAT", "CAT_ID"},
};

}  // namespace

// The result is the address of the global, so a caller can set the handle as well as read it. It
// is non-null for a known code even while that table is closed.
xbase::Table** HandleSlotOf(const char* code) {
  if (code == nullptr) return nullptr;
  for (const HandleSlot& slot : kSlots) {
    if (std::strcmp(slot.code, code) == 0) return slot.handle;
  }
  return nullptr;
}

const char* TableCodeOf(const xbase::Table* table) {
  // Must come before the loop: a null table would equal the first closed handle and return that
  // table's code.
  if (table == nullptr) return "";
  // Tables copied from other systems may be spelled in lower case; the
  // handle slots know the code in its own spelling.
  for (const HandleSlot& slot : kSlots) {
    if (*slot.handle == table) return slot.code;
  }
  // Keeps the text alive after the return. The next call on this thread that gets this far
  // overwrites it, so a caller that needs it longer must copy it.
  thread_local std::string code;
  code = os::UpperCase1252(table->Name());
  return code.c_str();
}

void CloseTableHandle(xbase::Table*& handle) {
  if (handle == nullptr) return;
  // Done first, while the handle still points to a live table.
  ForgetLastIds(handle);
  // Closing writes what is still pending of the current row.
  if (int result = handle->Close(); result != xbase::kOk) {
    // A failed close is only logged; the table is still deleted and the handle cleared.
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to close %s (%s)",
               handle->Name().c_str(), xbase::ResultText(result));
  }
  delete handle;
  // The parameter is a reference, so the caller's own variable becomes null and a second call
  // returns at once. Other copies of the pointer are left dangling.
  handle = nullptr;
}

xbase::Table* TableByName(const char* code) {
  if (code == nullptr) return nullptr;
  for (const char* name : kNamedTables) {
    // The slot is dereferenced directly, so every name in kNamedTables needs an entry in kSlots.
    // The result is null while the table is closed.
    if (std::strcmp(name, code) == 0) return *HandleSlotOf(name);
  }
  return nullptr;
}

const char* IdFieldOfTable(const xbase::Table* table) {
  // Null gives the empty code, which matches no entry and so ends in the empty text.
  const char* code = TableCodeOf(table);
  for (const auto& entry : kIdFields) {
    if (std::strcmp(entry[0], code) == 0) return entry[1];
  }
  return "";
}

}  // namespace skx::store
