// The person dialogs on the small event: clubs 1-8 (short names SCAUT ..
// SCITA), single skaters 9-16 (function CMP) and officials 17-28 (JDG).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "platform/os/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "platform/uitest/driver.h"
#include "setup/scenario_folder.h"
#include "support/build_folders.h"

namespace skx::setup {

class PersonsTest : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    store::TakeQueuedSyncTexts();
  }

  std::vector<std::string> Rows(ui::Window* dialog, int list) {
    std::vector<std::string> rows;
    for (int i = 0; i < ui::ListCount(dialog, list); ++i)
      rows.push_back(ui::ListItemText(dialog, list, i));
    return rows;
  }
  std::string Selected(ui::Window* dialog, int list) {
    const int row = ui::ListCurSel(dialog, list);
    return row < 0 ? "" : ui::ListItemText(dialog, list, row);
  }
  // Replaces the text of a field as a user who selects it all and types.
  void Retype(ui::Window* dialog, int id, const std::string& text) {
    ui::SelectEditText(dialog, id, 0, -1);
    driver_.Type(dialog, id, text);
  }
  store::PctRecord Person(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0) << id;
    return person;
  }
  void Shot(ui::Window* dialog, const std::string& name) {
    const std::string dir = support::BuildPath("person-shots");
    std::filesystem::create_directories(os::NativePath(dir));
    EXPECT_TRUE(driver_.Screenshot(dialog, dir + "/" + name + ".png"));
  }

  ui::testing::UiDriver driver_;
};

}  // namespace skx::setup
