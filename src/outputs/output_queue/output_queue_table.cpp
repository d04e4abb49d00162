/*
 * Opens or rebuilds the queue table at start-up and moves single rows between the table and an
 * OutputJob. OutQueueInitDatabase takes the server lock first, counts what is left over, then
 * either empties the table in place or creates new files, and leaves queue.table open with its
 * index. TransferOquRecord passes every row through a store::OquRecord, with JobFromRecord and
 * RecordFromJob copying the columns in the two directions. It works on the table's current row and
 * selected tag, so callers share that position with it.
 */
#include "outputs/output_queue/output_queue_table.h"

#include <cstdio>

#include "core/log/log.h"
#include "core/store/field_transfer.h"
#include "core/store/record_mappings.h"
#include "core/store/record_transfer.h"
#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_schema.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

namespace {

// The result code is dropped, so callers learn of a failure from a null pointer.
std::unique_ptr<xbase::Table> OpenQueue(const std::string& file, xbase::AccessMode mode,
                                        bool withIndex) {
  xbase::OpenOptions options;
  options.mode = mode;
  options.open_index = withIndex;
  options.id_tags = {"OQU_ID"};
  int result = xbase::kOk;
  return xbase::Table::Open(file, options, &result);
}

// Mirror of RecordFromJob, and the two must name the same columns. A column missing there would be
// written back as zero or empty, because the record starts out cleared.
void JobFromRecord(const store::OquRecord& row, OutputJob& job) {
  job.OQU_ID = row.OQU_ID;
  job.OQU_STAT = row.OQU_STAT;
  CopyText(job.OQU_DATAD, row.OQU_DATAD);
  job.EVT_ID = row.EVT_ID;
  job.CAT_ID = row.CAT_ID;
  job.SCP_ID = row.SCP_ID;
  job.TEC_ID = row.TEC_ID;
  job.OQU_RPID = row.OQU_RPID;
  job.OQU_RPSID = row.OQU_RPSID;
  job.OQU_RPLVL = row.OQU_RPLVL;
  job.OQU_RPLANG = row.OQU_RPLANG;
  CopyText(job.OQU_RPFLAG, row.OQU_RPFLAG);
  CopyText(job.OQU_RPFLG2, row.OQU_RPFLG2);
  job.OQU_VERSNO = row.OQU_VERSNO;
  job.OQU_CORRNO = row.OQU_CORRNO;
  job.OQU_TESTFL = row.OQU_TESTFL;
  job.OQU_REVIFL = row.OQU_REVIFL;
  job.OQU_HDRTYP = row.OQU_HDRTYP;
  CopyText(job.OQU_EXTDT, row.OQU_EXTDT);
  CopyText(job.OQU_MSGLN1, row.OQU_MSGLNn[0]);
  CopyText(job.OQU_MSGLN2, row.OQU_MSGLNn[1]);
  job.OQU_OPROC = row.OQU_OPROC;
  job.OQU_ODEST = row.OQU_ODEST;
  job.OQU_OPOSTP = row.OQU_OPOSTP;
  CopyText(job.OQU_OFILE, row.OQU_OFILE);
  CopyText(job.OQU_OPRTN, row.OQU_OPRTN);
  CopyText(job.OQU_OXDATA, row.OQU_OXDATA);
  job.OQU_ONCOP = row.OQU_ONCOP;
  job.OQU_OSTRTP = row.OQU_OSTRTP;
  job.OQU_OENDP = row.OQU_OENDP;
  job.OQU_RRECAL = row.OQU_RRECAL;
  CopyText(job.OQU_RNAME, row.OQU_RNAME);
  for (int i = 0; i < JOB_FORMULA_SLOTS; ++i) {
    CopyText(job.FormulaNames[i], row.OQU_FMnnNA[i]);
    CopyText(job.FormulaValues[i], row.OQU_FMnnVA[i]);
  }
  job.OQU_NODIAG = static_cast<char>(row.OQU_NODIAG);
}

// The int16_t casts narrow the job's numbers to the record's width. Values must lie between -32768
// and 32767 to come back unchanged; 70000 would be stored as 4464.
void RecordFromJob(const OutputJob& job, store::OquRecord& row) {
  row.OQU_ID = job.OQU_ID;
  row.OQU_STAT = job.OQU_STAT;
  CopyText(row.OQU_DATAD, job.OQU_DATAD);
  row.EVT_ID = job.EVT_ID;
  row.CAT_ID = job.CAT_ID;
  row.SCP_ID = job.SCP_ID;
  row.TEC_ID = job.TEC_ID;
  row.OQU_RPID = static_cast<int16_t>(job.OQU_RPID);
  row.OQU_RPSID = static_cast<int16_t>(job.OQU_RPSID);
  row.OQU_RPLVL = static_cast<int16_t>(job.OQU_RPLVL);
  row.OQU_RPLANG = job.OQU_RPLANG;
  CopyText(row.OQU_RPFLAG, job.OQU_RPFLAG);
  CopyText(row.OQU_RPFLG2, job.OQU_RPFLG2);
  row.OQU_VERSNO = static_cast<int16_t>(job.OQU_VERSNO);
  row.OQU_CORRNO = static_cast<int16_t>(job.OQU_CORRNO);
  row.OQU_TESTFL = static_cast<int16_t>(job.OQU_TESTFL);
  row.OQU_REVIFL = static_cast<int16_t>(job.OQU_REVIFL);
  row.OQU_HDRTYP = static_cast<int16_t>(job.OQU_HDRTYP);
  CopyText(row.OQU_EXTDT, job.OQU_EXTDT);
  CopyText(row.OQU_MSGLNn[0], job.OQU_MSGLN1);
  CopyText(row.OQU_MSGLNn[1], job.OQU_MSGLN2);
  row.OQU_OPROC = static_cast<int16_t>(job.OQU_OPROC);
  row.OQU_ODEST = job.OQU_ODEST;
  row.OQU_OPOSTP = job.OQU_OPOSTP;
  CopyText(row.OQU_OFILE, job.OQU_OFILE);
  CopyText(row.OQU_OPRTN, job.OQU_OPRTN);
  CopyText(row.OQU_OXDATA, job.OQU_OXDATA);
  row.OQU_ONCOP = static_cast<int16_t>(job.OQU_ONCOP);
  row.OQU_OSTRTP = static_cast<int16_t>(job.OQU_OSTRTP);
  row.OQU_OENDP = static_cast<int16_t>(job.OQU_OENDP);
  row.OQU_RRECAL = static_cast<int16_t>(job.OQU_RRECAL);
  CopyText(row.OQU_RNAME, job.OQU_RNAME);
  for (int i = 0; i < JOB_FORMULA_SLOTS; ++i) {
    CopyText(row.OQU_FMnnNA[i], job.FormulaNames[i]);
    CopyText(row.OQU_FMnnVA[i], job.FormulaValues[i]);
  }
  row.OQU_NODIAG = job.OQU_NODIAG;
}

// The rows that wait or run, counted, and with `remove` every row deleted.
int DiscardRows(xbase::Table& table, bool remove) {
  int waiting = 0;
  (void)table.SelectTag(-1);
  // One caller passes a table opened without its index, so this walk must not depend on a tag.
  for (int r = table.Top(); r == xbase::kOk && !table.Eof(); r = table.Skip(1)) {
    if (table.Deleted()) continue;
    OutputJob job{};
    // Id -1 reads the row the walk stands on. Seeking by id would select a tag and move the
    // position.
    if (TransferOquRecord(table, -1, '<', job) == 1 &&
        (job.OQU_STAT == JOB_WAITING || job.OQU_STAT == JOB_RUNNING))
      ++waiting;
    if (remove) (void)table.Delete();
  }
  if (remove) (void)table.Flush();
  return waiting;
}

}  // namespace

