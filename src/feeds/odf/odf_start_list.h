// DT_RESULT: the start list, the intermediate and the final results of the
// loaded unit (the loaded segment of the loaded category). One body serves
// all three; the header's ResultStatus and how many performances carry a
// score tell them apart. The builder reads only what the competition block
// has loaded.
#pragma once

#include <cstdint>
#include <functional>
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

// An entry that result messages list: its status is neither empty nor 'W'.
bool IsListedEntry(const store::ParRecord& entry);

// True when the place is above 0 and another listed entry of the segment
// order (another PAR_ID) has the same place by placeOf (of the entry slot).
bool HasEqualEntryPlace(int32_t entryId, int16_t place,
                        const std::function<int16_t(int entry)>& placeOf);

// The same with the segment place (PRF_PLACE).
bool HasEqualSegmentPlace(int32_t entryId, int16_t place);

}  // namespace skx::feeds
