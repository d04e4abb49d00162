/*
 * Runs output-tool on a scenario's data folder and gathers what came out of it. The constructor
 * prepares the data, the INI file and the stub opener; each Run then starts two peers, writes
 * their ports into the INI file, runs the tool, and collects the frames after the peers have
 * ended. Settings, the list of opened paths and the run counter live as long as the FeedFolder, so
 * a later run sees what earlier ones left.
 */
#include "support/feed_run.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/os/paths.h"
#include "support/background_tool.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/process_watch.h"

namespace skx::support {

namespace {

namespace fs = std::filesystem;

constexpr const char* kIni = "QEVSkorix.INI";

// Section and key names match without regard to case. The casts are needed because tolower is
// undefined for negative char values, which bytes above 127 can be.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The '\r' is stripped too, so a file with CRLF line ends yields the same names and values; a
// blank line gives an empty text.
std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") + 1 - begin);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The section a line opens, or empty.
std::string SectionOf(const std::string& line) {
  const std::string text = Trimmed(line);
  // The size test comes first because front and back need a non-empty text. "[]" gives an empty
  // name and so counts as no section.
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return {};
  return text.substr(1, text.size() - 2);
}

// The index of the line "key=..." inside the section, or -1; *end is the
// line after the section's last line (-1 when there is no such section).
int FindKey(const std::vector<std::string>& lines, const std::string& section,
            const std::string& key, int* end) {
  *end = -1;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string opened = SectionOf(lines[i]);
    if (!opened.empty()) {
      // Only the first section of that name is searched: the next heading ends the search, with
      // *end still marking where a key can be added.
      if (inside) return -1;
      inside = SameName(opened, section);
      if (inside) *end = static_cast<int>(i) + 1;
      continue;
    }
    if (!inside) continue;
    // Blank lines do not move *end, so a new key lands before the gap between sections. With
    // "[OVTP1]", "Portnum=1", "", "[OVTP2]" and a missing IPPort, *end is 2, the index of the
    // blank line.
    if (!Trimmed(lines[i]).empty()) *end = static_cast<int>(i) + 1;
    const size_t equals = lines[i].find('=');
    if (equals != std::string::npos && SameName(Trimmed(lines[i].substr(0, equals)), key))
      return static_cast<int>(i);
  }
  return -1;
}

// Polls every 10 ms for about the given time, and reads the flag once more at the end.
bool WaitUntilDone(const BackgroundTool& tool, int milliseconds) {
  for (int waited = 0; !tool.Done() && waited < milliseconds; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return tool.Done();
}

}  // namespace

// Counts up from 0001.txt and stops at the first number that has no file, so the frames come in
// the order of their numbers.
std::vector<std::string> RawPeerFrames(const std::string& out) {
  std::vector<std::string> frames;
  for (int n = 1;; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "/%04d.txt", n);
    if (!fs::exists(os::NativePath(out + name))) break;
    frames.push_back(ReadFileBytes(out + name));
  }
  return frames;
}

FeedFolder::FeedFolder(const std::string& scenario) {
  const std::string work = folder_.path();
  // Each step needs the one before it; the first failure is kept in problem_ and ends the setup,
  // leaving a folder that is not ready to run.
  if (RunDataFolderTool(work, "create data").status != 0) {
    problem_ = "the data folder cannot be made";
    return;
  }
  const std::vector<std::string> refused =
      LoadTableFiles(work, FixturePath("scenarios/" + scenario));
  if (!refused.empty()) {
    problem_ = "the scenario's table " + refused.front() + " was refused";
    return;
  }
  fs::create_directories(folder_.Native("runtime"));
  // The XDG rules want the runtime folder to be accessible to its owner alone.
  fs::permissions(folder_.Native("runtime"), fs::perms::owner_all);
  fs::create_directories(folder_.Native("bin"));
  // The desktop opener of the tests: it records what it is asked to open,
  // taking its time as one on a busy desktop does.
  folder_.Write("bin/xdg-open", "#!/bin/sh\nsleep 2\nprintf '%s\\n' \"$1\" >> " +
                                    ShellPath(folder_.File("opened")) + "\n");
  // The shell and other programs find the stub on PATH only when it is executable.
  fs::permissions(folder_.Native("bin/xdg-open"), fs::perms::owner_all);
  if (!fs::exists(folder_.Native(kIni))) folder_.Write(kIni, "");
}

