/*
 * Runs one output definition without the output list window: it is built from NAME=VALUE texts,
 * dispatched in Show or Distribute mode, and the report jobs it queued then go to the viewer.
 * SetDefinitionField fills the record field by field before RunDefinition takes it. RunDefinition
 * wraps the installed feeds and the message box hook with counters, so that failures which would
 * only appear in a box or a return value reach the exit code. The queue is emptied first and
 * drained last, with RunThroughViewer giving the verdict on each job.
 */
#include "definition_run.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/harness.h"
#include "core/channels/channel_config.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "olympic/cis_line_pacer.h"
#include "olympic/cis_writer.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/output_definitions.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/output_list/output_list_window.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "outputs/report_jobs/report_execution.h"
#include "outputs/report_jobs/viewer_launch.h"
#include "outputs/report_queue/report_queue.h"
#include "platform/os/clock.h"
#include "platform/os/cp1252.h"
#include "platform/ui/app.h"
#include "program/output_feeds/output_feeds.h"
#include "program/standins/standin_calls.h"

namespace skx::outputtool {

namespace {

// One budget for all channels together, not for each of them.
constexpr int64_t kLinkWaitMs = 5000;
// The limit for a single viewer job; its clock starts anew with each one.
constexpr int64_t kViewerWaitMs = 120000;

struct TextField {
  const char* name;
  char* (*member)(store::OouRecord&);
  size_t size;
};

// The whole text must be a number: "12x" stops at the x and is refused. The empty text needs its
// own test, because strtol then leaves end on the terminating zero. *value is written even when
// the result is false.
bool ParseInt(const std::string& text, long* value) {
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0';
}

// Builds one TextField from a member name: the spelling to match, a captureless lambda that
// converts to the function pointer, and the size of the member's array, which is the limit
// CopyText gets.
#define SKX_TEXT(member)                                                                     \
  {                                                                                          \
#member, [](store::OouRecord & r) { return r.member; }, sizeof(store::OouRecord::member) \
  }

}  // namespace

// Tries the text fields, then the notes and the one-character type, and parses a number only for
// what is left. A text value such as OOU_NAME=12 is therefore never read as a number.
bool SetDefinitionField(store::OouRecord& record, const std::string& assignment) {
  // Only the first '=' separates, so OOU_NAME=A=B stores "A=B".
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) return false;
  const std::string name = assignment.substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  static const TextField texts[] = {
      SKX_TEXT(OOU_SORT),   SKX_TEXT(OOU_NAME),   SKX_TEXT(OOU_ORISID), SKX_TEXT(OOU_MGTYPE),
      SKX_TEXT(OOU_VERSIO), SKX_TEXT(OOU_CORREC), SKX_TEXT(OOU_WNVERS), SKX_TEXT(OOU_COMMT),
  };
  for (const TextField& text : texts) {
    if (name == text.name) {
      CopyText(text.member(record), text.size, value.c_str());
      return true;
    }
  }
  if (name == "OOU_NOTE1" || name == "OOU_NOTE2") {
    // The last digit of the name picks the slot: OOU_NOTE2 gives '2' - '1' = 1.
    CopyText(record.OOU_NOTEn[name.back() - '1'], value.c_str());
    return true;
  }
  if (name == "OOU_CAT_TY") {
    if (value.size() != 1) return false;
    record.OOU_CAT_TY = value[0];
    return true;
  }
  long number = 0;
  if (!ParseInt(value, &number)) return false;
  // Pointers and names are matched by position, so both arrays must keep the same order, and the
  // loop bound their length.
  int32_t* const wide[] = {&record.OOU_ID, &record.EVT_ID, &record.CAT_ID, &record.SCP_ID};
  const char* const wideNames[] = {"OOU_ID", "EVT_ID", "CAT_ID", "SCP_ID"};
  for (int i = 0; i < 4; ++i) {
    if (name == wideNames[i]) {
      *wide[i] = static_cast<int32_t>(number);
      return true;
    }
  }
  const struct {
    const char* name;
    int16_t* member;
  } shorts[] = {
      {"OOU_EVT", &record.OOU_EVT},       {"OOU_CAT", &record.OOU_CAT},
      {"OOU_SCP", &record.OOU_SCP},       {"OOU_SUBLVL", &record.OOU_SUBLVL},
      {"OOU_TEAM", &record.OOU_TEAM},     {"OOU_ISPDF", &record.OOU_ISPDF},
      {"OOU_ISXML", &record.OOU_ISXML},   {"OOU_ISCIS", &record.OOU_ISCIS},
      {"OOU_ISWNPA", &record.OOU_ISWNPA}, {"OOU_ISOBS", &record.OOU_ISOBS},
      {"OOU_TEST", &record.OOU_TEST},     {"OOU_REVISE", &record.OOU_REVISE},
  };
  for (const auto& field : shorts) {
    if (name == field.name) {
      *field.member = static_cast<int16_t>(number);
      return true;
    }
  }
  return false;
}

