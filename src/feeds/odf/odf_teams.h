// The list of teams message "DT_PARTIC_TEAMS_UPDATE": every couple entered
// outside a team competition, and every team entry of a team competition,
// with composition, discipline and registered events.
#pragma once

#include <map>
#include <string>

#include "core/store/records.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {

class ODF2ListOfTeams : public ODFBuilder {
 public:
  ODF2ListOfTeams(const OdfMessageHeader* header, int forceNew, int forceChanged)
      : ODFBuilder(header), forceChanged_(forceChanged), forceNew_(forceNew) {}

  void BuildBody() override;

 private:
  void AddCoupleTeams(xml::XmlNode* competition);
  void AddTeamTeams(xml::XmlNode* competition);
  xml::XmlNode* CreateCoupleRegisteredEvent(const store::ParRecord& entry);
  // Applies the forced status; false for a couple or team not to be sent.
  bool IsSent(store::PctRecord& person) const;

  int forceChanged_ = 0;
  int forceNew_ = 0;
  // The Discipline element of each couple written, by its code.
  std::map<std::string, xml::XmlNode*> writtenTeamCodes_;
};

// Characters 10 and 11 of an 11-character code, else "1".
std::string TeamNumberFromCode(const std::string& code);

}  // namespace skx::feeds
