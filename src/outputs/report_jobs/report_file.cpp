/*
 * Derives from the report number, print language and loaded category which report file a job
 * opens, which flags it hands over and what its PDF is called. MapReportFileName gives the base
 * name, which FindReportFile turns into a path on disk and SetOrisPdfName into a title. Where
 * several numbers share one file, SetReportFlag can give each its own flag. The three functions
 * keep separate lists of report numbers, so a new report has to be checked against each of them.
 */
#include "outputs/report_jobs/report_file.h"

#include <cstdio>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/plain_file_name.h"
#include "outputs/report_defs/report_definitions.h"
#include "outputs/report_jobs/report_index_sets.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::outputs {

namespace {

// Folder RpXiGe and base name Entries give RpXiGe/Entries.RPT below ReportsFolder.
std::string ReportPathIn(const char* languageFolder, const std::string& baseName) {
  return os::JoinPath(os::JoinPath(ReportsFolder, languageFolder), baseName + ".RPT");
}

// The file as spelled on disk when it exists: the folders may differ in case
// (copied from another system), the name is taken literally.
std::string ExistingFile(const std::string& path) {
  const auto found = os::FindExistingPath(path);
  return found.has_value() ? *found : std::string();
}

}  // namespace

const char* LanguageFolder(char language) {
  switch (language) {
    case 'G':
      return "RpXiGe";
    case 'D':
      return "RpXiDu";
    case 'N':
      return "RpXiNo";
    case 'F':
      return "RpXiFr";
    case 'S':
      return "RpXiSv";
    case 'O':
      return "RpXiOg";
    // A letter without a folder of its own, 0 included, gets the English one, so the result is
    // never null.
    default:
      return "RpXiEn";
  }
}

// The numbers tested here take precedence over the report definitions. A number found in neither
// gives an empty base name, which FindReportFile logs as a missing file.
std::string MapReportFileName(const OutputJob& job, const store::CatRecord& loadedCategory) {
  const int r = job.OQU_RPID;
  if (r == 1) return "Entries";
  if (r == 4) return "EntriesWithBirthdate";
  if (r == 12) return "Judges";
  // The plan from numbers of 18 is read from its own table.
  if (r == 18) return "TimeScheduleWithoutNames";
  if (r == 19) return "TimeSchedule";
  if (InReports(r, {27, 28, 131, 132})) return "JudgesSheetsPlannedProgram";
  if (r == 50) return "Details";
  if (InReports(r, {51, 52})) return "DiplomaSingles";
  if (InReports(r, {53, 54})) return "DiplomaCouples";
  if (InReports(r, {55, 56})) return "DiplomaTeamMembers";
  if (r == 72) return "OWG_ResultForSegment";
  if (r == 85) return "EntryDataCheckListOfficials";
  if (r == 90) return "OWG_Result";
  if (r == 96) return "OWG_Judges";
  if (r == 103) return "JudgesForProtocol";
  if (InReports(r, {111, 128, 129})) return "TechnicalSpecialistSheet";
  if (r == 115) return "DeductionProtocol";
  if (InReports(r, {116, 117, 118, 122})) return "JEVScoreAndDiffs";
  // Either setting being non-zero picks JudgesScores; the other file is used when both are 0. The
  // answer is right only if the job's own category is the loaded one.
  if (InReports(r, {120, 127}))
    return loadedCategory.CAT_SECDRA != 0 || loadedCategory.CAT_ANOJDG != 0 ? "JudgesScores"
                                                                            : "JudgesScores_woSJD";
  if (r == 121) return "JEVJudgesScores";
  if (InReports(r, {123, 125})) return "JEVGOE";
  if (InReports(r, {124, 126})) return "JEVGOEComponents";
  if (r == 130) return "TechnicalControllerSheet";
  if (r == 135) return "OWG_ResultForSegmentTeam";
  if (r == 142) return "ProtocolHeadPageTeam";
  if (r == 145) return "TeamStanding";
  const ReportDefinition* report = ReportByIndex(r);
  return report != nullptr ? report->name : "";
}

