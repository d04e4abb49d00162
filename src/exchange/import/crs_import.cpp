/*
 * Updates stored persons and couples from the athlete, official and team lists of a CRS document.
 * ImportCrsPath loads the document, refuses one without any list entry and runs ImportCrsMessages
 * through ImportWhole, which hands each list present to ImportCrsPersons or ImportCrsTeams. There
 * each entry is read into a fresh PctRecord, matched through an OutsidePersons and merged into a
 * copy of the matched row, which the same object writes back. An entry without a match is logged
 * and skipped.
 */
#include "exchange/import/crs_import.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/store/records.h"
#include "core/store/stored_text_notes.h"
#include "core/util/conversions.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/import/import_document.h"
#include "exchange/import/import_whole.h"
#include "exchange/import/outside_messages.h"

namespace skx::exchange {

namespace {

// These paths reach the single entries, not the list elements around them. ImportCrsPath tests
// with them, so a file whose lists are all empty is refused.
constexpr const char* kAthletes = "Message/OVRCRS_Athlete_Lists/OVRCRS_Athlete_List";
constexpr const char* kOfficials = "Message/OVRCRS_Officials/OVRCRS_Official";
constexpr const char* kTeams = "Message/OVRCRS_Team_Lists/OVRCRS_Team_List";

// The person attributes of an X01 or X02 element; athlete or official
// decides where Organization_ID and Nationality go.
void ReadCrsPerson(xml::XmlNode* node, store::PctRecord& person, bool athlete) {
  // For an athlete PCT_NAT takes part in the name match of UpdateCrsPerson, so Organization_ID has
  // to land there. For an official PCT_NAT is used in the "Not found" log line and is not
  // compared.
  if (athlete) {
    TakeAttribute(node, "Organization_ID", person.PCT_NAT, "PCT_NAT");
    TakeAttribute(node, "Nationality", person.PCT_ORGID, "PCT_ORGID");
  } else {
    TakeAttribute(node, "Organization_ID", person.PCT_ORGID, "PCT_ORGID");
    TakeAttribute(node, "Nationality", person.PCT_NAT, "PCT_NAT");
  }
  TakeAttribute(node, "Family_Name", person.PCT_FNAME, "PCT_FNAME");
  TakeAttribute(node, "Given_Name", person.PCT_GNAME, "PCT_GNAME");
  TakeAttribute(node, "Registration_Number", person.PCT_REGNUM, "PCT_REGNUM");
  TakeAttribute(node, "Reporting_Name", person.PCT_PLNAME, "PCT_PLNAME");
  TakeAttribute(node, "Initial_Name", person.PCT_PSNAME, "PCT_PSNAME");
  TakeAttribute(node, "City_Of_Residence", person.PCT_RESCIT, "PCT_RESCIT");
  TakeAttribute(node, "Country_Of_Residence", person.PCT_RESNAT, "PCT_RESNAT");
  TakeAttribute(node, "City_Of_Birth", person.PCT_BIRCIT, "PCT_BIRCIT");
  TakeAttribute(node, "Country_Of_Birth", person.PCT_BIRNAT, "PCT_BIRNAT");
  TakeAttribute(node, "DOB", person.PCT_BDAY, "PCT_BDAY");
  TakeAttribute(node, "IF_Code", person.PCT_IFCODE, "PCT_IFCODE");
  TakeAttribute(node, "Main_Function_ID", person.PCT_MFUNID, "PCT_MFUNID");
  TakeAttribute(node, "Main_Category_ID", person.PCT_MCATID, "PCT_MCATID");
  SetHeights(node->AttributeInt("Height", 0), person);
  person.PCT_ACCSTA = AccreditationStatusLetter(node->AttributeText("Registration_Status", 0));
}

// The PCT_ID updated, -1 when nothing matched or the write failed.
int32_t UpdateCrsPerson(OutsidePersons& persons, const store::PctRecord& read, const char* function,
                        const char* message) {
  // By name, an athlete must agree in PCT_NAT as well; for an official the function and the two
  // names decide.
  const bool athletes = std::strcmp(function, "CMP") == 0;
  // Two registration numbers are two persons, however alike their names.
  const store::PctRecord* match = persons.FindByCodeOrName(
      read.PCT_REGNUM,
      [&](const store::PctRecord& row) {
        // Keeps the two lists apart: an X01 entry cannot update a "JDG" row, even when the names
        // are the same.
        return std::strcmp(row.PCT_TYPE, "PER") == 0 && std::strcmp(row.PCT_AFUNCT, function) == 0;
      },
      [&](const store::PctRecord& row) {
        return std::strcmp(row.PCT_GNAME, read.PCT_GNAME) == 0 &&
               std::strcmp(row.PCT_FNAME, read.PCT_FNAME) == 0 &&
               (!athletes || std::strcmp(row.PCT_NAT, read.PCT_NAT) == 0);
      });
  if (match == nullptr) {
    // The capitals are for the log line only. The search above compared the name as written, so
    // "Smith" does not match a stored "SMITH".
    const std::string family = UpperText(read.PCT_FNAME);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: Not found: %s %s %s", message,
               read.PCT_NAT, family.c_str(), read.PCT_GNAME);
    return -1;
  }
  // The merge starts from a full copy of the stored row, so PCT_ID and the fields not assigned
  // below go back as they were.
  auto stored = std::make_unique<store::PctRecord>(*match);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s: Found: %s %s %s", message, stored->PCT_NAT,
             stored->PCT_FNAMEC, stored->PCT_GNAME);
  // PCT_FNAME, PCT_GNAME and PCT_NAT are left out of this merge: they serve to find the row. An
  // entry found by its registration number under another name therefore does not rename the
  // person.
  TakeIfGiven(stored->PCT_REGNUM, read.PCT_REGNUM);
  TakeIfGiven(stored->PCT_PLNAME, read.PCT_PLNAME);
  TakeIfGiven(stored->PCT_PSNAME, read.PCT_PSNAME);
  TakeIfGiven(stored->PCT_RNAME, read.PCT_RNAME);
  TakeIfGiven(stored->PCT_INAME, read.PCT_INAME);
  TakeIfGiven(stored->PCT_WFNAME, read.PCT_WFNAME);
  TakeIfGiven(stored->PCT_WGNAME, read.PCT_WGNAME);
  TakeIfGiven(stored->PCT_RESCIT, read.PCT_RESCIT);
  TakeIfGiven(stored->PCT_RESNAT, read.PCT_RESNAT);
  TakeIfGiven(stored->PCT_BIRCIT, read.PCT_BIRCIT);
  TakeIfGiven(stored->PCT_BIRNAT, read.PCT_BIRNAT);
  TakeIfGiven(stored->PCT_ORGID, read.PCT_ORGID);
  TakeIfGiven(stored->PCT_BDAY, read.PCT_BDAY);
  TakeIfGiven(stored->PCT_IFCODE, read.PCT_IFCODE);
  TakeIfGiven(stored->PCT_MFUNID, read.PCT_MFUNID);
  TakeIfGiven(stored->PCT_MCATID, read.PCT_MCATID);
  TakeIfGiven(stored->PCT_HEIGHM, read.PCT_HEIGHM);
  TakeIfGiven(stored->PCT_HEIGHF, read.PCT_HEIGHF);
  TakeIfGiven(stored->PCT_IOCID, read.PCT_IOCID);
  TakeIfGiven(stored->PCT_FEDID, read.PCT_FEDID);
  // Set without a test, because ImportCrsPersons has filled it for each entry: 'a' for athletes,
  // 'b' for officials.
  stored->PCT_COMPOF = read.PCT_COMPOF;
  // A single letter has no empty text, so a blank or a zero stands for "not given" and leaves the
  // stored status alone.
  if (read.PCT_ACCSTA != ' ' && read.PCT_ACCSTA != '\0') stored->PCT_ACCSTA = read.PCT_ACCSTA;
  return persons.Write(*stored) ? stored->PCT_ID : -1;
}

