// Cutting received bytes into texts, however the bytes are split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbsync/sync_frames.h"

namespace skx::dbsync {
namespace {

// One reader takes all the reads, so a frame begun in one can end in a later one. The callback
// runs once for each finished frame, which may be several times or not at all in one Feed.
std::vector<std::string> Cut(const std::vector<std::string>& reads) {
  SyncFrameReader reader;
  std::vector<std::string> texts;
  for (const std::string& read : reads)
    reader.Feed(read, [&](std::string&& text) { texts.push_back(std::move(text)); });
  return texts;
}

using Texts = std::vector<std::string>;

// A frame is the byte 02, the text and the byte 03. The literals are split because a following 'a'
// or 'b' would be read as part of the hex escape.
TEST(SyncFrames, FramingCases) {
  struct Case {
    const char* what;
    std::vector<std::string> reads;
    Texts expected;
  } cases[] = {
      {"two frames in one read",
       {"\x02"
        "a\x03\x02"
        "b\x03"},
       {"a", "b"}},
      {"a frame split over reads",
       {"\x02"
        "U|N",
        "AT|1", "\x03"},
       {"U|NAT|1"}},
      {"bytes before the start are dropped",
       {"xy\x02"
        "a\x03"},
       {"a"}},
      {"a stray end delivers nothing again",
       {"\x02"
        "a\x03"
        "b\x03"},
       {"a"}},
      {"keep-alive zeros between frames",
       {"\x02"
        "a\x03",
        std::string(1, '\0'),
        "\x02"
        "b\x03"},
       {"a", "b"}},
      {"a start inside a frame begins anew",
       {"\x02"
        "U|PC",
        "\x02"
        "U|NAT|1\x03"},
       {"U|NAT|1"}},
      {"an empty frame is an empty text", {"\x02\x03"}, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Cut(c.reads), c.expected);
  }
}

// The limit counts the text without its two marker bytes, so exactly SYNC_FRAME_LIMIT characters
// still pass. The end of a dropped frame delivers nothing, not even an empty text.
TEST(SyncFrames, AnOversizedFrameIsDroppedAndTheNextOneArrives) {
  const std::string big(SYNC_FRAME_LIMIT + 10, 'x');
  EXPECT_EQ(Cut({"\x02", big,
                 "\x03\x02"
                 "ok\x03"}),
            Texts{"ok"});
  const std::string fits(SYNC_FRAME_LIMIT, 'y');
  EXPECT_EQ(Cut({"\x02", fits, "\x03"}), Texts{fits});
}

}  // namespace
}  // namespace skx::dbsync