std::string FindReportFile(const OutputJob& job, const std::string& baseName) {
  if (baseName.empty()) {
    // A report without a file of its own: no path to try.
    const std::string folder = os::JoinPath(ReportsFolder, LanguageFolder(job.OQU_RPLANG));
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0,
               "Report File not found: report %d names no file in %s", job.OQU_RPID,
               folder.c_str());
    return "";
  }
  std::string tried = ReportPathIn(LanguageFolder(job.OQU_RPLANG), baseName);
  std::string found = ExistingFile(tried);
  if (found.empty()) {
    // Second try, in the English folder. tried is overwritten, so the warning names the English
    // path and not the one in the job's language.
    tried = ReportPathIn("RpXiEn", baseName);
    found = ExistingFile(tried);
  }
  if (found.empty())
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0, "Report File not found: %s", tried.c_str());
  return found;
}

void SetReportFlag(OutputJob& job, const store::CatRecord& loadedCategory) {
  const int r = job.OQU_RPID;
  const char* flag = nullptr;
  bool withDecimals = false;
  if (InReports(r, {12, 96, 39, 103})) flag = "S";
  if (InReports(r, {72, 90, 135})) flag = "1";
  if (InReports(r, {78, 79, 134, 136, 137})) flag = "0";
  if (r == 102) flag = "C";
  // These reports also receive CAT_NDPP as text: with a value of 2, report 120 gets "F" in
  // OQU_RPFLAG and "2" in OQU_RPFLG2.
  if (InReports(r, {104, 120, 149})) flag = "F", withDecimals = true;
  if (r == 127) flag = "T", withDecimals = true;
  if (r == 111) flag = "A";
  if (r == 112) flag = "T";
  // 116, 117, 118 and 122 all open JEVScoreAndDiffs, so each needs a flag of its own. The same
  // holds for 123 and 125, which share JEVGOE, and for 124 and 126, which share JEVGOEComponents.
  if (r == 116) flag = "TES";
  if (r == 117) flag = "TCS";
  if (r == 118) flag = "TSS";
  if (r == 122) flag = "TEG";
  if (r == 123) flag = "GTE";
  if (r == 124) flag = "GCO";
  if (r == 125) flag = "GTW";
  if (r == 126) flag = "GCW";
  if (flag == nullptr) return;
  std::snprintf(job.OQU_RPFLAG, sizeof job.OQU_RPFLAG, "%s", flag);
  // Cleared so that a report without decimals does not carry a second flag left in the job.
  job.OQU_RPFLG2[0] = '\0';
  if (withDecimals)
    std::snprintf(job.OQU_RPFLG2, sizeof job.OQU_RPFLG2, "%d", loadedCategory.CAT_NDPP);
}

std::string SetOrisPdfName(const OutputJob& job, const std::string& prefix,
                           const std::string& baseName, bool point, const char* levelPrefix) {
  std::string title = prefix;
  std::string name = baseName;
  const char separator = point ? '.' : '_';
  const bool orisNames =
      job.OQU_RPLANG == 'O' || os::IniReadInt(IniFilePath, "PrdMessages", "ORIS", 0) == 1;
  // Both names must be present. Base ABC, report C73, version 1 and correction 0 give
  // ABC_C73_1.0.pdf, or ABC_C73_1_0.pdf when point is false.
  if (orisNames && job.OQU_EXTDT[0] != '\0' && job.OQU_RNAME[0] != '\0') {
    char text[REPORT_TITLE_SIZE * 2];
    std::snprintf(text, sizeof text, "%s_%s_%d%c%d.pdf", job.OQU_EXTDT, job.OQU_RNAME,
                  job.OQU_VERSNO, separator, job.OQU_CORRNO);
    title = text;
  }
  // These names count only while title is still empty. Report 128 becomes
  // AssiTechnicalSpecialistSheet, which keeps its title apart from that of 129, printed from the
  // same file.
  switch (job.OQU_RPID) {
    case 85:
      name = "EntryDataCheckListOfficials";
      break;
    case 111:
    case 128:
      name = "Assi" + baseName;
      break;
    case 120:
      name = "Scores";
      break;
    case 123:
      name = "JEVGOE_TE_WithNation";
      break;
    case 124:
      name = "JEVGOE_PC_WithNation";
      break;
    case 125:
      name = "JEVGOE_TE";
      break;
    case 126:
      name = "JEVGOE_PC";
      break;
    default:
      break;
  }
  if (title.empty()) title = std::string(levelPrefix != nullptr ? levelPrefix : "") + name + ".pdf";
  title = PlainFileName(title);
  // Leaves room for a closing zero in a buffer of REPORT_TITLE_SIZE bytes: 300 bytes are cut to
  // 255.
  if (title.size() > REPORT_TITLE_SIZE - 1) title.resize(REPORT_TITLE_SIZE - 1);
  return title;
}

}  // namespace skx::outputs