// Returns without changing a row when the persons are not usable; ImportCrsMessages then goes on
// with its next list. The result of each update is dropped, so an entry that is not found or not
// written does not stop the ones after it.
void ImportCrsPersons(xml::XmlDocument& document, bool athletes) {
  OutsidePersons persons;
  if (!persons.usable()) return;
  // A person is found by its registration number as written.
  const store::KeysComparedAsWritten registration("PCT", {"PCT_REGNUM"});
  for (xml::XmlNode* node : document.SelectNodes(athletes ? kAthletes : kOfficials)) {
    auto person = std::make_unique<store::PctRecord>();
    ReadCrsPerson(node, *person, athletes);
    if (athletes) {
      // XPath counts from 1, so this is the first discipline; the numbers of a second one are not
      // read. Without a discipline both fields keep the new record's initial values.
      if (xml::XmlNode* discipline = node->SelectSingleNode("Athlete_Discipline[1]")) {
        TakeAttribute(discipline, "IOC_Number", person->PCT_IOCID, "PCT_IOCID");
        TakeAttribute(discipline, "IF_Number", person->PCT_FEDID, "PCT_FEDID");
      }
    }
    person->PCT_COMPOF = athletes ? 'a' : 'b';
    (void)UpdateCrsPerson(persons, *person, athletes ? "CMP" : "JDG", athletes ? "X01" : "X02");
  }
}

