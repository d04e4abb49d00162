/*
 * Builds a terminal link that runs entirely inside the test, with its services pointing at the
 * fixture's own block, live record and fake transport. Hooks collect log lines and message boxes,
 * which can come from send threads, so a mutex guards both lists and the getters return copies.
 */
#include "link_fixture.h"

#include <cstring>
#include <span>

#include "core/log/log.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"

namespace skx::run::test {

void TerminalLinkTest::SetUp() {
  CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
  SetLogFile(0, folder_.File("test.log").c_str());
  SetLogDebugOutputHook([this](const char* text) {
    // A lone newline is left out, so the list holds one entry for each text and can be counted.
    if (std::strcmp(text, "\n") == 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(text);
  });
  SetMessageBoxHook([this](const char* text, const char* caption, BoxIcon) {
    std::lock_guard<std::mutex> lock(mutex_);
    boxes_.push_back(std::string(caption) + ": " + text);
  });
  block_.resize(BLOCK_BYTES);
  // Repeating letters from A to Z make a shortened or shifted image show up in a comparison.
  for (size_t i = 0; i < block_.size(); ++i) block_[i] = static_cast<char>('A' + i % 26);
  live_ = std::make_unique<block::LiveScoreRecord>();
  transport_ = std::make_shared<FakeTransport>();
  TerminalLinkServices services;
  services.transport = transport_;
  services.liveRecord = [this] { return live_.get(); };
  services.blockImage = [this] { return std::span<const char>(block_.data(), block_.size()); };
  services.blockHeadSize = BLOCK_HEAD;
  link_ = std::make_unique<TerminalLink>(std::move(services));
}

void TerminalLinkTest::TearDown() {
  // A send thread held at the gate would keep the link from stopping it.
  transport_->OpenGate();
  // The link goes before the hooks, because its threads may still log through them until they are
  // stopped.
  link_.reset();
  SetMessageBoxHook({});
  SetLogDebugOutputHook({});
}

void TerminalLinkTest::Register(int terminal, const std::string& name) {
  // The length is passed separately, so the link must not rely on a terminating zero.
  link_->RegisterTerminal(static_cast<int16_t>(terminal), static_cast<int32_t>(name.size()),
                          name.data());
}

std::string TerminalLinkTest::LiveImage() const {
  return std::string(reinterpret_cast<const char*>(live_.get()), sizeof(block::LiveScoreRecord));
}

std::vector<std::string> TerminalLinkTest::LogLines() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

int TerminalLinkTest::LinesWith(const std::string& part) {
  int count = 0;
  // LogLines takes the lock and returns a copy, so the search runs without holding it.
  for (const std::string& line : LogLines()) {
    if (line.find(part) != std::string::npos) ++count;
  }
  return count;
}

std::vector<std::string> TerminalLinkTest::Boxes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

}  // namespace skx::run::test
