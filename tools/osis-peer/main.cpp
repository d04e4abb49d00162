// osis-peer: a scoreboard client of the live feed, for tests and for trying
// the program by hand. It connects to the program's TCP server, listens for
// its TCP client, or makes a pseudo-terminal pair whose terminal side the
// program opens as its serial port; then it collects the STX...ETX frames
// the program sends, writes each to OUT/NNNN.xml (a frame that is no XML,
// such as "!", to NNNN.txt) and prints one line per frame. It can ask "?"
// every few seconds and send frames of its own.
//
// With --raw it is a peer of the notification channels instead: every frame
// is kept as it came (NNNN.txt), none is taken for XML, and nothing is sent.
//
// Exit codes: 0 the run ended (time, frame count or the link closed), 1 a
// frame is not well-formed XML (unless --lenient) or the link never came,
// 2 usage or I/O error.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/harness.h"
#include "common/peer_link.h"
#include "platform/os/file_io.h"
#include "platform/os/paths.h"

namespace {

namespace harness = skx::harness;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage =
    "osis-peer (--connect HOST:PORT | --listen [HOST:]PORT | --pty LINK)\n"
    "                 [--out DIR] [--lenient] [--raw] [--ask-alive SECONDS] [--send FRAME ...]\n"
    "                 [--frames N] [--duration SECONDS] [--ready FILE] [--link-timeout MS]\n"
    "                 [--workdir DIR]\n";

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;

bool ParseCount(const std::string& text, int* value) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *value = std::stoi(text);
  return true;
}

// The first element child of a node.
xmlNodePtr FirstElement(xmlNodePtr node) {
  for (; node != nullptr; node = node->next)
    if (node->type == XML_ELEMENT_NODE) return node;
  return nullptr;
}

// The Command of the first Action element below the node, depth first.
std::string ActionCommand(xmlNodePtr node) {
  for (node = FirstElement(node); node != nullptr; node = FirstElement(node->next)) {
    if (xmlStrcmp(node->name, BAD_CAST "Action") == 0) {
      xmlChar* command = xmlGetProp(node, BAD_CAST "Command");
      std::string text = command != nullptr ? reinterpret_cast<const char*>(command) : "";
      xmlFree(command);
      return text;
    }
    std::string inner = ActionCommand(node->children);
    if (!inner.empty()) return inner;
  }
  return {};
}

struct FrameFacts {
  bool xml = false;  // the frame claims to be XML (starts with '<')
  bool wellFormed = false;
  std::string child;    // the root's first element child
  std::string command;  // Action/@Command
};

