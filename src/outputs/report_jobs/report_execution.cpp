/*
 * Turns a queued job into a viewer run: the preparation fills the job and a PreparedReport, a log
 * line records the run, and StartReportJob receives both. The loaded segment and category are
 * shared state that the preparation may replace and then reads, so its steps depend on their
 * order.
 */
#include "outputs/report_jobs/report_execution.h"

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/util/file_search.h"
#include "core/util/plain_file_name.h"
#include "outputs/page_pieces/level_file_prefix.h"
#include "outputs/report_jobs/report_file.h"
#include "outputs/report_jobs/report_parameters.h"
#include "outputs/report_jobs/viewer_launch.h"
#include "scoring/segment/segment_load.h"

namespace skx::outputs {

namespace {

bool processing = false;

}  // namespace

PreparedReport PrepareViewerJob(OutputJob& job) {
  // Goes first because it can load the job's segment, and the file name, flag and title below read
  // the loaded category.
  AddReportParameters(job);
  PreparedReport prepared;
  prepared.baseName = MapReportFileName(job, *block::LoadedCategory);
  prepared.reportPath = FindReportFile(job, prepared.baseName);
  prepared.formula = BuildSelectionFormula(job);
  SetReportFlag(job, *block::LoadedCategory);
  // A job with its own printer settings (batch print) names the level it
  // was made for, which may not be the loaded one.
  if (job.OQU_NODIAG == 1) (void)scoring::LoadSegment(job.EVT_ID, job.CAT_ID, job.SCP_ID);
  const char* levelPrefix = BuildLevelFilePrefix(*block::LoadedEvent, *block::LoadedCategory,
                                                 *block::CurrentSegment, 'S');
  prepared.title = SetOrisPdfName(job, "", prepared.baseName, true, levelPrefix);
  // The PDF feed's job names its file: the one its Distribute sends.
  const bool feedPdf = job.OQU_ODEST == DEST_PDF_FEED || job.OQU_ODEST == DEST_PDF_PRINTER ||
                       job.OQU_ODEST == DEST_PDF_PRINTER2;
  const std::string named = PlainFileName(FileNameOfPath(job.OQU_OFILE));
  // An output path that yields no file name leaves the title from SetOrisPdfName in place.
  if (feedPdf && !named.empty()) prepared.title = named;
  return prepared;
}

int ProcessReportJob(OutputJob& job) {
  if (processing) return 0;
  // Stays set until StartReportJob returns, so a nested call cannot replace the loaded segment or
  // the print tables midway.
  processing = true;
  const PreparedReport prepared = PrepareViewerJob(job);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             "Report viewer: Processing jobno %d in %s for %s report %s to %c %s", job.OQU_ID,
             job.OQU_DATAD, job.OQU_EXTDT, job.OQU_RNAME, job.OQU_ODEST, job.OQU_OFILE);
  StartReportJob(job, prepared);
  processing = false;
  return 0;
}

}  // namespace skx::outputs
