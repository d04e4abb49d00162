/*
 * Finds the highest id in a table's field and remembers it per table, path and field in a list
 * guarded by one mutex. The first lookup reads the whole table; later ones ask the field's tag for
 * the highest live row and keep the larger of that and the remembered value. A deletion has to be
 * noted before the row is gone, and closing a table drops its entries. A lookup can move the
 * current row, so callers position the table afterwards.
 */
#include "core/store/last_ids.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <vector>

#include "core/store/table_handles.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// What LastId knows of a table handle's field: the highest value seen, the
// whole table read once included.
struct KnownHighest {
  const xbase::Table* table;
  std::string path;  // a later table object at the same address is another table
  std::string field;
  int32_t value;
};

std::mutex knownMutex;
std::vector<KnownHighest> known;

// The highest live value through a tag whose key is the field alone; false
// when the table has no such tag. Moves the current row; keeps the tag.
bool HighestByTag(xbase::Table* table, const std::string& field, int32_t* value) {
  int tag = table->FindTag(field);
  if (tag < 0) return false;
  // The key must be the bare field and not a character one: under a compound or text key the last
  // row need not hold the highest number.
  if (os::UpperAscii(os::TrimLeft(table->TagAt(tag)->expression)) != field ||
      table->Layout().fields[static_cast<size_t>(table->Layout().FindField(field))].type ==
          xbase::kCharacterField) {
    return false;
  }
  int selected = table->SelectedTag();
  table->SelectTag(tag);
  int result = table->Bottom();
  *value = result == xbase::kOk ? table->FieldByName(field)->Int() : 0;
  table->SelectTag(selected);
  // Reaching either end of the file means that no live row was found, which is a valid answer of
  // 0. Any other failure sends LastId back to reading the whole table.
  return result == xbase::kOk || result == xbase::kEof || result == xbase::kBof;
}

}  // namespace

int32_t LastId(xbase::Table* table, const char* idField) {
  if (table == nullptr || idField == nullptr) return -1;
  // Field names fold in ASCII alone, as the storage kit folds them.
  std::string field = os::UpperAscii(idField);
  if (table->Layout().FindField(field) < 0) return -1;
  std::lock_guard<std::mutex> lock(knownMutex);
  auto entry = std::find_if(known.begin(), known.end(), [&](const KnownHighest& k) {
    return k.table == table && k.field == field && k.path == table->Path();
  });
  int32_t live = 0;
  if (entry != known.end() && HighestByTag(table, field, &live)) {
    // With 12 remembered and row 12 deleted, the tag may report 11; the maximum stays 12, so the
    // next id is 13.
    entry->value = std::max(entry->value, live);
    return entry->value;
  }
  double highest = 0.0;
  int result = table->MaxValue(field, &highest);
  // kEof is accepted as well: highest then keeps its starting 0 unless MaxValue has set it.
  if (result != xbase::kOk && result != xbase::kEof) return -1;
  auto value = static_cast<int32_t>(highest);
  if (entry != known.end()) {
    entry->value = std::max(entry->value, value);
    return entry->value;
  }
  // Reached only when no entry matched, so it does not matter that erasing invalidates the
  // iterator found above.
  std::erase_if(known, [table](const KnownHighest& k) {
    return k.table == table && k.path != table->Path();
  });
  known.push_back({table, table->Path(), field, value});
  return value;
}

// Reads the ids from the current row, so it must run while that row is still the current one.
// Fields without an entry are passed over, since their first lookup reads every row anyway.
void NoteDeletedRow(xbase::Table* table) {
  std::lock_guard<std::mutex> lock(knownMutex);
  for (KnownHighest& k : known) {
    if (k.table != table) continue;
    if (xbase::Field* field = table->FieldByName(k.field))
      k.value = std::max(k.value, field->Int());
  }
}

void ForgetLastIds(const xbase::Table* table) {
  std::lock_guard<std::mutex> lock(knownMutex);
  std::erase_if(known, [table](const KnownHighest& k) { return k.table == table; });
}

// The handle expands inside the function body, so each call reads the table variable anew and
// gives -1 while it is null.
#define SKX_LAST_ID(Name, handle, field) \
  int32_t Last##Name##Id() { return LastId(handle, field); }

SKX_LAST_ID(Cat, CatTable, "CAT_ID")
SKX_LAST_ID(Cte, CteTable, "CTE_ID")
SKX_LAST_ID(Cvm, CvmTable, "CVM_ID")
SKX_LAST_ID(Dgr, DgrTable, "DGR_ID")
SKX_LAST_ID(Ell, EllTable, "ELL_ID")
SKX_LAST_ID(Elm, ElmTable, "ELM_ID")
SKX_LAST_ID(Evt, EvtTable, "EVT_ID")
SKX_LAST_ID(Jps, JpsTable, "JPS_ID")
SKX_LAST_ID(Mes, MesTable, "MES_ID")
SKX_LAST_ID(Mot, MotTable, "MOT_ID")
SKX_LAST_ID(Nat, NatTable, "NAT_ID")
SKX_LAST_ID(Nen, NenTable, "NEN_ID")
SKX_LAST_ID(Oou, OouTable, "OOU_ID")
SKX_LAST_ID(Ope, OpeTable, "OPE_ID")
SKX_LAST_ID(Par, ParTable, "PAR_ID")
SKX_LAST_ID(Pct, PctTable, "PCT_ID")
SKX_LAST_ID(Pel, PelTable, "PEL_ID")
SKX_LAST_ID(Pjs, PjsTable, "PJS_ID")
SKX_LAST_ID(Prf, PrfTable, "PRF_ID")
SKX_LAST_ID(Scp, ScpTable, "SCP_ID")
SKX_LAST_ID(Tcc, TccTable, "TCC_ID")
SKX_LAST_ID(Tec, TecTable, "TEC_ID")
SKX_LAST_ID(Tem, TemTable, "TEM_ID")
SKX_LAST_ID(Tim, TimTable, "TIM_ID")
SKX_LAST_ID(Ttm, TtmTable, "TTM_ID")
SKX_LAST_ID(Wbp, WbpTable, "WBP_ID")

#undef SKX_LAST_ID

int32_t LastWbgId() { return std::max<int32_t>(LastId(WbgTable, "WBG_ID"), 2); }

}  // namespace skx::store