FrameFacts Examine(const std::string& frame) {
  FrameFacts facts;
  facts.xml = !frame.empty() && frame.front() == '<';
  if (!facts.xml) return facts;
  xmlDocPtr doc = xmlReadMemory(frame.data(), static_cast<int>(frame.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return facts;
  facts.wellFormed = true;
  xmlNodePtr root = xmlDocGetRootElement(doc);
  if (xmlNodePtr child = root != nullptr ? FirstElement(root->children) : nullptr)
    facts.child = reinterpret_cast<const char*>(child->name);
  facts.command = root != nullptr ? ActionCommand(root->children) : "";
  xmlFreeDoc(doc);
  return facts;
}

}  // namespace

int main(int argc, char** argv) {
  harness::Harness tool("osis-peer", kUsage);
  if (!tool.Parse(argc, argv,
                  {{"--lenient", "--raw"},
                   {"--connect", "--listen", "--pty", "--out", "--ask-alive", "--frames",
                    "--duration", "--ready", "--link-timeout"},
                   {"--send"},
                   {"--send"}}) ||
      !tool.options().args.empty())
    return tool.Usage();
  const harness::Options& options = tool.options();
  const bool raw = options.Has("--raw");
  if (raw && (options.lists.count("--send") != 0 || options.Has("--ask-alive")))
    return tool.Usage();
  harness::LinkPlan plan;
  if (!harness::ParseLinkPlan(options, &plan)) return tool.Usage();
  int askEvery = 0, maxFrames = 0, durationS = 0, linkTimeoutMs = 10000;
  if ((options.Has("--ask-alive") && !ParseCount(options.extra.at("--ask-alive"), &askEvery)) ||
      (options.Has("--frames") && !ParseCount(options.extra.at("--frames"), &maxFrames)) ||
      (options.Has("--duration") && !ParseCount(options.extra.at("--duration"), &durationS)) ||
      (options.Has("--link-timeout") &&
       !ParseCount(options.extra.at("--link-timeout"), &linkTimeoutMs)))
    return tool.Usage();
  const std::string outFolder =
      tool.InWorkdir(options.Has("--out") ? options.extra.at("--out") : ".");
  const std::string out = skx::os::NativePath(outFolder);
  // A new folder for the frames is made here, before the link is offered.
  std::error_code made;
  std::filesystem::create_directories(out, made);
  if (made || !std::filesystem::is_directory(out))
    return tool.Fail("the folder " + outFolder + " cannot be made for the frames");

  harness::PeerLink link;
  std::string where, error;
  if (!link.Prepare(plan, &where, &error)) return tool.Fail(error);
  if (plan.mode == harness::LinkMode::kPty) {
    // The program's Device key names the link, made before the program starts.
    const std::string link = tool.InWorkdir(options.extra.at("--pty"));
    const std::string name = skx::os::NativePath(link);
    unlink(name.c_str());
    if (symlink(where.c_str(), name.c_str()) != 0)
      return tool.Fail("the link " + link + " cannot be made");
  }
  std::fprintf(stderr, "osis-peer: %s\n", where.c_str());
  if (options.Has("--ready") &&
      !skx::os::ReplaceFile(skx::os::NativePath(tool.InWorkdir(options.extra.at("--ready"))),
                            where + "\n"))
    return tool.Fail("the ready file cannot be written");
  if (!link.Establish(linkTimeoutMs, &error)) {
    std::fprintf(stderr, "osis-peer: %s\n", error.c_str());
    return harness::EXIT_DIFFERENCE;
  }

  const auto started = Clock::now();
  auto nextAsk = started;
  if (options.lists.count("--send")) {
    for (const std::string& frame : options.lists.at("--send")) {
      if (!link.Write(std::string(1, kStx) + frame + kEtx, 2000, &error)) return tool.Fail(error);
    }
  }
  std::printf("frame\tbytes\tchild\tcommand\n");
  std::fflush(stdout);
  std::string pending;
  bool inFrame = false;
  int count = 0;
  for (;;) {
    const auto now = Clock::now();
    if (durationS > 0 && now - started >= std::chrono::seconds(durationS)) break;
    if (askEvery > 0 && now >= nextAsk) {
      if (!link.Write(std::string(1, kStx) + "?" + kEtx, 2000, &error)) return tool.Fail(error);
      nextAsk = now + std::chrono::seconds(askEvery);
    }
    std::string bytes;
    const harness::PeerLink::Received got = link.Read(50, &bytes);
    if (got == harness::PeerLink::Received::kClosed || got == harness::PeerLink::Received::kFailed)
      break;
    for (const char byte : bytes) {
      if (byte == kStx) {
        pending.clear();
        inFrame = true;
        continue;
      }
      if (!inFrame) continue;  // the channel's zero keep-alive bytes, noise
      if (byte != kEtx) {
        pending.push_back(byte);
        continue;
      }
      inFrame = false;
      ++count;
      const FrameFacts facts = raw ? FrameFacts{} : Examine(pending);
      char name[32];
      std::snprintf(name, sizeof name, "%04d.%s", count, facts.xml ? "xml" : "txt");
      if (!skx::os::ReplaceFile(skx::os::JoinPath(out, name), pending))
        return tool.Fail(std::string("the frame ") + name + " cannot be written");
      std::printf("%d\t%zu\t%s\t%s\n", count, pending.size(), facts.child.c_str(),
                  facts.command.c_str());
      std::fflush(stdout);
      if (facts.xml && !facts.wellFormed && !options.Has("--lenient")) {
        std::fprintf(stderr, "osis-peer: frame %d is not well-formed XML\n", count);
        return harness::EXIT_DIFFERENCE;
      }
      if (maxFrames > 0 && count >= maxFrames) return harness::EXIT_DONE;
    }
  }
  return harness::EXIT_DONE;
}
