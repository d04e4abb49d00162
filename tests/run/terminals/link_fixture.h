// A terminal link on a fake transport, a small block image, a live record of
// its own, a temporary INI file and the log lines and boxes it produced.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/block/live_score_record.h"
#include "fake_transport.h"
#include "run/terminals/terminal_link.h"
#include "support/temp_folder.h"

namespace skx::run::test {

// Bytes of the block image; command 5 sends the first BLOCK_HEAD of them.
inline constexpr size_t BLOCK_BYTES = 64;
inline constexpr size_t BLOCK_HEAD = 16;

class TerminalLinkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers terminal with its computer name.
  void Register(int terminal, const std::string& name);
  // The live record as the send threads see it.
  std::string LiveImage() const;

  std::vector<std::string> LogLines();
  // Log lines that contain part.
  int LinesWith(const std::string& part);
  std::vector<std::string> Boxes();

  support::TempFolder folder_;
  std::string block_;
  std::unique_ptr<block::LiveScoreRecord> live_;
  std::shared_ptr<FakeTransport> transport_;
  std::unique_ptr<TerminalLink> link_;

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> boxes_;
};

}  // namespace skx::run::test
