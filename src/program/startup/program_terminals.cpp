#include "program/startup/program_terminals.h"

#include <cstddef>
#include <span>

#include "core/block/competition_block.h"
#include "run/window/neighbour_calls.h"

namespace skx {

run::TerminalLink& ProgramTerminals() {
  static run::TerminalLink link([] {
    run::TerminalLinkServices services;
    services.transport = run::NoTerminalTransport();
    services.liveRecord = [] { return block::Live; };
    services.blockImage = [] {
      if (block::Block == nullptr) return std::span<const char>();
      return std::span<const char>(reinterpret_cast<const char*>(block::Block),
                                   sizeof(block::CompetitionBlock));
    };
    // A short update carries the loaded competition and its orders, without
    // the clubs, persons and officials that follow them.
    services.blockHeadSize = offsetof(block::CompetitionBlock, EntryClubs);
    return services;
  }());
  return link;
}

void InstallTerminalLink() {
  run::NeighbourCalls calls = run::Neighbours();
  calls.terminalBroadcast = [](int command) {
    (void)ProgramTerminals().BroadcastTerminalCommand(command);
  };
  run::SetNeighbourCalls(calls);
}

}  // namespace skx
