// The element writers that several ODF document types share: a competitor
// (a skater, a couple or a team) with its composition of athletes, and a
// person's description. Each writer creates elements in the XML document of
// the builder that calls it and returns the element it built; attaching it
// is the caller's business unless said otherwise. A missing record reads as
// an empty one, so its elements are still written, with empty attributes.
#pragma once

#include <string>
#include <string_view>

#include "core/store/records.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::feeds {

// "Athlete" with Code and Order only.
xml::XmlNode* CreateAthleteCode(xml::XmlDocument& document, std::string_view code,
                                std::string_view order);
// "EventEntry" with Type, Code and Value.
xml::XmlNode* CreateEventEntry(xml::XmlDocument& document, std::string_view type,
                               std::string_view code, std::string_view value);
// The same with Pos after Code.
xml::XmlNode* CreateEventEntryPos(xml::XmlDocument& document, std::string_view type,
                                  std::string_view code, std::string_view position,
                                  std::string_view value);

class OdfDescriptionWriter {
 public:
  explicit OdfDescriptionWriter(xml::XmlDocument& document) : document_(document) {}

  // "Description" with FamilyName, GivenName, Organisation, Gender ("M" for
  // 'M', "W" for every other letter) and, when asked, BirthDate.
  xml::XmlNode* AddPersonDescription(const store::PctRecord& person, bool withBirthDate);

 private:
  xml::XmlDocument& document_;
};

class OdfCompetitorWriter {
 public:
  // wrap: AddCompetitor and AddTeamComposition return the "Competitor"
  // element holding the composition, else the composition alone.
  OdfCompetitorWriter(xml::XmlDocument& document, bool wrap) : document_(document), wrap_(wrap) {}

  void SetDescriptionOption(bool on) { description_ = on; }
  void SetMedalsOption(bool on) { medals_ = on; }

  // The competitor of a person, couple or team with its composition: a
  // couple or team lists its two members as athletes "1" and "2", a person
  // itself as athlete "1". With useCode set the competitor carries the code
  // person's registration number (a skater competing for a team).
  xml::XmlNode* AddCompetitor(const store::PctRecord& competitor, const store::PctRecord& first,
                              const store::PctRecord& second, const store::PctRecord* codePerson,
                              bool useCode);

  xml::XmlNode* CreateCompetitor(const store::PctRecord& person);
  // "Competitor" with Code, Organisation and Type: "T" for a couple, a team
  // or a code that is not the person's own, "A" for a person, else empty.
  xml::XmlNode* CreateCompetitorElement(const store::PctRecord& person, std::string_view code);
  xml::XmlNode* CreateTeamDescription(const store::PctRecord& person);
  xml::XmlNode* CreateAthlete(const store::PctRecord& person, std::string_view order);

  // The composition of a team entry from the team-member table: every member
  // who skates a qualification or a final, a couple only in pairs or ice
  // dance (as its two partners).
  xml::XmlNode* AddTeamComposition(const store::PctRecord& team, const store::CteRecord& entry);

  // "ExtAthMedals" with one "ExtAthMedal" whose Value is the code last made
  // with the discipline in its last three characters ("---" when that code
  // is not a full 34-character code).
  xml::XmlNode* CreateExtAthMedals(std::string_view disciplineCode);

 private:
  xml::XmlDocument& document_;
  bool wrap_;
  bool description_ = true;
  bool medals_ = true;
};

}  // namespace skx::feeds