// Polls every 50 ms until the status leaves JOB_RUNNING or the time is up. A job that runs out of
// time still has the status JOB_RUNNING, which is not JOB_DONE, so it counts as failed.
bool RunThroughViewer(const outputs::OutputJob& job, const outputs::PreparedReport& prepared) {
  outputs::StartReportJob(job, prepared);
  const int64_t start = os::MonotonicMs();
  while (outputs::GetViewerStatus() == outputs::JOB_RUNNING &&
         os::MonotonicMs() - start < kViewerWaitMs) {
    usleep(50 * 1000);
    outputs::PollViewerStatus();
  }
  // Read before the mapping is closed.
  const char status = outputs::GetViewerStatus();
  outputs::CloseViewerJobMapping();
  return status == outputs::JOB_DONE;
}

int RunDefinition(const store::OouRecord& definition, int mode, const int32_t level[3]) {
  InstallOutputFeeds();
  // A PDF that was to go out and did not is a failed distribute: the box
  // says why, the exit code says that it did not happen.
  int pdfsNotSent = 0;
  outputs::OutputFeeds feeds = outputs::GetOutputFeeds();
  // The wrapper keeps the installed function and passes its result on unchanged. An absent feed
  // stays absent.
  if (feeds.sendPdfAsOdf) {
    feeds.sendPdfAsOdf = [&pdfsNotSent, send = feeds.sendPdfAsOdf](const store::OouRecord& pdf,
                                                                   const std::string& resultCode,
                                                                   const std::string& fileName) {
      const int sent = send(pdf, resultCode, fileName);
      if (sent == 0) ++pdfsNotSent;
      return sent;
    };
  }
  // So is a result, commentator or ODF file that was to be distributed and
  // could not be written.
  int filesNotWritten = 0;
  // The writer's counter runs on, so only the growth since this point counts: 2 now and 3 at the
  // end add one file.
  const int cisNotAnnounced = olympic::CisWriter.filesNotAnnounced;
  for (outputs::FeedEntry* feed : {&feeds.resultXml, &feeds.odf}) {
    if (!*feed) continue;
    *feed = [&filesNotWritten, write = *feed](const store::OouRecord& row, int writeMode) {
      const int written = write(row, writeMode);
      // A zero counts only when distributing; for Show the error boxes decide.
      if (written == 0 && writeMode == outputs::FEED_DISTRIBUTE) ++filesNotWritten;
      return written;
    };
  }
  outputs::SetOutputFeeds(feeds);
  // A feed that makes nothing for Show says why in an error box (a folder
  // it cannot use): the exit code says that nothing was made.
  std::atomic<int> errorBoxes = 0;
  const MessageBoxHook boxes =
      SetMessageBoxHook([&errorBoxes](const char* text, const char* caption, BoxIcon icon) {
        if (icon == BoxIcon::Error) ++errorBoxes;
        std::fprintf(stderr, "%s: %s\n", os::Cp1252ToUtf8(caption).c_str(),
                     os::Cp1252ToUtf8(text).c_str());
      });
  // Jobs left from before would otherwise run and be reported as this definition's.
  outputs::ClearReportQueue();
  outputs::RegisterOutputFeeds();
  const int64_t start = os::MonotonicMs();
  // Only IP channels in use whose link is down are waited for. If the first takes 3 s, 2 s remain
  // for the others; when the time is up the run goes on without the link.
  for (Channel& channel : outputs::OvtpChannels) {
    while (channel.inUse != 0 && IsIpChannel(&channel) && channel.linkUp == 0 &&
           os::MonotonicMs() - start < kLinkWaitMs)
      usleep(20 * 1000);
  }
  outputs::SetOutputLevel(level[0], level[1], level[2], 1);
  (void)outputs::RunOutputDefinition(definition, mode);
  // The lines of a commentator sequence leave from a timer.
  while (olympic::CisLinesPending()) {
    // The timer needs its messages processed here, or the pending lines would never leave.
    ui::ProcessPendingMessages();
    usleep(5 * 1000);
  }
  // Taken after the last line has left, so that files written late are counted too.
  filesNotWritten += olympic::CisWriter.filesNotAnnounced - cisNotAnnounced;
  (void)outputs::CloseOvtpChannels();
  int result = harness::EXIT_DONE;
  while (outputs::QueuedJobCount() > 0) {
    // A copy, because the entry is removed from the queue before the job runs. A failed job does
    // not stop the ones behind it.
    outputs::OutputJob job = outputs::ReportQueue()[0];
    (void)outputs::RemoveReportJob(0);
    const outputs::PreparedReport prepared = outputs::PrepareViewerJob(job);
    const bool done = RunThroughViewer(job, prepared);
    if (!done) result = harness::EXIT_DIFFERENCE;
    std::printf("JOB\t%d\t%c\t%s\t%s\t%d.%d\t%d\t%s\n", job.OQU_RPID, job.OQU_ODEST,
                done ? "done" : "failed", os::Cp1252ToUtf8(prepared.title.c_str()).c_str(),
                job.OQU_VERSNO, job.OQU_CORRNO, job.OQU_TESTFL,
                os::Cp1252ToUtf8(job.OQU_MSGLN1).c_str());
    for (int i = 0; i < outputs::JOB_FORMULA_SLOTS; ++i) {
      if (job.FormulaNames[i][0] == '\0') continue;
      std::printf("FORMULA\t%s\t%s\n", os::Cp1252ToUtf8(job.FormulaNames[i]).c_str(),
                  os::Cp1252ToUtf8(job.FormulaValues[i]).c_str());
    }
  }
  (void)SetMessageBoxHook(boxes);
  // The hook stayed in place during the viewer jobs, so error boxes raised there count as well.
  if (mode == outputs::FEED_SHOW && errorBoxes > 0) {
    std::fprintf(stderr, "output-tool: Show made nothing where an error box says so\n");
    result = harness::EXIT_DIFFERENCE;
  }
  for (const std::string& call : standins::TakeStandInCalls())
    std::printf("CALL\t%s\n", os::Cp1252ToUtf8(call.c_str()).c_str());
  if (pdfsNotSent > 0) {
    std::fprintf(stderr, "output-tool: %d PDF%s not sent\n", pdfsNotSent,
                 pdfsNotSent == 1 ? " was" : "s were");
    result = harness::EXIT_DIFFERENCE;
  }
  if (filesNotWritten > 0) {
    std::fprintf(stderr, "output-tool: %d file%s to distribute %s not written\n", filesNotWritten,
                 filesNotWritten == 1 ? "" : "s", filesNotWritten == 1 ? "was" : "were");
    result = harness::EXIT_DIFFERENCE;
  }
  return result;
}

}  // namespace skx::outputtool
