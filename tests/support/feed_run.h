// A feed end to end, as a test sees it: output-tool's show and distribute on
// a scenario's data folder, with the notification channels [OVTP1] and
// [OVTP2] going to two osis-peer --raw listeners on loopback ports, and the
// desktop opener replaced by a stub that records what it was asked to open.
// The test then reads the files the feed wrote, the frames each channel
// received and the paths opened.
#pragma once

#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::support {

struct FeedRun {
  CommandOutput tool;                  // output-tool's standard output and exit code
  std::string errors;                  // what output-tool wrote to standard error
  std::vector<std::string> frames[2];  // what OVTP1 and OVTP2 received, frame by frame
  std::string peerProblem;             // empty when both peers ran and ended cleanly
};

// What an osis-peer --raw run wrote to its --out folder, frame by frame.
std::vector<std::string> RawPeerFrames(const std::string& out);

class FeedFolder {
 public:
  // A temporary working folder with the data folder "data" holding the
  // tables of tests/fixtures/scenarios/<scenario> and an INI file of its own
  // (settings written with SetIni stay between runs, as the feeds' own
  // counters do). What failed is in problem().
  explicit FeedFolder(const std::string& scenario);
  FeedFolder(const FeedFolder&) = delete;
  FeedFolder& operator=(const FeedFolder&) = delete;

  // Empty when the folder is ready.
  const std::string& problem() const { return problem_; }
  const std::string& path() const { return folder_.path(); }
  std::string File(const std::string& name) const { return folder_.File(name); }
  std::string Native(const std::string& name = "") const { return folder_.Native(name); }
  std::string Read(const std::string& name) const { return folder_.Read(name); }

  // Sets one key of the working folder's INI file (added, or replaced where
  // it stands).
  void SetIni(const std::string& section, const std::string& key, const std::string& value);
  // The value of a key of the INI file; empty when it is not there.
  std::string Ini(const std::string& section, const std::string& key) const;

  // Runs "output-tool --workdir FOLDER data ARGUMENTS" ("distribute 1 1 2
  // OOU_ORISID=C73A OOU_ISXML=1") with both channels pointing at fresh raw
  // peers, HOME in the folder and the stub opener first on PATH; waits for
  // the peers and collects their frames.
  FeedRun Run(const std::string& arguments);

  // The paths the stub opener was given so far, one per call, once no copy
  // of it runs: the opener is the user's, started and not waited for.
  std::vector<std::string> Opened() const;

  // The program's log files of the folder, for a failed test's message.
  std::string Logs() const;

 private:
  TempFolder folder_;
  std::string problem_;
  int runs_ = 0;
};

}  // namespace skx::support
