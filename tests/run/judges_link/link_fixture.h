// A competition block with a singles category and a short program loaded by
// hand, an INI file in a temporary working folder, the judges' lines open
// and every line the link writes captured instead of sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/link_settings.h"
#include "run/window/live_copy.h"
#include "scoring/calc/judges_line_maps.h"
#include "support/temp_folder.h"

namespace skx::run::testing {

class LinkTest : public ::testing::Test {
 protected:
  // The block is allocated once and kept; each test resets it.
  LinkTest() { (void)block::AllocateCompetitionBlock(); }

  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    ASSERT_EQ(block::ResetCompetitionBlock(), 0);
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    IsBackupInstance = 0;
    InterfacesBlocked = 0;
    block::LiveScoreRecord& live = *block::Live;
    ClearLiveScores(live);
    for (block::JudgeState& state : live.JudgeStates) state = {};
    live.CurrentStartNumber = 1;
    live.PanelLocked = 0;
    live.ElementsConfirmed = 0;
    live.ClockState = 0;
    block::LoadedCategory->CAT_TYPE = 'S';
    block::LoadedCategory->CAT_LEVEL = 'S';
    block::LoadedCategory->CAT_GENDER = 'M';
    store::ScpRecord& segment = *block::CurrentSegment;
    segment.SCP_TYPE = 'S';
    CopyText(segment.SCP_SNAM, "SP");
    segment.SCP_OFPT2H = 130;
    for (int m = 0; m < 3; ++m) segment.SCP_DEMJnn[m] = -1;
    for (char& who : segment.SCP_DEEDnn) who = ' ';
    CopyText(segment.SCP_CRSHnn[0], "SS");
    CopyText(segment.SCP_CRSHnn[1], "CO");
    CopyText(segment.SCP_CRSHnn[2], "PE");
    for (int seat = 0; seat < 9; ++seat) block::Officials[seat].PCT_ID = 100 + seat;
    block::Officials[REFEREE_SEAT].PCT_ID = 200;
    LinkSettings = JudgesLinkSettings{};
    LinkSettings.logFileDir = folder_.path();
    ASSERT_EQ(BuildIRJudgeMaps(0), 0);
    BuildComponentMap("SP");
    IRJudgeOpenLines = 1;
    previousWriter_ = SetJudgesLineWriter(
        [this](int, const std::string& text) { sent_.push_back(text.substr(0, text.size() - 2)); });
    previousWait_ =
        SetJudgesWait([this](int ms) { sent_.push_back("wait " + std::to_string(ms)); });
  }

  void TearDown() override {
    SetJudgesLineWriter(std::move(previousWriter_));
    SetJudgesWait(std::move(previousWait_));
    IRJudgeOpenLines = 0;
  }

  // The lines written since the last call, without their CR LF.
  std::vector<std::string> Sent() {
    std::vector<std::string> lines;
    lines.swap(sent_);
    return lines;
  }

  void Ini(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, section, key, value));
  }

  support::TempFolder folder_;
  std::vector<std::string> sent_;
  JudgesLineWriter previousWriter_;
  JudgesWait previousWait_;
};

}  // namespace skx::run::testing
