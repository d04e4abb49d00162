// The writer reaches each list message through its document codes, with the
// codes and status of its kind.
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "feeds/odf/odf_list_builders.h"
#include "feeds/odf/odf_writer.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

class OdfListWriter : public OdfListTest {};

// Selection level 'C' gives all these documents the category's code, with nothing but dashes after
// the event part, although segment 3 is loaded.
TEST_F(OdfListWriter, EachListCodeBuildsItsDocumentType) {
  Open("scored-singles");
  // Must follow Open, which empties the registry.
  RegisterOdfListBuilders();
  Level(1, 3, 'C');
  struct Case {
    const char* code;
    const char* status;  // given to the writer
    const char* type;
    const char* documentCode;
    const char* resultStatus;
  } cases[] = {
      {"C32E", "", "DT_PARTIC_UPDATE", "FSKMSINGLES-----------------------", "<none>"},
      {"DT_PAR_UP", "", "DT_PARTIC_UPDATE", "FSKMSINGLES-----------------------", "<none>"},
      {"C32E2", "", "DT_PARTIC_TEAMS_UPDATE", "FSKMSINGLES-----------------------", "<none>"},
      {"DT_TPAR_UP", "", "DT_PARTIC_TEAMS_UPDATE", "FSKMSINGLES-----------------------", "<none>"},
      {"C93", "OFFICIAL", "DT_MEDALLISTS_DISCIPLINE", "FSKMSINGLES-----------------------",
       "OFFICIAL"},
      {"DT_RANKING", "OFFICIAL", "DT_RANKING", "FSKMSINGLES-----------------------", "OFFICIAL"},
      {"C92A", "UNOFFICIAL", "DT_MEDALLISTS", "FSKMSINGLES-----------------------", "PARTIAL"},
      {"C92B", "OFFICIAL", "DT_MEDALLISTS", "FSKMSINGLES-----------------------", "OFFICIAL"},
      {"DT_CONF", "", "DT_CONFIG", "FSKMSINGLES-----------------------", "<none>"},
  };
  for (const Case& c : cases) {
    OdfMessageWriter writer("1", "P", "xml", folder_.path(), c.status, 3);
    // Takes the path from code to builder through the mapping and the registry, unlike
    // OdfListTest::Run. Different codes may end at the same type, as C32E and DT_PAR_UP do.
    writer.CreateBuilder(
        MapOdfDocumentCode(c.code), "AN",
        OdfUnit{block::LoadedEvent, block::LoadedCategory, block::CurrentSegment, 'C'});
    // Has to be an ASSERT, because the builder is dereferenced below.
    ASSERT_TRUE(writer.HasBuilder()) << c.code;
    writer.Build();
    const std::string xml = writer.Builder()->Document().XmlText();
    EXPECT_EQ(Attribute(xml, "OdfBody", "DocumentType"), c.type) << c.code;
    EXPECT_EQ(Attribute(xml, "OdfBody", "DocumentCode"), c.documentCode) << c.code;
    EXPECT_EQ(Attribute(xml, "OdfBody", "ResultStatus"), c.resultStatus) << c.code;
    // The file name is put together from the same document code and type that OdfBody carries.
    EXPECT_EQ(writer.FileName(), std::string(c.documentCode) + "_" + c.type + "_1.xml");
  }
}

}  // namespace
}  // namespace skx::feeds
