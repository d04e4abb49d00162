/*
 * Checks how a setup XML file in the working directory changes the built-in tables of category
 * levels and compulsory dances. The fixture moves into a temporary folder and collects log text
 * and message boxes through hooks; each test writes its own file, or none, loads, and looks at the
 * tables, the log and the boxes. The tables are global, so when the tests share a process a load
 * has to start again from the built-in rows.
 */
#include "setup/level_lists/setup_lists_load.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/log/log_hooks.h"
#include "core/util/message_box.h"
#include "core/util/setup_lists.h"
#include "core/xml/xml_global_docs.h"
#include "support/temp_folder.h"

namespace skx::setup {
namespace {

class SetupFile : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Native());
    // Each setter returns the hook it replaces, which TearDown puts back. The lambdas capture this
    // and must not stay installed once the fixture is gone.
    oldLog_ = SetLogDebugOutputHook([this](const char* text) { log_ += text; });
    oldBox_ = SetMessageBoxHook(
        [this](const char* text, const char*, BoxIcon) { boxes_.push_back(text); });
  }
  void TearDown() override {
    // Leaves the temporary folder before folder_ is destroyed with the fixture, since Windows does
    // not delete a process's current directory.
    std::filesystem::current_path(old_);
    SetLogDebugOutputHook(oldLog_);
    SetMessageBoxHook(oldBox_);
    xml::FreeXmlDom1();
  }

  void Write(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the file is complete before a load
    // reads it.
    std::ofstream(folder_.Native(name)) << text;
  }

  // Returns null for a letter without a row. The tests dereference the result unchecked, so they
  // may ask only for letters in the table.
  static const CategoryLevel* Level(char letter) {
    for (const CategoryLevel& level : CategoryLevelTable)
      if (level.letter == letter) return &level;
    return nullptr;
  }

  support::TempFolder folder_;
  std::filesystem::path old_;
  std::string log_;
  std::vector<std::string> boxes_;
  LogDebugOutputHook oldLog_;
  MessageBoxHook oldBox_;
};

TEST_F(SetupFile, WithoutAFileOnlyTheBuiltInRowsAndNoCountLines) {
  EXPECT_EQ(LoadCategoryLevels(), 0);
  EXPECT_EQ(LoadCompulsoryDances(), 0);
  EXPECT_EQ(log_.find("Loaded"), std::string::npos);
  EXPECT_STREQ(CategoryLevelTable[0].name, "Adult");
  EXPECT_STREQ(CategoryLevelTable[7].shortName, "MIX");
  // Eight rows come before the free levels 1 to 9 and a to z: 8 + 9 + 26 = 43, so z is row 42 and
  // row 43 ends the table with a zero letter.
  EXPECT_EQ(CategoryLevelTable[8].letter, '1');
  EXPECT_EQ(CategoryLevelTable[42].letter, 'z');
  EXPECT_EQ(CategoryLevelTable[43].letter, '\0');
  EXPECT_STREQ(CategoryLevelName('V', 0), "Advanced Novice");
  // Letters a-z, 1-9, A-Z numbered 1 to 61.
  EXPECT_EQ(FindCompulsoryDance('1')->number, 27);
  EXPECT_EQ(FindCompulsoryDance('Z')->number, 61);
  EXPECT_STREQ(CompulsoryDanceName('n'), "Kilian");
  EXPECT_STREQ(FindCompulsoryDance('n')->codes[5], "KI6Sq");
  EXPECT_STREQ(FindCompulsoryDance('d')->codes[3], "MB2Sq2Se");
  // The same name stands in two rows, and the kind C or D decides between u and E. A name not
  // found for the kind gives a blank, as Paso Doble does for D.
  EXPECT_EQ(CompulsoryDanceIdByName("Argentine Tango", 'C'), 'u');
  EXPECT_EQ(CompulsoryDanceIdByName("Argentine Tango", 'D'), 'E');
  EXPECT_EQ(CompulsoryDanceNumberByName("Tea-Time Foxtrot", 'D'), 42);
  EXPECT_EQ(CompulsoryDanceIdByName("Kilian", 'D'), 'n');
  EXPECT_EQ(CompulsoryDanceIdByName("Paso Doble", 'D'), ' ');
}

