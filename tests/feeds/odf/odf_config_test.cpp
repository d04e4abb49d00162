// The discipline configuration message: the segments with a qualification
// rule, of every event, and only the first segment of the team categories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "feeds/odf/odf_config.h"
#include "feeds/odf/odf_list_builders.h"
#include "feeds/odf/odf_writer.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

// Builds the configuration message from a scenario folder and checks which segments get a Config.
// A test opens the folder, edits rows, loads a unit with Level and only then builds, since the
// message is made from the rows and the loaded unit. Criterion 'A' means no rule, so most tests
// first silence the segments with it and then give rules to a few. The last test takes the route
// through the message writer instead of calling the builder directly.
class OdfConfig : public OdfListTest {
 protected:
  std::string Config() {
    const OdfMessageHeader header = Header("DT_CONFIG");
    Odf2DiciplConfig builder(&header);
    return Run(builder);
  }
  void Criterion(int32_t segment, char criterion, int16_t places = 0) {
    EditSegment(segment, [&](store::ScpRecord& row) {
      row.SCP_QCRITI = criterion;
      row.SCP_QNUM = places;
    });
  }
};

TEST_F(OdfConfig, SegmentsWithoutARuleGiveNoConfigs) {
  Open("scored-singles");
  for (int32_t segment = 1; segment <= 6; ++segment) Criterion(segment, 'A');
  Level(1, 3, 'E');
  const std::string xml = Config();
  // The Competition element is still written, without attributes, but the Configs list is left out
  // rather than written empty.
  EXPECT_EQ(Lines(xml, "Competition"), std::vector<std::string>{"Competition"});
  EXPECT_TRUE(Lines(xml, "Configs").empty()) << Tree(xml);
}

TEST_F(OdfConfig, QualifyingPlacesOfEachRuledUnit) {
  Open("scored-singles");
  for (int32_t segment = 1; segment <= 6; ++segment) Criterion(segment, 'A');
  Criterion(2, 'Q', 24);
  // A rule with no places still counts: this segment gets its Config, with "0" as the value at Pos
  // 2.
  Criterion(5, 'P', 0);
  // The junior women's unit code is built with the loaded event, whatever event it is of.
  Level(1, 3, 'E');
  const std::string xml = Config();
  EXPECT_EQ(Lines(xml, "Config"),
            (std::vector<std::string>{"Config Unit=\"FSKMSINGLES-----------QUAL000100--\"",
                                      "Config Unit=\"FSKWSINGLES-JUNIOR----QUAL000100--\""}))
      << Tree(xml);
  // Each Config has two lines, the first place and the last one that qualifies: 1 and 24 for
  // segment 2, then 1 and 0 for segment 5.
  EXPECT_EQ(Lines(xml, "ExtendedConfig"),
            (std::vector<std::string>{
                R"(ExtendedConfig Type="QUALIFICATION" Code="QUAL_RANK" Pos="1" Value="1")",
                R"(ExtendedConfig Type="QUALIFICATION" Code="QUAL_RANK" Pos="2" Value="24")",
                R"(ExtendedConfig Type="QUALIFICATION" Code="QUAL_RANK" Pos="1" Value="1")",
                R"(ExtendedConfig Type="QUALIFICATION" Code="QUAL_RANK" Pos="2" Value="0")"}));
}

TEST_F(OdfConfig, OnlyTheLowestSegmentOfTheTeamCategoriesIsConfigured) {
  Open("scored-team");
  for (int32_t segment = 1; segment <= 8; ++segment) Criterion(segment, 'A');
  // Two team categories with rules, and one category taken out of the team competition.
  Criterion(4, 'Q', 5);
  Criterion(6, 'Q', 3);
  Criterion(8, 'Q', 2);
  // Without its team event the category is treated on its own: its unit code names ICEDANCE
  // instead of TEAM, and it no longer competes with the other team categories for the one Config.
  EditCategory(4, [](store::CatRecord& row) { row.TEC_ID = 0; });
  Level(1, 1, 'E');
  const std::string xml = Config();
  const std::vector<std::string> configs = Lines(xml, "Config");
  ASSERT_EQ(configs.size(), 2u) << Tree(xml);
  EXPECT_EQ(configs[0], "Config Unit=\"FSKXTEAM--------------FNL-0002LD--\"");
  EXPECT_EQ(configs[1], "Config Unit=\"FSK-ICEDANCE----------FNL-000100--\"");
  // The index counts from 0, so this is the Pos 2 line of the first Config: the 5 places of
  // segment 4. The 3 places of segment 6 give nothing.
  EXPECT_EQ(Attribute(xml, "ExtendedConfig", "Value", 1), "5");
}

TEST_F(OdfConfig, WriterBuildsTheConfigurationOfItsCode) {
  Open("scored-singles");
  // The writer can only find a builder for the code once the list builders are registered.
  RegisterOdfListBuilders();
  Level(1, 3, 'E');
  OdfMessageWriter writer("1", "P", "xml", folder_.path(), "", 3);
  // The unit is copied from the loaded blocks, so Level has to run before this.
  writer.CreateBuilder(
      MapOdfDocumentCode("DT_CONF"), "",
      OdfUnit{block::LoadedEvent, block::LoadedCategory, block::CurrentSegment, 'E'});
  // An ASSERT, because the lines below use the builder and must not run without one.
  ASSERT_TRUE(writer.HasBuilder());
  writer.Build();
  const std::string xml = writer.Builder()->Document().XmlText();
  EXPECT_EQ(Attribute(xml, "OdfBody", "DocumentType"), "DT_CONFIG");
  // The scenario's segments carry no criterion "A": all six are configured.
  EXPECT_EQ(Lines(xml, "Config").size(), 6u) << Tree(xml);
}

}  // namespace
}  // namespace skx::feeds
