// The detailed score of one performance as ODF extended results (elements,
// components, deductions, and the points and invalid-result mark of the
// skater's team entry), and the officials of the loaded segment's panel.
// Both write into the builder's document; they read the loaded category,
// segment and team link of the competition block.
#pragma once

#include <string>
#include <string_view>

#include "core/store/records.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::feeds {

class OdfExtendedResultsWriter {
 public:
  explicit OdfExtendedResultsWriter(xml::XmlDocument& document) : document_(document) {}

  // "ExtendedResults" of a performance that was scored ('O') or ended
  // without a valid score ('I'), with the team entry's points and mark
  // when one is given; none for any other status.
  xml::XmlNode* AddExtendedResults(const store::PrfRecord& performance,
                                   const store::CteRecord* teamEntry);

  // "ExtendedResult", appended at once to the current "ExtendedResults".
  xml::XmlNode* CreateExtendedResult(std::string_view type, std::string_view code,
                                     std::string_view value);
  xml::XmlNode* CreateExtension(std::string_view code, std::string_view value);
  xml::XmlNode* CreatePositionedExtension(std::string_view code, std::string_view value,
                                          std::string_view position);

  void AddElementResults(const store::PrfRecord& performance);
  void AddComponentResults(const store::PrfRecord& performance);
  // The deduction total and each deduction of the segment, written negative.
  void AddDeductionResults(const store::PrfRecord& performance);

 private:
  xml::XmlDocument& document_;
  xml::XmlNode* current_ = nullptr;
};

// The invalid-result mark of a status letter: 'R' "WD", 'D' "DSQ", 'U'
// "DQB", 'N' "FNR"; none for any other letter.
const char* OdfIrmCode(char status);
// The mark of an entry whose performance ended without a score: its
// status's mark, or "WD" while the entry stays active (any other letter).
const char* OdfEntryIrm(char status);
// The ODF code of a component short name; a name outside the table is its
// own code.
std::string ComponentCode(std::string_view shortName);
// The ODF code of deduction 0-16 of a category type: ice dance ('D'),
// synchronized ('T') or singles and pairs; "NA" where a table has none.
const char* DeductionCode(char categoryType, int index);
// The ODF function of an official's letter ("JDG" for '8'); empty for '0',
// '7', 'b' and letters outside the table.
const char* OdfFunctionCode(char letter);

class OdfOfficialsWriter {
 public:
  explicit OdfOfficialsWriter(xml::XmlDocument& document) : document_(document) {}

  // "Competition/Officials" with the panel of the loaded segment: technical
  // panel, judges' coordinator, referee, judges by seat, then the operators
  // and the referee's assistant. Order counts every occupied seat, also one
  // whose person is missing (that official is left out).
  xml::XmlNode* AddOfficials();

 private:
  xml::XmlDocument& document_;
};

}  // namespace skx::feeds