// Reads the whole file, changes one line and writes everything back. The key is replaced where it
// stands, else added at the end of its section, else appended under a new heading; other lines
// keep their text and order.
void FeedFolder::SetIni(const std::string& section, const std::string& key,
                        const std::string& value) {
  std::vector<std::string> lines = Lines(folder_.Read(kIni));
  int end = -1;
  const int at = FindKey(lines, section, key, &end);
  const std::string line = key + "=" + value;
  if (at >= 0) {
    lines[at] = line;
  } else if (end >= 0) {
    lines.insert(lines.begin() + end, line);
  } else {
    lines.push_back("[" + section + "]");
    lines.push_back(line);
  }
  std::string text;
  for (const std::string& each : lines) text += each + "\n";
  folder_.Write(kIni, text);
}

std::string FeedFolder::Ini(const std::string& section, const std::string& key) const {
  const std::vector<std::string> lines = Lines(folder_.Read(kIni));
  int end = -1;
  const int at = FindKey(lines, section, key, &end);
  if (at < 0) return {};
  // Splits at the first '=', so a value may itself contain one: "Key=a=b" gives "a=b".
  return Trimmed(lines[at].substr(lines[at].find('=') + 1));
}

FeedRun FeedFolder::Run(const std::string& arguments) {
  FeedRun run;
  // The counter gives every run its own file names ("run1-ovtp1", "run2-ovtp1"), so frames of an
  // earlier run are never counted again.
  const std::string tag = "run" + std::to_string(++runs_);
  std::unique_ptr<BackgroundTool> peers[2];
  int ports[2] = {-1, -1};
  for (int k = 0; k < 2; ++k) {
    const std::string out = folder_.File(tag + "-ovtp" + std::to_string(k + 1));
    const std::string ready = out + ".port";
    fs::create_directories(os::NativePath(out));
    // Port 0 lets the system choose a free port, which the peer reports through its ready file;
    // the channel's settings can be written only after that.
    peers[k] = std::make_unique<BackgroundTool>(
        "osis-peer", "--raw --listen 0 --link-timeout 30000 --ready " + ShellPath(ready) +
                         " --out " + ShellPath(out));
    const std::string port = WaitForReady(ready);
    ports[k] = port.empty() ? -1 : std::atoi(port.c_str());
    if (ports[k] <= 0) {
      run.peerProblem = "osis-peer did not listen";
      // The other channel is still set up and the tool still runs; peerProblem tells the test
      // about the failure.
      continue;
    }
    const std::string section = "OVTP" + std::to_string(k + 1);
    SetIni(section, "Portnum", "1");
    SetIni(section, "IPAddress", "127.0.0.1");
    SetIni(section, "IPPort", std::to_string(ports[k]));
  }
  const std::string work = folder_.path();
  const std::string errors = folder_.File(tag + ".err");
  // The assignments before the command hold for output-tool alone. The stub's folder precedes the
  // caller's PATH, so xdg-open resolves to the stub while other programs are still found. Standard
  // error goes to its own file to keep it out of the tool's output.
  run.tool = RunCommand(
      "HOME=" + ShellPath(work) + " XDG_CONFIG_HOME=" + ShellPath(work + "/config") +
      " XDG_RUNTIME_DIR=" + ShellPath(work + "/runtime") + " PATH=" + ShellPath(work + "/bin") +
      ":\"$PATH\" " + ShellPath(ToolPath("output-tool")) + " --workdir " + ShellPath(work) +
      " data " + arguments + " 2>" + ShellPath(errors));
  run.errors = ReadFileBytes(errors);
  for (int k = 0; k < 2; ++k) {
    // The tool closed its links as it ended; a peer it never reached is let go.
    if (ports[k] > 0 && !WaitUntilDone(*peers[k], 3000)) ReleasePeer(ports[k]);
    const CommandOutput& peer = peers[k]->Wait();
    // An earlier problem is kept, since it is nearer to the cause than the exit code.
    if (peer.status != 0 && run.peerProblem.empty())
      run.peerProblem = "osis-peer ended with " + std::to_string(peer.status) + ": " + peer.out;
    // Read only after Wait, when the peer can write no more frames.
    run.frames[k] = RawPeerFrames(folder_.File(tag + "-ovtp" + std::to_string(k + 1)));
  }
  return run;
}

std::vector<std::string> FeedFolder::Opened() const {
  // The stub sleeps before it writes its line, so reading earlier could miss a path. If it does
  // not finish, the returned text makes a comparison fail with the reason.
  if (!WaitUntilNoneRuns(folder_.File("bin/xdg-open"))) return {"(the opener still runs)"};
  // The opener was handed native paths: the test compares program text.
  std::vector<std::string> opened;
  for (const std::string& line : Lines(ReadFileBytes(folder_.File("opened"))))
    opened.push_back(os::ProgramPath(line));
  return opened;
}

std::string FeedFolder::Logs() const { return InstanceLogs(folder_.path()); }

}  // namespace skx::support
