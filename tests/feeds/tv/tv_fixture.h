// The TV feed on a scored scenario opened in this process: the level is
// loaded as the output level, the two TV folders lie in the test's folder,
// and the files written are read back as lists of attributes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace skx::feeds {

using Attributes = std::vector<std::pair<std::string, std::string>>;

class TvFeedTest : public ::testing::Test {
 protected:
  // Opens the scenario; the INI file names the folders "tv1" and "tv2".
  void Open(const std::string& scenario);
  void TearDown() override;
  // Loads the level as the output level.
  void Level(int32_t category, int32_t segment);
  // SendObsMessage with a definition of that code.
  void Send(const std::string& code, int mode);
  std::string Ini(const std::string& section, const std::string& key, const std::string& value);
  // The file in tv1 (or the named folder), "" when it is missing.
  std::string File(const std::string& name, const std::string& folder = "tv1") const;
  // Elements of that name in document order, each with its attributes in order.
  std::vector<Attributes> Elements(const std::string& xml, const std::string& name) const;
  // The attribute of the element's nth occurrence; "<none>" when it is missing.
  std::string Attribute(const std::string& xml, const std::string& element, const std::string& name,
                        size_t index = 0) const;
  // xmllint's verdict on the file against tests/fixtures/schemas/tv.xsd ("" when valid).
  std::string SchemaErrors(const std::string& path) const;
  // Gives the person row a registration number (and the function "CMP").
  void Register(int32_t personId, const std::string& number);

  support::TempFolder folder_;
};

// The value of a name in a list of attributes; "<none>" when missing.
std::string ValueOf(const Attributes& attributes, const std::string& name);

}  // namespace skx::feeds