TEST_F(SetupFile, NamesFreeLevelsAndRedefinesDances) {
  Write("QEVSkorix_Setup.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<QEVSkorix>
  <Category_Level_List>
    <Level Level_ID="1" Level_Name="Regional Cup"/>
    <Level Level_ID="b" Level_Name="Bronze Level with a name longer than thirty characters"/>
    <Level Level_ID="S" Level_Name="Not a senior"/>
    <Level Level_ID="#" Level_Name="No such row"/>
  </Category_Level_List>
  <Compulsory_Dance_List>
    <Dance Dan_ID="1" Dan_Name="Canasta Tango" Dan_Elm1="CT1Sq" Dan_Elm2="CT2Sq" Dan_PD="1"/>
    <Dance Dan_ID="a" Dan_Name="Austrian Waltz" Dan_Elm1="AUW1Sq"/>
    <Dance Dan_ID="2" Dan_Name="Both kinds" Dan_PD="x"/>
  </Compulsory_Dance_List>
</QEVSkorix>
)");
  EXPECT_EQ(LoadSetupLists(), 0);
  EXPECT_STREQ(Level('1')->name, "Regional Cup");
  // Names are cut to 30 characters.
  EXPECT_STREQ(Level('b')->name, "Bronze Level with a name longe");
  EXPECT_STREQ(Level('S')->name, "Senior");
  // Only 1 and b count. S is a built-in level that keeps its name, and # has no row.
  EXPECT_NE(log_.find("Loaded Category_Level list (2 Elements)"), std::string::npos);

  const CompulsoryDance* added = FindCompulsoryDance('1');
  EXPECT_EQ(added->number, 27);
  // Dan_PD decides the kinds: 1 offers the dance for D alone, a missing attribute for C alone, as
  // with a below, and the x of dance 2 for both.
  EXPECT_EQ(added->offeredC, 0);
  EXPECT_EQ(added->offeredD, 1);
  EXPECT_EQ(CompulsoryDanceNumberByName("Canasta Tango", 'D'), 27);
  const CompulsoryDance* redefined = FindCompulsoryDance('a');
  EXPECT_STREQ(redefined->codes[0], "AUW1Sq");
  // A redefinition replaces the whole set of codes, so slots the file does not give end up empty.
  for (int slot = 1; slot < DANCE_CODES; ++slot) EXPECT_STREQ(redefined->codes[slot], "");
  EXPECT_EQ(redefined->offeredC, 1);
  EXPECT_EQ(redefined->offeredD, 0);
  EXPECT_EQ(FindCompulsoryDance('2')->offeredC, 1);
  EXPECT_EQ(FindCompulsoryDance('2')->offeredD, 1);
  EXPECT_NE(log_.find("Loaded Compulsory_Dance_List list (3 Elements)"), std::string::npos);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(SetupFile, AMalformedFileKeepsTheBuiltInRowsAfterAnErrorBox) {
  // The text breaks off inside a tag, so it cannot be parsed. The file name differs in case from
  // the one above and must still be found.
  Write("qevskorix_setup.XML", "<QEVSkorix><Category_Level_List><Level Level_ID=\"1\"");
  // A file that cannot be parsed returns 1, while a missing file returned 0 above.
  EXPECT_EQ(LoadCategoryLevels(), 1);
  ASSERT_EQ(boxes_.size(), 1u);
  // Finding the prefix at position 0 means the text starts with it; the size check then demands a
  // reason behind it.
  EXPECT_EQ(boxes_[0].rfind("Failed to loadXML: ", 0), 0u) << boxes_[0];
  EXPECT_GT(boxes_[0].size(), std::strlen("Failed to loadXML: "));
  EXPECT_STREQ(Level('1')->name, "");
  EXPECT_STREQ(Level('A')->name, "Adult");
  EXPECT_EQ(log_.find("Loaded Category_Level"), std::string::npos);
}

}  // namespace
}  // namespace skx::setup
