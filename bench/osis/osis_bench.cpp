// Cost of the live feed's messages after a score (scoreboard command '1':
// the performance details and the segment result, category result and
// start lists, then the Action), which are built and sent on the
// user-interface thread at every "1st Score": a championship-sized segment
// (96 entries, 14 judges and the referee, 13 executed elements per
// performance) is loaded, the feed's public channel is a TCP client of a
// local reader that drains what arrives, and the '1' messages are timed.
// The median and the 99th percentile are printed in milliseconds, with the
// bytes of one round.
//
//   osis_bench [--elements N] [--persons N] [--entries N] [--rounds N] [--keep DIR]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/bench_folder.h"
#include "common/championship.h"
#include "core/block/competition_block.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_window.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/util/text_copy.h"
#include "osis/osis_commands.h"
#include "osis/osis_transport.h"
#include "platform/net/socket_address.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/ini.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Ms;

constexpr int kJudges = 14;  // seats 1-14 and the referee
constexpr int kElements = 13;

// A scoreboard that reads and forgets whatever arrives.
struct DrainingReader {
  int listener = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  std::atomic<long long> bytes{0};
  std::thread thread;

  bool Start() {
    listener = net::OpenTcpSocket();
    net::SocketAddress any;
    any.family = net::kFamilyInet;
    (void)net::ParseDottedAddress("127.0.0.1", &any.address);
    if (listener < 0 || !net::BindSocket(listener, any) || !net::ListenOnSocket(listener, 1))
      return false;
    port = net::LocalPort(listener);
    thread = std::thread([this] {
      net::SocketAddress peer;
      const int client = net::AcceptConnection(listener, &peer);
      char buffer[1 << 16];
      while (client >= 0 && !stop) {
        const int n = net::ReceiveBytes(client, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes += n;
      }
      if (client >= 0) net::CloseSocket(client);
    });
    return true;
  }
  ~DrainingReader() {
    stop = true;
    if (listener >= 0) net::CloseConnection(listener);
    if (thread.joinable()) thread.join();
    if (listener >= 0) net::CloseSocket(listener);
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::ChampionshipOptions o;
  o.rounds = 201;
  if (!bench::ParseChampionshipOptions(argc, argv, "--rounds", &o)) {
    std::fprintf(stderr,
                 "usage: osis_bench [--elements N] [--persons N] [--entries N] [--rounds N] "
                 "[--keep DIR]\n");
    return 2;
  }
  const std::string folder = bench::MakeBenchFolder(o.keep, "osis-bench");
  if (folder.empty()) return 2;
  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "osis_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  bench::FillElementTables(o.elements);
  bench::PlaceSegmentElements(bench::Place::kSpread, o.elements);
  const bench::Ids ids = bench::BuildChampionship(o.entries, o.persons, kJudges);
  store::TakeQueuedSyncTexts();
  (void)scoring::LoadElementList();
  if (scoring::LoadSegment(ids.event, ids.category, ids.segment) != 0) {
    std::fprintf(stderr, "osis_bench: the segment cannot be loaded\n");
    return 2;
  }
  // A thirteenth element in every program, the current entry in the middle.
  for (int n = 0; n < o.entries; ++n) {
    store::PrfRecord& performance = block::Performances[n];
    CopyText(performance.PRF_XNAEnn[kElements - 1], performance.PRF_XNAEnn[0]);
    performance.PRF_XBVEnn[kElements - 1] = performance.PRF_XBVEnn[0];
  }
  block::LiveScoreRecord& live = *block::Live;
  live.CurrentStartNumber = static_cast<int16_t>(std::max(1, o.entries / 2));
  block::CurrentPerformance =
      &block::Performances[block::StartOrder[live.CurrentStartNumber - 1].row];
  for (int i = 0; i < kElements; ++i)
    CopyText(live.ExecutedElements[i], block::CurrentPerformance->PRF_XNAEnn[i]);

  DrainingReader reader;
  if (!reader.Start()) {
    std::fprintf(stderr, "osis_bench: no local reader\n");
    return 2;
  }
  CopyText(IniFilePath, (folder + "/QEVSkorix.INI").c_str());
  SetChannelWindowHooks({[](ui::Window*, uint32_t, Channel*) { return true; },
                         [](ui::Window*, uint32_t, uint32_t) {}});
  (void)os::IniWriteString(IniFilePath, "OsisPublic1", "Portnum", "1");
  (void)os::IniWriteString(IniFilePath, "OsisPublic1", "IPAddress", "127.0.0.1");
  (void)os::IniWriteString(IniFilePath, "OsisPublic1", "IPPort", std::to_string(reader.port));
  osis::StartOsis();
  for (int wait = 0; wait < 500 && osis::OsisPublicChannels[0].linkUp == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (osis::OsisPublicChannels[0].linkUp == 0) {
    std::fprintf(stderr, "osis_bench: the feed's channel did not connect\n");
    CloseChannel(&osis::OsisPublicChannels[0]);
    return 2;
  }

  long long roundBytes = 0;
  osis::SetOsisFrameObserver([&](int, const std::string& pub, const std::string&) {
    roundBytes += static_cast<long long>(pub.size());
  });
  std::vector<double> times;
  for (int r = 0; r < o.rounds; ++r) {
    roundBytes = 0;
    const auto start = Clock::now();
    osis::SendOsisCommand('1');
    times.push_back(Ms(Clock::now() - start));
  }
  osis::SetOsisFrameObserver({});
  std::printf("segment: %d entries, %d judges and the referee, %d elements each; %d rounds\n",
              o.entries, kJudges, kElements, o.rounds);
  std::printf("messages\tmedian_ms\tp99_ms\tbytes\n");
  std::printf("score_1\t%.3f\t%.3f\t%lld\n", bench::Median(times), bench::Percentile(times, 0.99),
              roundBytes);

  CloseChannel(&osis::OsisPublicChannels[0]);
  CopyText(IniFilePath, (folder + "/QEVSkorix.INI").c_str());
  SetChannelWindowHooks({});
  store::TakeQueuedSyncTexts();
  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, o.keep);
  return 0;
}
