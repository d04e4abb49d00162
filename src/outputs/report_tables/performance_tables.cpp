/*
 * Copies the performances loaded in the competition block into the print tables PPRF and POAC.
 * FillCopies empties the table and calls a row writer for each occupied slot; the writer appends a
 * row, writes the shared head and then its own fields. Numbered fields are addressed by names
 * built at run time, and the small helpers write to the table's current row, which is the one just
 * appended.
 */
#include "outputs/report_tables/performance_tables.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/competition_counts.h"
#include "outputs/report_tables/table_rows.h"
#include "platform/xbase/table.h"
#include "scoring/judges/report_table_emptying.h"

namespace skx::outputs {

namespace {

constexpr int kPrintedElements = 20;
constexpr int kComponentValueSlot = 15;  // the 16th mark of a component

// One numbered field name, "PRF_E01PNL" from ("PRF_E%02dPNL", 1).
const char* Numbered(const char* format, int number) {
  // Each call overwrites the same buffer, so a name must be used before the next one is built.
  // "PRF_E01PNL" takes 10 characters and fits with its terminator.
  static char name[16];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

// Record fields of 16 bits go out with type 'I'; TableRow::Number passes a 32-bit value with
// another type letter.
void Number(xbase::Table* table, const char* field, int16_t value) {
  store::TransferField(&value, 'I', store::ACCESS_WRITE, table, field, 0);
}

// The caller gives the size of the record's own array. The cast is needed because the transfer
// takes a non-const pointer, being used for reading as well.
void Text(xbase::Table* table, const char* field, const char* value, size_t size) {
  store::TransferField(const_cast<char*>(value), 'S', store::ACCESS_WRITE, table, field, size);
}

// The fields both copies share.
void WriteHead(xbase::Table* table, TableRow& row, const store::PrfRecord& p) {
  row.Id("PRF_ID", p.PRF_ID);
  row.Id("PAR_ID", p.PAR_ID);
  row.Id("SCP_ID", p.SCP_ID);
  Number(table, "PRF_STNUM", p.PRF_STNUM);
  Number(table, "PRF_STGNUM", p.PRF_STGNUM);
  Number(table, "PRF_PLACE", p.PRF_PLACE);
  Number(table, "PRF_INDEX", p.PRF_INDEX);
  row.Letter("PRF_STAT", p.PRF_STAT);
  Number(table, "PRF_POINTS", p.PRF_POINTS);
}

void WritePprfRow(xbase::Table* table, int slot) {
  const store::PrfRecord& p = block::Performances[slot];
  TableRow row(table);
  // Number and Text do not look at ok(), so after a refused append they would write to a row that
  // is not this performance's.
  if (!row.ok()) return;
  WriteHead(table, row, p);
  // Entries, Performances and EntryTeamMembers share the slot index.
  row.Id("PCT_ID", block::Entries[slot].PCT_ID);
  const store::TemRecord& member = block::Block->EntryTeamMembers[slot];
  // Without a team member the two fields stay as the blank row has them.
  if (member.TEM_ID > 0) {
    row.Id("TEM_ID", member.TEM_ID);
    row.Id("CTE_ID", member.CTE_ID);
  }
  Number(table, "PRF_M1TOT", p.PRF_M1TOT);
  Number(table, "PRF_M1RES", p.PRF_M1RES);
  Number(table, "PRF_M2TOT", p.PRF_M2TOT);
  Number(table, "PRF_M2RES", p.PRF_M2RES);
  row.Letter("PRF_DANCE", p.PRF_DANCE);
  Number(table, "PRF_QUALIF", p.PRF_QUALIF);
  for (int e = 0; e < kPrintedElements; ++e) {
    // Arrays count from 0 and field names from 1: e = 0 fills PRF_E01PNL, e = 19 fills PRF_E20PNL.
    const int n = e + 1;
    Text(table, Numbered("PRF_PNWE%02d", n), p.PRF_PNWEnn[e], sizeof p.PRF_PNWEnn[e]);
    Text(table, Numbered("PRF_XNAE%02d", n), p.PRF_XNAEnn[e], sizeof p.PRF_XNAEnn[e]);
    Number(table, Numbered("PRF_XBVE%02d", n), p.PRF_XBVEnn[e]);
    Number(table, Numbered("PRF_E%02dPNL", n), p.PRF_EnnPNL[e]);
    Number(table, Numbered("PRF_E%02dRES", n), p.PRF_EnnRES[e]);
    Text(table, Numbered("PRF_E%02dINF", n), p.PRF_EnnINF[e], sizeof p.PRF_EnnINF[e]);
    Number(table, Numbered("PRF_E%02dWBP", n), p.PRF_EnnWBP[e]);
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    Number(table, Numbered("PRF_C%02dPNL", c + 1), p.PRF_CnnPNL[c]);
  Number(table, "PRF_BONUSP", p.PRF_BONUSP);
  for (int d = 0; d < DEDUCTION_SLOTS; ++d)
    Number(table, Numbered("PRF_DED%02d", d + 1), p.PRF_DEDnn[d]);
}

void WritePoacRow(xbase::Table* table, int slot) {
  const store::PrfRecord& p = block::Performances[slot];
  TableRow row(table);
  if (!row.ok()) return;
  WriteHead(table, row, p);
  // Index 15 holds the 16th mark, so c = 0 copies PRF_CnnJnn[0][15] to PRF_C01J16.
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    Number(table, Numbered("PRF_C%02dJ16", c + 1), p.PRF_CnnJnn[c][kComponentValueSlot]);
}

int32_t FillCopies(xbase::Table* table, void (*write)(xbase::Table*, int)) {
  scoring::EmptyReportTable(table);
  if (table == nullptr) return 0;
  // The slot number is passed on, not the record, because a writer may need the other arrays of
  // that slot.
  for (int n = 0; n < block::MAX_ENTRIES; ++n)
    if (block::Performances[n].PRF_ID > 0) write(table, n);
  FlushTable(table);
  return 0;
}

}  // namespace

// The report number has no influence on the rows; the parameter lets FillPprfTable fit the hook it
// is registered with.
int32_t FillPprfTable(int32_t) { return FillCopies(store::PprfTable, WritePprfRow); }
int32_t FillPoacTable(int32_t) { return FillCopies(store::PoacTable, WritePoacRow); }

}  // namespace skx::outputs