// A couple is searched by team name and NOC, not by Team_ID, which is stored as PCT_REGNUM once
// the row is found.
void ImportCrsTeams(xml::XmlDocument& document) {
  OutsidePersons persons;
  if (!persons.usable()) return;
  for (xml::XmlNode* node : document.SelectNodes(kTeams)) {
    auto read = std::make_unique<store::PctRecord>();
    TakeAttribute(node, "NOC", read->PCT_NAT, "PCT_NAT");
    TakeAttribute(node, "Team_Name", read->PCT_CNAME, "PCT_CNAME");
    TakeAttribute(node, "Team_ID", read->PCT_REGNUM, "PCT_REGNUM");
    TakeAttribute(node, "Team_Number", read->PCT_IFCODE, "PCT_IFCODE");
    // Only the exact text "N" gives 'A'; "Y" or a small "n" gives 'C'.
    read->PCT_ACCSTA = std::strcmp(node->AttributeText("Delete", 0), "N") == 0 ? 'A' : 'C';
    // The file's team name is compared with the text PartnerNames returns for the row, so spelling
    // and order of the partners must agree in full. The first row that fits is taken.
    const store::PctRecord* match = persons.FirstWhere([&](const store::PctRecord& row) {
      return std::strcmp(row.PCT_TYPE, "COU") == 0 &&
             persons.PartnerNames(row) == read->PCT_CNAME &&
             std::strcmp(row.PCT_NAT, read->PCT_NAT) == 0;
    });
    if (match == nullptr) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "X30: Not found: %s %s", read->PCT_NAT,
                 read->PCT_CNAME);
      continue;
    }
    auto stored = std::make_unique<store::PctRecord>(*match);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "X30: Found: %s %s", stored->PCT_NAT,
               stored->PCT_CNAME);
    TakeIfGiven(stored->PCT_REGNUM, read->PCT_REGNUM);
    TakeIfGiven(stored->PCT_CNAME, read->PCT_CNAME);
    TakeIfGiven(stored->PCT_IFCODE, read->PCT_IFCODE);
    // Needs no test for a blank, unlike the status of a person: the value read is either 'A' or
    // 'C'.
    stored->PCT_ACCSTA = read->PCT_ACCSTA;
    (void)persons.Write(*stored);
  }
}

// The messages the document holds, each into its tables.
void ImportCrsMessages(xml::XmlDocument& document) {
  // The three tests are independent, so a file with several lists has each of them imported. They
  // look at the list element alone: an empty list beside a filled one still logs its start and
  // finish.
  if (document.SelectSingleNode("Message/OVRCRS_Athlete_Lists") != nullptr) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Found X01 message");
    ImportCrsPersons(document, true);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Finished X01 import");
  }
  if (document.SelectSingleNode("Message/OVRCRS_Officials") != nullptr) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Found X02 message");
    ImportCrsPersons(document, false);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Finished X02 import");
  }
  if (document.SelectSingleNode("Message/OVRCRS_Team_Lists") != nullptr) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Found X30 message");
    ImportCrsTeams(document);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Finished X30 import");
  }
}

}  // namespace

// The checks that end in kUnreadable or kRefused here come before ImportWhole, so no row has been
// touched by then. After them the outcome is the one ImportWhole returns.
ImportOutcome ImportCrsPath(const char* path) {
  if (!ImportFileReadable(path)) return ImportOutcome::kUnreadable;
  OpenedDocument opened;
  xml::XmlDocument* document = LoadOutsideMessage(path, opened);
  if (document == nullptr) return ImportOutcome::kRefused;
  if (document->SelectSingleNode(kAthletes) == nullptr &&
      document->SelectSingleNode(kOfficials) == nullptr &&
      document->SelectSingleNode(kTeams) == nullptr) {
    RefuseEmptyImport(path);
    return ImportOutcome::kRefused;
  }
  store::StoredTextNotes stored;
  stored.RefuseUnlessRead(opened.standIn);
  // The work holds a plain pointer to the document, which must stay loaded until ImportWhole
  // returns.
  return ImportWhole(path, stored, [document] { ImportCrsMessages(*document); });
}

int32_t ImportCrsMessage(ui::Window* owner) {
  char path[CHOOSER_PATH_SIZE] = "";
  if (!ChooseXmlImportFile(owner, path)) return -1;
  const ImportOutcome outcome = ImportCrsPath(path);
  // A failed import counts like an unreadable file. A refused file gives 0 just as an imported one
  // does, so the caller cannot tell these two apart by the result.
  return outcome == ImportOutcome::kUnreadable || outcome == ImportOutcome::kFailed ? -1 : 0;
}

}  // namespace skx::exchange
