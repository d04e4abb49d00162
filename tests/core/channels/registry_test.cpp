/*
 * Checks the table of registered channels, the status rows built from it, the resending of OSIS
 * start-up data and the choice of a named configuration. Channels are registered by pointer, and
 * the rows and resends read them through their slots, so slot numbers depend on the order of
 * earlier calls in a test. The configuration tests set names and ini values first, then look at
 * membership and at the global InterfacesBlocked.
 */
#include "core/channels/channel_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "channel_fixture.h"
#include "core/channels/channel_config.h"
#include "core/channels/named_configs.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"

namespace skx {
namespace {

class Registry : public ChannelTest {
 protected:
  void TearDown() override {
    for (int i = 0; i < CHANNEL_REGISTRY_SLOTS; ++i) {
      if (Channel* c = RegisteredChannel(i)) UnregisterChannel(c);
      if (Channel* c = RegisteredOsisChannel(i)) UnregisterOsisChannel(c);
    }
    ChannelTest::TearDown();
  }
  // Unregistering goes by this pair of names, so two channels given the same pair leave the
  // registry together.
  static void Name(Channel* channel, const char* section, const char* alias) {
    CopyText(channel->section, section);
    CopyText(channel->alias, alias);
  }
};

TEST_F(Registry, SlotsAndUnregisteringByName) {
  Channel a, b, twin, filler[CHANNEL_REGISTRY_SLOTS];
  Name(&a, "A", "A");
  Name(&b, "B", "Bee");
  Name(&twin, "B", "Bee");
  EXPECT_EQ(RegisterChannel(&a), 1);
  // A repeated call succeeds without taking another slot, which is why slot 1 is still empty
  // below.
  EXPECT_EQ(RegisterChannel(&a), 1);
  EXPECT_EQ(RegisteredChannel(1), nullptr);
  EXPECT_EQ(RegisterChannel(&b), 1);
  // Registering compares the objects and not their names: twin gets slot 2 although b holds slot 1
  // under the same names.
  EXPECT_EQ(RegisterChannel(&twin), 1);
  EXPECT_EQ(RegisteredChannel(2), &twin);
  // Same section and alias: both records go.
  UnregisterChannel(&b);
  EXPECT_EQ(RegisteredChannel(1), nullptr);
  EXPECT_EQ(RegisteredChannel(2), nullptr);
  EXPECT_EQ(RegisteredChannel(0), &a);

  // With a hole before it, a registered channel gets a second slot.
  EXPECT_EQ(RegisterChannel(&b), 1);
  UnregisterChannel(&a);
  // Slot 0 is free again and is taken before b's own entry in slot 1 counts.
  EXPECT_EQ(RegisterChannel(&b), 1);
  EXPECT_EQ(RegisteredChannel(0), &b);
  EXPECT_EQ(RegisteredChannel(1), &b);

  // b holds two slots, so the last two fillers find no room; their result is ignored, as the loop
  // only has to leave the table full.
  for (int i = 0; i < CHANNEL_REGISTRY_SLOTS; ++i) {
    Name(&filler[i], ("F" + std::to_string(i)).c_str(), "F");
    RegisterChannel(&filler[i]);
  }
  EXPECT_EQ(RegisterChannel(&a), 0);
  // OSIS channels have a table of their own, so the channel just refused still gets its slot 0.
  EXPECT_EQ(RegisterOsisChannel(&a), 1);
  EXPECT_EQ(RegisteredOsisChannel(0), &a);
}

TEST_F(Registry, RowsFollowTheSlotsInOrder) {
  Channel filler[8];
  for (int i = 0; i < 8; ++i) {
    Name(&filler[i], ("S" + std::to_string(i)).c_str(), ("S" + std::to_string(i)).c_str());
    RegisterChannel(&filler[i]);
  }
  // Slots 0, 5 and 7 stay in use and must come out as rows 0, 1 and 2, without gaps.
  for (int i : {1, 2, 3, 4, 6}) UnregisterChannel(&filler[i]);
  Channel& server = filler[5];
  // Set after registering: the rows show the fields as they are when FillConnStatusRows runs.
  server.isServer = 1;
  server.tcpPort = 4711;
  server.linkUp = 1;
  net::ParseDottedAddress("10.2.3.4", &server.peerAddress.address);
  Channel& serial = filler[7];
  // Section and alias differ here to show that the row takes the alias as its name.
  Name(&serial, "S7", "Judges");

  FillConnStatusRows(false);
  EXPECT_STREQ(ConnStatusRowAt(0)->rowName, "S0");
  const ConnStatusRow* up = ConnStatusRowAt(1);
  EXPECT_STREQ(up->rowAddress, "IP 10.2.3.4");
  EXPECT_STREQ(up->rowRole, "Server");
  EXPECT_STREQ(up->rowPort, "4711 ");
  EXPECT_EQ(up->rowIcon, CONN_ICON_LINK_UP);
  const ConnStatusRow* down = ConnStatusRowAt(2);
  EXPECT_STREQ(down->rowName, "Judges");
  EXPECT_STREQ(down->rowAddress, "IP 0.0.0.0");
  EXPECT_STREQ(down->rowRole, "Client");
  EXPECT_STREQ(down->rowPort, "0 ");
  EXPECT_EQ(down->rowIcon, CONN_ICON_LINK_DOWN);
  for (int row = 3; row < CHANNEL_REGISTRY_SLOTS; ++row) {
    EXPECT_EQ(ConnStatusRowAt(row)->rowIcon, CONN_ICON_EMPTY);
    EXPECT_STREQ(ConnStatusRowAt(row)->rowName, "");
  }
  // The other list holds none of these channels, and row 0 must not keep its text from the call
  // before.
  FillConnStatusRows(true);
  EXPECT_EQ(ConnStatusRowAt(0)->rowIcon, CONN_ICON_EMPTY);
}

TEST_F(Registry, ResendGoesToTheInterfaceOfTheSlot) {
  Channel osis;
  Name(&osis, "OsisPrivate3", "OsisPrivate3");
  osis.osisPrivate = 1;
  osis.osisIndex = 2;
  RegisterOsisChannel(&osis);
  std::string calls;
  OsisResendHooks hooks;
  hooks.selectOsisChannel = [&](int32_t p, int32_t i) {
    calls += "select " + std::to_string(p) + "," + std::to_string(i) + ";";
  };
  hooks.sendScoreboardCommand = [&](char c) { calls += std::string("send ") + c + ";"; };
  hooks.resetOsisChannelSelection = [&] { calls += "reset;"; };
  SetOsisResendHooks(hooks);
  // Slot 1 is empty, so no hook may be called.
  ResendOsisInitToInterface(1);
  EXPECT_EQ(calls, "");
  ResendOsisInitToInterface(0);
  EXPECT_EQ(calls, "select 1,2;send %;reset;");
  // The hooks hold references to the local string, so they must be gone before the test returns.
  SetOsisResendHooks({});
}

class NamedConfigs : public ChannelTest {
 protected:
  void TearDown() override {
    SetConfigNames({});
    MixedConfigs = 0;
    InterfacesBlocked = 0;
    ChannelTest::TearDown();
  }
};

TEST_F(NamedConfigs, MembershipWithTheEmptyActiveName) {
  // An empty entry in a list matches the empty active name, as in "A,,B" and "A,". A wholly empty
  // list matches only with MixedConfigs 1, and bypass lets a channel in only with MixedConfigs 0.
  const struct {
    const char* mixed;
    const char* list;
    bool bypass;
    bool member;
  } cases[] = {
      {"0", "", false, false},    {"1", "", false, true},     {"0", "A,B", true, true},
      {"0", "A,B", false, false}, {"1", "A,,B", false, true}, {"0", "A,", false, true},
      {"1", "A", true, false},
  };
  for (const auto& c : cases) {
    Ini("GENERAL", "MixedConfigs", c.mixed);
    EXPECT_EQ(ChannelInActiveConfig(c.list, c.bypass), c.member)
        << c.mixed << " [" << c.list << "] " << c.bypass;
  }
}

TEST_F(NamedConfigs, SelectingAConfigurationBlocksAnInstanceOutsideIt) {
  EXPECT_FALSE(SelectConfig(0));  // no names at all
  SetConfigNames({"Main", "Side"});
  Ini("General", "Configs", "Main");
  // Two names allow indexes 0 and 1; a refused index leaves the active name as it was.
  EXPECT_FALSE(SelectConfig(2));
  EXPECT_EQ(ActiveConfigName(), "");
  // Choosing "Side" succeeds although the instance lists only "Main"; the mismatch shows in
  // InterfacesBlocked, and choosing "Main" clears it.
  EXPECT_TRUE(SelectConfig(1));
  EXPECT_EQ(ActiveConfigName(), "Side");
  EXPECT_EQ(InterfacesBlocked, 1);
  EXPECT_TRUE(SelectConfig(0));
  EXPECT_EQ(InterfacesBlocked, 0);
  EXPECT_TRUE(InActiveConfig("Side,Main"));
  // Names are compared with regard to case.
  EXPECT_FALSE(InActiveConfig("main"));

  Ini("General", "Configs", "");
  // An instance that lists no configuration fails the check, yet is not blocked as one with the
  // wrong name is.
  EXPECT_FALSE(CheckInstanceConfig());
  EXPECT_EQ(InterfacesBlocked, 0);
}

}  // namespace
}  // namespace skx
