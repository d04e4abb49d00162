/*
 * Turns an export kind and its ids into a saved file. WriteExport logs the start, has the document
 * built either by the archive builder or through BuildOwnDocument, saves it and logs the end.
 * BuildOwnDocument creates the root element and picks one list or subtree builder to fill it.
 */
#include "exchange/exports/export_files.h"

#include "core/log/log.h"
#include "core/xml/xml_document.h"
#include "exchange/exports/archive_export.h"
#include "exchange/exports/competition_export.h"
#include "exchange/exports/master_export.h"
#include "exchange/format/exchange_document.h"
#include "exchange/format/exchange_names.h"

namespace skx::exchange {

namespace {

// The text is passed as an argument to "%s", so a percent sign in it would be printed and not read
// as a format.
void LogLine(const char* text) { LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "%s", text); }

// Meant for the five person kinds; any other kind would come out as teams, so the caller has to
// sort those out first.
char PersonKind(ExportKind kind) {
  switch (kind) {
    case ExportKind::kAthletes:
      return PERSONS_ATHLETES;
    case ExportKind::kOfficials:
      return PERSONS_OFFICIALS;
    case ExportKind::kClubs:
      return PERSONS_CLUBS;
    case ExportKind::kCouples:
      return PERSONS_COUPLES;
    default:
      return PERSONS_TEAMS;
  }
}

// The start and finish lines of the lists that have them; null for none.
struct ListLines {
  // Both are set or both are null, so a logged start line has its finish line.
  const char* start;
  const char* finish;
};

ListLines LinesOf(ExportKind kind) {
  switch (kind) {
    case ExportKind::kNations:
      return {"Started export Nation list", "Finished export Nation list"};
    case ExportKind::kElements:
      return {"Started export Element list", "Finished export Element list"};
    case ExportKind::kAthletes:
    case ExportKind::kOfficials:
    case ExportKind::kClubs:
    case ExportKind::kCouples:
    case ExportKind::kTeams:
      return {"Started export competitor | official | club list",
              "Finished export competitor | official | club list"};
    // The archive also ends here: WriteExport logs its two lines itself.
    default:
      return {nullptr, nullptr};
  }
}

// Builds the own-format document; false when it is not to be saved.
bool BuildOwnDocument(xml::XmlDocument& document, ExportKind kind, const ExportTarget& target,
                      std::string& reason) {
  xml::XmlNode* root = StartDocument(document, ROOT_ELEMENT);
  switch (kind) {
    case ExportKind::kEvent:
      ExportEventNode(document, root, target.eventId);
      return true;
    case ExportKind::kCategory:
      ExportCategoryNode(document, root, target.eventId, target.categoryId);
      return true;
    case ExportKind::kSegment:
      // A segment exported alone has no earlier segment to carry the participants, so they are
      // always asked for here.
      ExportSegmentNode(document, root, target.eventId, target.categoryId, target.segmentId, true);
      return true;
    case ExportKind::kNations:
      ExportNationList(document, root);
      return true;
    case ExportKind::kElements:
      ExportElementList(document, root);
      return true;
    case ExportKind::kRules:
      if (ExportVerificationRuleList(document, root) == 0) return true;
      reason = "the verification tables lack their tags WBG_ID and WBP_SORT";
      return false;
    // Takes the person kinds. The archive kind must not get here, as PersonKind would make a team
    // list of it.
    default:
      ExportPersonList(document, root, PersonKind(kind));
      return true;
  }
}

}  // namespace

int32_t WriteExport(xml::XmlDocument& document, ExportKind kind, const ExportTarget& target,
                    const std::string& path, std::string& reason) {
  const ListLines lines = LinesOf(kind);
  if (lines.start != nullptr) LogLine(lines.start);
  if (kind == ExportKind::kArchive) {
    LogLine("Generation XML file for Skating Archive: start.");
    BuildArchiveDocument(document, target.eventId, target.categoryId);
  } else if (!BuildOwnDocument(document, kind, target, reason)) {
    // Only the verification rules can take this way out, and they have no start line, so no finish
    // line is left owing.
    return -1;
  }
  const bool saved = SaveDocument(document, path, reason);
  if (!saved) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Export not written: %s", reason.c_str());
  }
  // The finish lines are logged after a failed save too; the line above them and the return value
  // tell the difference.
  if (kind == ExportKind::kArchive) LogLine("Generation XML file for Skating Archive: finished.");
  if (lines.finish != nullptr) LogLine(lines.finish);
  return saved ? 0 : -1;
}

}  // namespace skx::exchange
