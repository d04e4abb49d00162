// The list of participants message "DT_PARTIC_UPDATE": the competitors of
// every entry in the data folder, then the officials of the loaded event,
// each person chosen by his status letter or forced by the message type.
#pragma once

#include <cstdint>
#include <vector>

#include "core/store/records.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {

class ODF2ListOfPartDiscipl : public ODFBuilder {
 public:
  ODF2ListOfPartDiscipl(const OdfMessageHeader* header, int forceChanged, int forceNew)
      : ODFBuilder(header), forceChanged_(forceChanged), forceNew_(forceNew) {}

  void BuildBody() override;

  // The participant of a person, or none for a person not to be sent or
  // already written in this pass. The forced status is set in the given
  // record only.
  xml::XmlNode* CreateParticipant(store::PctRecord& person, const store::CatRecord* category);
  bool IsPersonWritten(int32_t personId) const;

 private:
  int officialsPass_ = 0;
  int forceChanged_ = 0;
  int forceNew_ = 0;
  std::vector<int32_t> writtenPersonIds_;
};

// The "Height" of a person in centimetres from PCT_HEIGHM in metres ("1.65"
// gives "165"); empty for a text of 3 characters or less or a height of 1 m
// or less.
std::string HeightText(const char* metres);

}  // namespace skx::feeds