const char* OutQueueName(bool standAlone) { return standAlone ? "OQUS" : "OQU"; }

bool OutQueueInitDatabase(OutQueue& queue, const std::string& folder, bool standAlone) {
  const char* name = OutQueueName(standAlone);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "OutQueueInitDatabase: Begin start! (%s)", name);
  const std::string base = os::JoinPath(folder, name);
  const std::string file = base + ".dbf";
  // A second call on the same queue first lets go of its earlier table and lock, and clears the
  // result fields, so they describe this attempt alone.
  queue.table.reset();
  queue.serverLock.Close();
  queue.inUse = false;
  queue.lockError.clear();
  queue.discarded = 0;
  // The lock comes before any access to the table, so an instance that does not get it neither
  // counts nor deletes rows.
  if (!queue.serverLock.TryOpen(os::ResolvePath(base + ".lck"))) {
    if (queue.serverLock.held_elsewhere())
      queue.inUse = true;
    else
      queue.lockError = queue.serverLock.error();
    return false;
  }
  bool heldByOthers = false;
  // The index is left out here because counting needs only the rows. If the open fails, for
  // instance because there is no table yet, discarded stays 0 and the code goes on to create one.
  if (auto shared = OpenQueue(file, xbase::AccessMode::kShared, false)) {
    heldByOthers = shared->OpenElsewhere();
    // Counting has to happen now, while the old rows still exist. This handle is then closed
    // before the files are removed below.
    queue.discarded = DiscardRows(*shared, false);
    (void)shared->Close();
  }
  // On this path the rows are deleted through the shared table. The count of that second pass is
  // ignored because the first pass has already filled discarded.
  if (heldByOthers) {
    // Deleting the files would take a row a writer is adding with them.
    queue.table = OpenQueue(file, xbase::AccessMode::kShared, true);
    if (queue.table == nullptr || !queue.table->HasIndex()) {
      queue.table.reset();
      return false;
    }
    (void)DiscardRows(*queue.table, true);
    return true;
  }
  // The results are not checked, since on a first run there is nothing to remove. Table and index
  // go together so that no old index is left beside a new table.
  std::remove(os::NativePath(os::ResolvePath(file)).c_str());
  std::remove(os::NativePath(os::ResolvePath(base + ".cdx")).c_str());
  // The stand-alone table OQUS has the same columns and tags as OQU, so one description serves
  // both names.
  const store::TableDescription* description = store::FindTableDescription("OQU");
  if (description == nullptr) return false;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "OutputServer: Creating OutQueue Table!");
  int result = xbase::kOk;
  auto created = xbase::Table::Create(file, store::FieldDefsOf(*description),
                                      store::TagDefsOf(*description), &result);
  if (created == nullptr) return false;
  (void)created->Close();
  created.reset();
  queue.table = OpenQueue(file, xbase::AccessMode::kShared, true);
  // A table without its index is refused because rows are later sought by the tags OQU_ID and
  // OQU_STAT.
  if (queue.table == nullptr || !queue.table->HasIndex()) {
    queue.table.reset();
    return false;
  }
  return true;
}

