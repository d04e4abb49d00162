#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/util/flag_bitmap.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// Flags are looked up from the working folder, the process's current one.
class FlagFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::create_directory(folder_.Native("Flags"));
    folder_.Write("Flags/GER.bmp", "BM");
    folder_.Write("secret.bmp", "BM");
    std::filesystem::current_path(folder_.Native());
  }
  void TearDown() override { std::filesystem::current_path(old_); }

  support::TempFolder folder_;
  std::filesystem::path old_;
};

TEST_F(FlagFolder, TheNationsFileIsFoundWhateverItsCase) {
  const auto flag = LoadFlagBitmap("ger");
  ASSERT_TRUE(flag.has_value());
  EXPECT_EQ(*flag, "Flags/GER.bmp");
  EXPECT_FALSE(LoadFlagBitmap("FRA").has_value());
}

// Nation codes come from table rows and typed fields: only letters and
// digits may become part of the file name, so no code reaches another file.
TEST_F(FlagFolder, OnlyCodesOfLettersAndDigitsNameAFile) {
  for (const char* code : {"../secret", "..", "GER/", "G R", "", "GER.bmp\\", "*", "GE?"})
    EXPECT_FALSE(LoadFlagBitmap(code).has_value()) << code;
  EXPECT_TRUE(IsFlagCode("SUI2"));
  EXPECT_FALSE(IsFlagCode("\xC4UT"));
}

}  // namespace
}  // namespace skx
