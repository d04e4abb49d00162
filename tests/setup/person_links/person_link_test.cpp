/*
 * Checks owner-drawn buttons that stand for a person: attaching an id, reading it back, refreshing
 * the caption after the person's row changed, and detaching. The fixture builds a dialog with
 * three such buttons and passes their draw messages to PaintPersonLink. A link is addressed by
 * dialog and control id, and the tests refresh it after changing the row and before reading its
 * caption.
 */
#include "setup/person_links/person_link.h"
#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/dialog.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// These must equal the control numbers in the LINK_TEST template below, where they stand as plain
// numbers.
constexpr int kClub = 5331;
constexpr int kReferee = 5332;
constexpr int kNeverAttached = 5333;

// Three links in a dialog that paints them, on the persons of the small
// event (person 1 is a club, 26 the referee).
class PersonLinks : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    std::string error;
    ASSERT_TRUE(ui::AddTemplates(R"(
DIALOG LINK_TEST 0 0 220 84 "Links"
  LTEXT _ 8 10 50 9 "Club"
  PUSHBUTTON 5331 60 8 150 14 "xxx" OWNERDRAW
  LTEXT _ 8 28 50 9 "Referee"
  PUSHBUTTON 5332 60 26 150 14 "xxx" OWNERDRAW
  LTEXT _ 8 46 50 9 "Coach"
  PUSHBUTTON 5333 60 44 150 14 "xx" OWNERDRAW
  DEFPUSHBUTTON 1 160 64 50 14 "OK"
END
)",
                                 &error))
        << error;
    // The dialog handles nothing but the draw message, whose lParam points to the DrawItemInfo of
    // the button.
    dialog_ = ui::CreateDialogWindow(
        "LINK_TEST", nullptr,
        [](ui::Window*, unsigned message, uintptr_t, intptr_t lParam) -> intptr_t {
          if (message != ui::kMsgDrawItem) return 0;
          return PaintPersonLink(reinterpret_cast<ui::DrawItemInfo*>(lParam));
        });
    ASSERT_NE(dialog_, nullptr);
  }
  // Links go before the base class tears down the event. A test that attached none can end here
  // too, since detaching a button without a link returns 0.
  void TearDown() override {
    DetachPersonLink(dialog_, kClub);
    DetachPersonLink(dialog_, kReferee);
    SmallEventTest::TearDown();
  }

  ui::testing::UiDriver driver_;
  ui::Window* dialog_ = nullptr;
};

TEST_F(PersonLinks, CaptionsOfEmptyKnownAndUnknownPersons) {
  ASSERT_EQ(AttachPersonLink(dialog_, kClub, 0), 0);
  EXPECT_STREQ(PersonLinkCaption(dialog_, kClub), "Undefined");
  EXPECT_EQ(GetPersonLink(dialog_, kClub), 0);

  ASSERT_EQ(AttachPersonLink(dialog_, kReferee, 26), 0);
  auto person = std::make_unique<store::PctRecord>();
  ASSERT_EQ(store::PctAccess(26, store::ACCESS_READ, person.get()), 0);
  EXPECT_STREQ(PersonLinkCaption(dialog_, kReferee), person->PCT_CNAME);
  EXPECT_EQ(GetPersonLink(dialog_, kReferee), 26);

  // A name of 60 characters shows its first 30.
  CopyText(person->PCT_CNAME, std::string(30, 'A').append(30, 'B').c_str());
  // The refresh takes the name from the table, so the longer one has to be written there first.
  ASSERT_EQ(store::PctAccess(26, store::ACCESS_WRITE, person.get()), 0);
  EXPECT_EQ(RefreshPersonLink(dialog_, kReferee), 0);
  EXPECT_EQ(std::string(PersonLinkCaption(dialog_, kReferee)), std::string(30, 'A'));

  // A person deleted meanwhile: the id stays, the caption says so.
  ASSERT_EQ(store::PctAccess(26, store::ACCESS_READ, person.get()), 0);
  // Delete takes no id: it acts on the current row, which the read just above has set to person
  // 26.
  EXPECT_EQ(store::PctTable->Delete(), 0);
  EXPECT_EQ(RefreshPersonLink(dialog_, kReferee), 0);
  EXPECT_STREQ(PersonLinkCaption(dialog_, kReferee), "Not availiable");
  EXPECT_EQ(GetPersonLink(dialog_, kReferee), 26);

  // Attaching again replaces the id.
  ASSERT_EQ(AttachPersonLink(dialog_, kReferee, 1), 0);
  EXPECT_EQ(GetPersonLink(dialog_, kReferee), 1);
  EXPECT_EQ(DetachPersonLink(dialog_, kReferee), 0);
  EXPECT_EQ(GetPersonLink(dialog_, kReferee), 0);
}

// An id of 0 and the caption Undefined also come from a link attached with person 0, so they don't
// tell the two cases apart; the -1 from RefreshPersonLink is what reports the missing link here.
TEST_F(PersonLinks, AButtonNeverAttachedIsNoLink) {
  EXPECT_EQ(GetPersonLink(dialog_, kNeverAttached), 0);
  EXPECT_EQ(RefreshPersonLink(dialog_, kNeverAttached), -1);
  EXPECT_EQ(DetachPersonLink(dialog_, kNeverAttached), 0);
  EXPECT_STREQ(PersonLinkCaption(dialog_, kNeverAttached), "Undefined");
}

TEST_F(PersonLinks, PaintsTheCaptionsOfTheLinks) {
  ASSERT_EQ(AttachPersonLink(dialog_, kClub, 1), 0);
  ASSERT_EQ(AttachPersonLink(dialog_, kReferee, 26), 0);
  const std::string png = folder_.path() + "/links.png";
  // Taking the picture has the buttons drawn, one of them without a link. The check asks for a
  // non-empty file and does not compare pixels.
  ASSERT_TRUE(driver_.Screenshot(dialog_, png));
  EXPECT_GT(std::filesystem::file_size(os::NativePath(png)), 0u);
}

// The first flag is needed for the etched edge, and either of the others set beside it takes the
// edge away.
TEST(PersonLinkEdge, EtchedOnlyForTheFocusAlone) {
  EXPECT_TRUE(PersonLinkEdgeEtched(true, false, false));
  EXPECT_FALSE(PersonLinkEdgeEtched(true, true, false));
  EXPECT_FALSE(PersonLinkEdgeEtched(false, false, false));
  EXPECT_FALSE(PersonLinkEdgeEtched(true, false, true));
}

}  // namespace
}  // namespace skx::setup