int TransferOquRecord(xbase::Table& table, int32_t id, char mode, OutputJob& job) {
  const store::RecordMapping* mapping = store::FindRecordMapping("OQU");
  if (mapping == nullptr) return -1;
  // With -1 the selected tag and the position stay as the caller set them; any other id selects
  // OQU_ID and moves to the row found.
  if (id != -1) {
    if (table.SelectTag("OQU_ID") != xbase::kOk) return -1;
    if (table.SeekNumber(id) != xbase::kOk) return -1;
  }
  store::OquRecord row{};
  if (mode == '<') {
    store::TransferRecordFields(*mapping, '<', &row, store::TransferHandle(&table));
    JobFromRecord(row, job);
    return 1;
  }
  // The record starts out cleared and all its mapped columns are written, so the job must be
  // complete. To change one column, read the row first and write the whole job back.
  RecordFromJob(job, row);
  store::TransferRecordFields(*mapping, '>', &row, store::TransferHandle(&table));
  if (table.Flush() != xbase::kOk) return -1;
  // Seeks by the id in the job, which may differ from the id passed in. OQU_ID stays selected
  // afterwards, so a caller walking the table in another order must restore its tag and row. A -1
  // from here means the row was written but not found again.
  if (table.SelectTag("OQU_ID") != xbase::kOk || table.SeekNumber(job.OQU_ID) != xbase::kOk)
    return -1;
  return 1;
}

}  // namespace skx::outputs
