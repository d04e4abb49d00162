#include "platform/os/ini.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::ReadFileBytes;
using support::TempFolder;
using support::WriteFileBytes;

const char kSample[] =
    "; settings of the results program\r\n"
    "top=before any section\r\n"
    "[General]\r\n"
    "  Name  =  Alice  \r\n"
    "Quoted=\" padded \"\r\n"
    "Single='x'\r\n"
    "Mismatch=\"abc'\r\n"
    "Count=42abc\r\n"
    "Neg=-17\r\n"
    "Plus=+5\r\n"
    "Empty=\r\n"
    "Bare\r\n"
    ";Hidden=1\r\n"
    "  ; Indented=1\r\n"
    "Dup=first\r\n"
    "DUP=second\r\n"
    "Inline=a ; not a comment\r\n"
    "[ general ]\r\n"
    "Other=in the second General\r\n"
    "[Z\xDCRICH]\r\n"
    "Stadt=Z\xFCrich";  // no line end at the end of the file

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFileBytes(path_, kSample); }
  TempFolder dir_;
  std::string path_ = dir_.File("QEVSkorix.INI");
};

TEST_F(IniTest, ReadStringRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"General", "Name", "Alice"},  // blanks around key and value trimmed
      {"GENERAL", "NAME", "Alice"},  // case-insensitive
      {" general ", " name ", "Alice"},
      {"General", "Quoted", " padded "},  // quotes removed, inside kept
      {"General", "Single", "x"},
      {"General", "Mismatch", "\"abc'"},  // unmatched quotes stay
      {"General", "Empty", ""},           // present but empty is not the default
      {"General", "Bare", ""},
      {"General", "Hidden", "DEF"},  // comment lines
      {"General", ";Hidden", "DEF"},
      {"General", "Indented", "DEF"},
      {"General", "Dup", "first"},  // first of duplicate keys
      {"General", "Other", "DEF"},  // first of duplicate sections
      {"General", "Inline", "a ; not a comment"},
      {"z\xFCrich", "STADT", "Z\xFCrich"},  // accented names match too
      {"", "top", "DEF"},                   // lines before the first section
      {"Missing", "Name", "DEF"},
      {"General", "Missing", "DEF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IniReadString(path_, c.section, c.key, "DEF"), c.expected)
        << c.section << "/" << c.key;
  }
  EXPECT_EQ(IniReadString(dir_.File("none.ini"), "General", "Name", "DEF"), "DEF");
}

TEST_F(IniTest, ReadIntRules) {
  struct Case {
    const char* key;
    int32_t expected;
  };
  const Case cases[] = {
      {"Count", 42}, {"Neg", -17}, {"Plus", 5}, {"Name", 0}, {"Empty", 99}, {"Missing", 99},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IniReadInt(path_, "general", c.key, 99), c.expected) << c.key;
}

TEST_F(IniTest, BoundedReadCutsToCapacity) {
  char buf[8];
  std::memset(buf, '#', sizeof buf);
  EXPECT_EQ(IniReadString(path_, "General", "Name", "", buf, 4), 3u);
  EXPECT_STREQ(buf, "Ali");
  EXPECT_EQ(buf[4], '#');  // nothing past the capacity
  EXPECT_EQ(IniReadString(path_, "General", "Missing", "default text", buf, sizeof buf), 7u);
  EXPECT_STREQ(buf, "default");
  EXPECT_EQ(IniReadString(path_, "General", "Name", "", buf, 1), 0u);
  EXPECT_STREQ(buf, "");
  buf[0] = '#';
  EXPECT_EQ(IniReadString(path_, "General", "Name", "", buf, 0), 0u);
  EXPECT_EQ(buf[0], '#');
}

TEST_F(IniTest, ListKeysOfFirstSectionOnceEach) {
  const std::vector<std::string> expected = {"Name", "Quoted", "Single", "Mismatch", "Count", "Neg",
                                             "Plus", "Empty",  "Bare",   "Dup",      "Inline"};
  EXPECT_EQ(IniListKeys(path_, "GENERAL"), expected);
  EXPECT_TRUE(IniListKeys(path_, "Missing").empty());
}

