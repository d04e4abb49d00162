// The discipline configuration message "DT_CONFIG": the qualification
// configuration of every unit that has a qualification rule.
#pragma once

#include "feeds/odf/odf_header.h"

namespace skx::feeds {

class Odf2DiciplConfig : public ODFBuilder {
 public:
  explicit Odf2DiciplConfig(const OdfMessageHeader* header) : ODFBuilder(header) {}

  void BuildBody() override;

 private:
  xml::XmlNode* CreateQualificationConfig(int position, int value);
};

}  // namespace skx::feeds
