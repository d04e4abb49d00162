/*
 * Opens a channel against two local listeners, one playing the terminal server and one the device
 * behind it, and checks the script the server receives, the pauses and the log. Run does the work
 * for both tests: it writes the section, opens the channel while a thread collects the script, and
 * returns that script. The log-in comes from the defaults file made in SetUp unless the section
 * has its own.
 */
#include "core/channels/term_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include "channel_fixture.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/defaults/defaults_file.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/paths.h"

namespace skx {
namespace {

class TermServer : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    const std::string defaults = folder_.path() + "/defaults.ini";
    std::ofstream(os::NativePath(defaults))
        << "[Channel]\nTermServerUser=operator\nTermServerPassword=s3cret\n";
    SetDefaultsFilePath(defaults);
  }
  void TearDown() override {
    SetDefaultsFilePath("");
    ChannelTest::TearDown();
  }

  // Opens [Osis] through a fake terminal server and returns what it got.
  std::string Run(TestListener& target) {
    TestListener terminal;
    // Starting from the current timing changes the port alone and keeps the other values.
    ChannelTiming timing = CurrentChannelTiming();
    timing.termServerPort = terminal.port;
    SetChannelTiming(timing);
    Ini("Osis", "ConfigTS", "1");
    Ini("Osis", "Portnum", "5");
    Ini("Osis", "Baudrate", "9600");
    Ini("Osis", "Parity", "E");
    Ini("Osis", "IPPort", std::to_string(target.port));
    Ini("Osis", "IPAddress", "127.0.0.1");
    std::string script;
    // Accepting and reading need their own thread because OpenChannel runs on this one.
    std::thread fake([&] {
      const int line = terminal.Accept();
      net::SendBytes(line, "Username: ", 10);  // prompts nobody reads
      script = ReadFor(line, 5000, SIZE_MAX);
      net::CloseSocket(line);
    });
    Channel channel;
    EXPECT_EQ(ConfigureChannel(&channel, "Osis", 1), 0);
    EXPECT_EQ(OpenChannel(&channel), 1);
    const int connected = target.Accept();
    EXPECT_GE(connected, 0);
    EXPECT_EQ(channel.linkUp, 1);
    // The thread writes script, so it may be read only after this join.
    fake.join();
    CloseChannel(&channel);
    net::CloseSocket(connected);
    return script;
  }
};

TEST_F(TermServer, ScriptThenOwnConnection) {
  TestListener target;
  EXPECT_EQ(Run(target),
            "operator\rs3cret\rclear line 5\r\rconfig t\rline 5\rspeed 9600\rparity even\r\x1a");
  // Nine pieces are sent, counting the lone return and the final Ctrl-Z, with eight pauses.
  EXPECT_EQ(Pauses(), std::vector<int>({100, 100, 100, 250, 100, 100, 100, 100}));
  EXPECT_TRUE(Logged("Osis Configuring Termserver line 5", false));
  for (const LoggedLine& line : Lines()) {
    EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("operator"), std::string::npos) << line.text;
  }
}

TEST_F(TermServer, TheSectionsOwnLogInWins) {
  Ini("Osis", "TermServerUser", "lineuser");
  Ini("Osis", "TermServerPassword", "linepass");
  TestListener target;
  const std::string script = Run(target);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(script.rfind("lineuser\rlinepass\r", 0), 0u) << script;
}

}  // namespace
}  // namespace skx