TEST_F(IniTest, WriteChangesOnlyTheKeysLine) {
  std::string expected = kSample;
  auto replace = [&](const std::string& from, const std::string& to) {
    expected.replace(expected.find(from), from.size(), to);
  };
  ASSERT_TRUE(IniWriteString(path_, "general", "NAME", "Bob"));
  replace("  Name  =  Alice  ", "  Name  =Bob");
  ASSERT_TRUE(IniWriteString(path_, "General", "dup", "changed"));
  replace("Dup=first", "Dup=changed");
  EXPECT_EQ(ReadFileBytes(path_), expected);
  EXPECT_EQ(IniReadString(path_, "General", "Name", ""), "Bob");
}

TEST_F(IniTest, WriteAddsKeysAndSections) {
  ASSERT_TRUE(IniWriteString(path_, "General", "Added", "1"));
  // Behind the last key of the first General, before the second one.
  std::string expected = kSample;
  expected.insert(expected.find("[ general ]"), "Added=1\r\n");
  EXPECT_EQ(ReadFileBytes(path_), expected);

  // The last line had no line end; a new section starts on a line of its own.
  ASSERT_TRUE(IniWriteString(path_, "Channel1", "Portnum", "4001"));
  expected += "\r\n[Channel1]\r\nPortnum=4001\r\n";
  EXPECT_EQ(ReadFileBytes(path_), expected);
  ASSERT_TRUE(IniWriteString(path_, "z\xFCrich", "Kanton", "ZH"));
  EXPECT_EQ(IniReadString(path_, "Z\xDCRICH", "kanton", ""), "ZH");
  EXPECT_EQ(IniReadString(path_, "Z\xDCRICH", "Stadt", ""), "Z\xFCrich");
}

TEST(IniWrite, CreatesFileAndKeepsUnixLineEnds) {
  TempFolder dir;
  const std::string fresh = dir.File("new.ini");
  ASSERT_TRUE(IniWriteString(fresh, "General", "ODF", "1"));
  EXPECT_EQ(ReadFileBytes(fresh), "[General]\r\nODF=1\r\n");

  const std::string unix_file = dir.File("unix.ini");
  WriteFileBytes(unix_file, "[A]\nx=1\n\n; next\n[B]\ny=2\n");
  ASSERT_TRUE(IniWriteString(unix_file, "a", "z", "3"));
  EXPECT_EQ(ReadFileBytes(unix_file), "[A]\nx=1\nz=3\n\n; next\n[B]\ny=2\n");
  ASSERT_TRUE(IniWriteString(unix_file, "Empty", "k", "v"));
  EXPECT_EQ(ReadFileBytes(unix_file), "[A]\nx=1\nz=3\n\n; next\n[B]\ny=2\n[Empty]\nk=v\n");
}

