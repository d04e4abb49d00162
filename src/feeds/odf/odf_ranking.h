// The event final ranking message "DT_RANKING": the ranking of the loaded
// category, or of its team competition, as stored in the tables.
#pragma once

#include "feeds/odf/odf_header.h"

namespace skx::feeds {

class ODF2EventFinalRanking : public ODFBuilder {
 public:
  explicit ODF2EventFinalRanking(const OdfMessageHeader* header) : ODFBuilder(header) {}

  // Loads the loaded level again from the tables first, so the ranking is
  // what is stored; the level stays loaded afterwards.
  void BuildBody() override;

 private:
  void AddIndividualRanking(xml::XmlNode* competition);
  void AddTeamRanking(xml::XmlNode* competition);
  // "ExtendedResults" with the "did not finish" mark of an entry not ranked.
  xml::XmlNode* CreateFnrRankingExtension();
};

}  // namespace skx::feeds
