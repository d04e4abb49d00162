// DT_RESULT: the start list, the intermediate and the final results of the
// loaded unit (the loaded segment of the loaded category). One body serves
// all three; the header's ResultStatus and how many performances carry a
// score tell them apart. The builder reads only what the competition block
// has loaded.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/store/records.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {

class ODF2StartList : public ODFBuilder {
 public:
  ODF2StartList(const OdfMessageHeader* header, int value) : ODFBuilder(header), value_(value) {}

  // Sport and venue descriptions, the officials, then one Result per
  // listed entry in the segment's placement order.
  void BuildBody() override;

  void AddResults();
  void AddEventUnitEntries(xml::XmlNode* competitor, const store::PctRecord& person,
                           const store::PrfRecord& performance);
  xml::XmlNode* CreateEventUnitEntry(std::string_view code, std::string_view value,
                                     std::string_view position);

 private:
  int value_;  // kept as given; the body does not read it
};

}  // namespace skx::feeds