// UTF-16 of code points below U+10000, with its byte-order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char high = static_cast<char>(c >> 8);
    const char low = static_cast<char>(c & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// Files as Windows editors save them are read as the profile functions read
// them, and a write keeps their encoding and line ends.
TEST(IniEncodings, MarkedFilesAndCrLinesAreReadAndWrittenInTheirForm) {
  struct Case {
    const char* what;
    std::string before;  // the file
    std::string after;   // the file after Town=Z\xFCrich is set in [General]
  };
  const Case cases[] = {
      {"UTF-16 LE", Utf16(u"[General]\r\nName=\u20AC Z\u00FCrich\r\n", false),
       Utf16(u"[General]\r\nName=\u20AC Z\u00FCrich\r\nTown=Z\u00FCrich\r\n", false)},
      {"UTF-16 BE", Utf16(u"[General]\r\nName=\u20AC Z\u00FCrich\r\n", true),
       Utf16(u"[General]\r\nName=\u20AC Z\u00FCrich\r\nTown=Z\u00FCrich\r\n", true)},
      {"UTF-8 mark", "\xEF\xBB\xBF[General]\nName=\xE2\x82\xAC Z\xC3\xBCrich\n",
       "\xEF\xBB\xBF[General]\nName=\xE2\x82\xAC Z\xC3\xBCrich\nTown=Z\xC3\xBCrich\n"},
      {"CR only", "[General]\rName=\x80 Z\xFCrich\r[Other]\rx=1",
       "[General]\rName=\x80 Z\xFCrich\rTown=Z\xFCrich\r[Other]\rx=1"},
      // As editors on Linux save it: UTF-8 without a mark stays UTF-8.
      {"UTF-8 without a mark", "[General]\nName=\xE2\x82\xAC Z\xC3\xBCrich\n",
       "[General]\nName=\xE2\x82\xAC Z\xC3\xBCrich\nTown=Z\xC3\xBCrich\n"},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("marked.ini");
    WriteFileBytes(path, c.before);
    EXPECT_EQ(IniReadString(path, "General", "Name", "?"), "\x80 Z\xFCrich") << c.what;
    ASSERT_TRUE(IniWriteString(path, "General", "Town", "Z\xFCrich")) << c.what;
    EXPECT_EQ(ReadFileBytes(path), c.after) << c.what;
    EXPECT_EQ(IniListKeys(path, "General"), (std::vector<std::string>{"Name", "Town"})) << c.what;
  }
}

// A write changes one line of a file in a Unicode encoding and keeps the
// letters of every other line, also those the program's texts lack.
TEST(IniEncodings, AWriteKeepsTheLettersOfTheOtherLines) {
  const std::u16string before =
      u"[HTML]\r\nCounter1=<b>\u0141ukasz Wa\u0142\u0119sa \U0001D11E</b>\r\n";
  const std::u16string after = before + u"Counter2=Z\u00FCrich\r\n";
  const std::string before8 =
      "[HTML]\r\nCounter1=<b>\xC5\x81ukasz Wa\xC5\x82\xC4\x99sa \xF0\x9D\x84\x9E</b>\r\n";
  const std::string after8 = before8 + "Counter2=Z\xC3\xBCrich\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {before8, after8},
      {"\xEF\xBB\xBF" + before8, "\xEF\xBB\xBF" + after8},
      {Utf16(before, false), Utf16(after, false)},
      {Utf16(before, true), Utf16(after, true)},
  };
  TempFolder dir;
  for (const auto& [file, changed] : cases) {
    const std::string path = dir.File("counters.ini");
    WriteFileBytes(path, file);
    EXPECT_EQ(IniReadString(path, "HTML", "Counter1", "?"), "<b>Lukasz Walesa ?</b>");
    ASSERT_TRUE(IniWriteString(path, "HTML", "Counter2", "Z\xFCrich"));
    EXPECT_EQ(ReadFileBytes(path), changed);
    ASSERT_TRUE(IniDeleteKey(path, "html", "counter2"));
    EXPECT_EQ(ReadFileBytes(path), file);
  }
}

std::vector<std::string> iniProblems;

// Files in an encoding no profile reader understands read as missing, are
// never written, and are reported once each.
TEST(IniEncodings, OtherEncodingsAreReportedOnceAndLeftAlone) {
  SetIniProblemHook([](const std::string& text) { iniProblems.push_back(text); });
  iniProblems.clear();
  TempFolder dir;
  const std::string files[] = {
      std::string("\xFF\xFE\0\0[\0\0\0A\0\0\0]\0\0\0", 16),  // UTF-32 LE
      std::string("[\0A\0]\0\r\0\n\0x\0=\0"
                  "1\0",
                  16),                              // UTF-16 without a mark
      "[A]\nName=Z\xC3\xBCrich\nTown=Z\xFCrich\n",  // UTF-8 and Windows-1252
      "[A]\r\nName=Z\xFCrich \x9D\r\n",             // a byte Windows-1252 leaves undefined
      Utf16(u"[A]\r\nx=1\r\n", false) + "x",        // half a character
      // Half of a surrogate pair: a write of another line would lose it.
      Utf16(u"[A]\r\nK=a\xD800"
            u"b\r\n",
            false),
      Utf16(u"[A]\r\n\U0001D11E=\xDC00\r\n", true),
  };
  const char* says[] = {"UTF-32",
                        "UTF-32",
                        "it mixes UTF-8 and Windows-1252: line 3, column 7 holds the byte FC",
                        "it holds the byte 9D at line 2, column 13",
                        "it is UTF-16 of an odd number of bytes",
                        "it is UTF-16, but line 2, column 4 holds D800, half of a character",
                        "it is UTF-16, but line 2, column 3 holds DC00, half of a character"};
  for (size_t i = 0; i < std::size(files); ++i) {
    const std::string path = dir.File("odd" + std::to_string(i) + ".ini");
    WriteFileBytes(path, files[i]);
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(IniReadString(path, "A", "x", "def"), "def");
      EXPECT_FALSE(IniWriteString(path, "A", "x", "2"));
    }
    EXPECT_EQ(ReadFileBytes(path), files[i]);
    ASSERT_EQ(iniProblems.size(), i + 1);
    EXPECT_NE(iniProblems.back().find(path), std::string::npos);
    EXPECT_NE(iniProblems.back().find("unreadable"), std::string::npos);
    EXPECT_NE(iniProblems.back().find(says[i]), std::string::npos) << iniProblems.back();
  }
  SetIniProblemHook(nullptr);
}

