// The ODF feed's list builders on a scenario opened in this process: the
// level is loaded as the output level, a builder is run on a header of its
// own, and the message is read back as the lines of its parsed tree.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "feeds/odf/odf_header.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::feeds {

class OdfListTest : public ::testing::Test {
 protected:
  void Open(const std::string& scenario);
  void TearDown() override;
  // Loads the level of event 1 as the output level.
  void Level(int32_t category, int32_t segment, char selectionLevel = 'S');

  // The header a builder of that document type is made with.
  OdfMessageHeader Header(const std::string& documentType) const;
  // Builds header and body, checks the message against the test schema and
  // returns its text.
  static std::string Run(ODFBuilder& builder);

  // The lines of the elements of that name, each "Name a="v" b="w"" with
  // its attributes in the order written.
  static std::vector<std::string> Lines(const std::string& xml, const std::string& name);
  // The attribute of the element's nth occurrence; "<none>" when missing.
  static std::string Attribute(const std::string& xml, const std::string& element,
                               const std::string& name, size_t index = 0);
  // The attribute of one such line; "<none>" when missing.
  static std::string AttributeOf(const std::string& line, const std::string& name);
  // The whole parsed tree (for failure messages and subtree checks).
  static std::string Tree(const std::string& xml);

  // Reads the row of that id, changes it and writes it back.
  template <typename Record>
  static void EditRow(int32_t id, int32_t (*access)(int32_t, char, Record*),
                      const std::function<void(Record&)>& change) {
    Record record{};
    ASSERT_EQ(access(id, store::ACCESS_READ, &record), 0) << id;
    change(record);
    ASSERT_EQ(access(id, store::ACCESS_WRITE, &record), 0) << id;
  }
  // Appends a row and writes the record into it.
  template <typename Record>
  static void AppendRow(xbase::Table* table, int32_t (*access)(int32_t, char, Record*),
                        Record record) {
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->AppendBlank(), xbase::kOk);
    ASSERT_EQ(access(-1, store::ACCESS_WRITE, &record), 0);
  }
  // The stored places count: the event is no longer ranked on loading.
  void KeepStoredPlaces();

  // Reads the time-schedule row of the segment, changes it and writes it back.
  void EditTime(int32_t segmentId, const std::function<void(store::TimRecord&)>& change);
  void EditSegment(int32_t segmentId, const std::function<void(store::ScpRecord&)>& change);
  void EditCategory(int32_t categoryId, const std::function<void(store::CatRecord&)>& change);
  void EditPerson(int32_t personId, const std::function<void(store::PctRecord&)>& change);
  void EditEntry(int32_t entryId, const std::function<void(store::ParRecord&)>& change);
  // Appends a row and writes the record into it.
  void AppendTime(const store::TimRecord& row);
  void AppendEntry(const store::ParRecord& row);
  void AppendPerson(const store::PctRecord& row);

  // Writes a key of the working folder's INI file.
  void Ini(const std::string& section, const std::string& key, const std::string& value);

  // Writes the common-codes files of the Venue, Location and Event Units
  // tables into the working folder.
  void WriteCommonCodes();

  support::TempFolder folder_;
};

// The parsed tree of an element made in the document, appended as the
// document's root; "<none>" for none.
std::string ElementTree(xml::XmlDocument& document, xml::XmlNode* element);

}  // namespace skx::feeds