// A key naming a file or folder is used as written or not at all: a UTF-8
// file's "w\u0142" is never looked for as "wl". As a text it reads as its
// nearest letters.
TEST(IniEncodings, APathTheProgramCannotHoldIsLeftUnusedAndNamed) {
  SetIniProblemHook([](const std::string& text) { iniProblems.push_back(text); });
  iniProblems.clear();
  TempFolder dir;
  const std::string path = dir.File("paths.ini");
  WriteFileBytes(path, "[Messages]\nPdfFilePath=/tmp/w\xC5\x82/pdf\nXMLFilePath=/tmp/d\xC3\xA9\n");
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(IniReadPath(path, "Messages", "PdfFilePath", "def"), "def");
    EXPECT_EQ(IniReadPath(path, "Messages", "XMLFilePath", "def"), "/tmp/d\xE9");
  }
  EXPECT_EQ(IniReadString(path, "Messages", "PdfFilePath", "def"), "/tmp/wl/pdf");
  // A caller that asks is told a key set to such a name from one not set.
  std::string unusable = "left from before";
  EXPECT_EQ(IniReadPath(path, "Messages", "CISFilePath", "def", &unusable), "def");
  EXPECT_EQ(unusable, "");
  EXPECT_EQ(IniReadPath(path, "messages", "pdffilepath", "def", &unusable), "");
  EXPECT_EQ(unusable, "[Messages] PdfFilePath in " + path +
                          ": the name \"/tmp/w<U+0142>/pdf\" cannot be used: file and folder "
                          "names hold the letters of Windows-1252 only; rename it or give another");
  ASSERT_EQ(iniProblems.size(), 1u);
  EXPECT_NE(iniProblems[0].find(path + ": [Messages] PdfFilePath is left unused: the name "
                                       "\"/tmp/w<U+0142>/pdf\" cannot be used"),
            std::string::npos)
      << iniProblems[0];
  SetIniProblemHook(nullptr);
}

// A value as a command line gives it reads back as that line of a file
// written by an editor does: a letter the program lacks keeps the file
// UTF-8 (a Windows-1252 file turns so, keeping its own letters), so the name
// is refused and the text takes the nearest letters; a value the program
// holds leaves a Windows-1252 file as it is.
TEST(IniWriteWritten, ALetterTheProgramLacksIsReadAsAnEditorsFileGivesIt) {
  SetIniProblemHook([](const std::string&) {});
  TempFolder dir;
  const std::string path = dir.File("set.ini");
  WriteFileBytes(path, "[General]\r\nCity=Z\xFCrich\r\n");
  ASSERT_TRUE(IniWriteWritten(path, "Messages", "OBSFilePath", "/tmp/d\xC3\xA9"));
  EXPECT_EQ(ReadFileBytes(path),
            "[General]\r\nCity=Z\xFCrich\r\n[Messages]\r\nOBSFilePath=/tmp/d\xE9\r\n");
  ASSERT_TRUE(IniWriteWritten(path, "Messages", "PdfFilePath", "/tmp/w\xC5\x82/pdf"));
  ASSERT_TRUE(IniWriteWritten(path, "HTML", "Counter1", "\xC5\x81ukasz"));
  EXPECT_EQ(ReadFileBytes(path),
            "[General]\r\nCity=Z\xC3\xBCrich\r\n[Messages]\r\nOBSFilePath=/tmp/d\xC3\xA9\r\n"
            "PdfFilePath=/tmp/w\xC5\x82/pdf\r\n[HTML]\r\nCounter1=\xC5\x81ukasz\r\n");
  std::string unusable;
  EXPECT_EQ(IniReadPath(path, "Messages", "PdfFilePath", "def", &unusable), "");
  EXPECT_NE(unusable.find("/tmp/w<U+0142>/pdf\" cannot be used"), std::string::npos) << unusable;
  EXPECT_EQ(IniReadPath(path, "Messages", "OBSFilePath", "def"), "/tmp/d\xE9");
  EXPECT_EQ(IniReadString(path, "HTML", "Counter1", "def"), "Lukasz");
  EXPECT_EQ(IniReadString(path, "General", "City", "def"), "Z\xFCrich");
  SetIniProblemHook(nullptr);
}

TEST_F(IniTest, WriteRefusesTextsThatWouldBecomeOtherLines) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"General", "Name", "Eve\r\n[Admin]\r\nPassword=x"},
      {"General", "Name", "two\nlines"},
      {"General", "Name=1", "x"},
      {"General", ";Name", "x"},
      {"General", "", "x"},
      {"Gen]eral", "Name", "x"},
      {"", "Name", "x"},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(IniWriteString(path_, c.section, c.key, c.value)) << c.key;
  EXPECT_EQ(ReadFileBytes(path_), kSample);
}

TEST_F(IniTest, DeleteKeyAndSection) {
  ASSERT_TRUE(IniDeleteKey(path_, "GENERAL", "neg"));
  EXPECT_EQ(IniReadInt(path_, "General", "Neg", 0), 0);
  EXPECT_EQ(IniReadInt(path_, "General", "Plus", 0), 5);
  ASSERT_TRUE(IniDeleteSection(path_, "general"));
  // The first General goes; the second one is now the first.
  EXPECT_EQ(IniReadString(path_, "General", "Other", ""), "in the second General");
  EXPECT_EQ(IniReadString(path_, "", "top", "DEF"), "DEF");
  const std::string sample = kSample;
  EXPECT_EQ(ReadFileBytes(path_),
            sample.substr(0, sample.find("[General]")) + sample.substr(sample.find("[ general ]")));
  EXPECT_TRUE(IniDeleteKey(dir_.File("none.ini"), "General", "Name"));
}

TEST_F(IniTest, ReadsSeeChangesMadeByOthers) {
  EXPECT_EQ(IniReadString(path_, "General", "Name", ""), "Alice");
  // Same size, rewritten in place: must not be served from a stale parse.
  std::string changed = kSample;
  changed.replace(changed.find("Alice"), 5, "Carol");
  WriteFileBytes(path_, changed);
  EXPECT_EQ(IniReadString(path_, "General", "Name", ""), "Carol");
}

// A primary and a backup instance may share one INI file.
TEST(IniWrite, TwoProcessesWritingLoseNothing) {
  TempFolder dir;
  const std::string path = dir.File("shared.ini");
  constexpr int kKeys = 60;
  auto writer = [&](const char* section) {
    for (int i = 0; i < kKeys; ++i) {
      if (!IniWriteString(path, section, "Key" + std::to_string(i), std::to_string(i)))
        return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writer("Backup") ? 0 : 1);
  const bool parent_ok = writer("Primary");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(parent_ok);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int i = 0; i < kKeys; ++i) {
    EXPECT_EQ(IniReadInt(path, "Primary", "Key" + std::to_string(i), -1), i);
    EXPECT_EQ(IniReadInt(path, "Backup", "Key" + std::to_string(i), -1), i);
  }
}

}  // namespace
}  // namespace skx::os
