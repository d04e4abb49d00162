// Tables another FoxPro-family program wrote (tests/fixtures/foreign, made by
// its make_foreign.py from the format notes alone): every tag of the
// functions such programs put in keys reads and seeks; a tag of a function
// the kit does not know leaves the others working and the rows unchanged;
// rebuilds, added tags and copies keep such a tag; unique tags of other
// programs take duplicate rows; check fails on a unique tag that misses a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_index.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/field.h"
#include "platform/xbase/index.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::ReadFileBytes;
using ScratchFolder = support::TempFolder;

const std::string kFixtures = support::FixturePath("foreign");

std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

struct Listed {
  int32_t recno;
  std::string key;   // key bytes
  std::string seek;  // the text a seek for the key takes
};

std::vector<Listed> Listing(const std::string& table, const std::string& tag) {
  std::ifstream in(os::NativePath(kFixtures + "/" + table + "." + tag + ".keys.csv"));
  std::vector<Listed> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const size_t a = line.find(','), b = line.find(',', a + 1), c = line.find(',', b + 1);
    rows.push_back({std::stoi(line.substr(a + 1, b - a - 1)), Unhex(line.substr(b + 1, c - b - 1)),
                    Unhex(line.substr(c + 1))});
  }
  return rows;
}

// The table's files copied into the folder.
std::string CopyTable(const ScratchFolder& folder, const std::string& name) {
  for (const char* ext : {".DBF", ".CDX"}) {
    std::filesystem::copy_file(os::NativePath(kFixtures + "/" + name + ext),
                               folder.Native(name + ext));
  }
  return folder.File(name + ".DBF");
}

std::unique_ptr<Table> OpenTable(const std::string& path) {
  int result = kError;
  auto table = Table::Open(path, OpenOptions(), &result);
  EXPECT_TRUE(table) << ResultText(result);
  return table;
}

std::vector<std::string> CheckErrors(const std::string& path) { return CdxCheckTable(path).errors; }

// The entries of one tag as the file holds them, read without evaluating it.
std::vector<CdxEntry> EntriesOf(const std::string& index_path, const std::string& tag) {
  CdxIndex index;
  index.Open(os::NativePath(index_path), false);
  CdxIndexLock lock(index, false);
  return CdxAllEntries(index.file(), index.Tree(index.FindTag(tag)));
}

using Outcome = support::CommandOutput;

Outcome Tool(const std::string& args) { return support::RunTool("xbase-tool", args); }

TEST(ForeignTags, EveryTagReadsInOrderSeeksAndChecks) {
  ScratchFolder folder;
  auto table = OpenTable(CopyTable(folder, "FOREIGN"));
  ASSERT_TRUE(table);
  ASSERT_EQ(table->TagCount(), 26);
  for (int t = 0; t < table->TagCount(); ++t) {
    const std::string name = table->TagAt(t)->name;
    SCOPED_TRACE(name + " " + table->TagAt(t)->expression);
    EXPECT_EQ(table->Index()->TagProblem(t), "");
    const std::vector<Listed> listed = Listing("FOREIGN", name);
    ASSERT_FALSE(listed.empty());
    ASSERT_EQ(table->SelectTag(t), kOk);
    std::vector<int32_t> walked, want;
    for (int r = table->Top(); r == kOk; r = table->Skip()) walked.push_back(table->RecNo());
    for (const Listed& l : listed) want.push_back(l.recno);
    EXPECT_EQ(walked, want);
    for (size_t i = 0; i < listed.size(); ++i) {
      if (i > 0 && listed[i].key == listed[i - 1].key) continue;
      EXPECT_EQ(table->Seek(listed[i].seek), kOk) << "key of row " << listed[i].recno;
      EXPECT_EQ(table->RecNo(), listed[i].recno);
    }
  }
  EXPECT_EQ(table->Close(), kOk);
  const CdxCheckReport report = CdxCheckTable(folder.File("FOREIGN.DBF"));
  EXPECT_EQ(report.errors, std::vector<std::string>());
  EXPECT_EQ(report.warnings, std::vector<std::string>());
}

std::vector<std::string> g_notices;

TEST(ForeignTags, AnUnknownFunctionLeavesTheOtherTagsAndRefusesEveryWrite) {
  ScratchFolder folder;
  const std::string path = CopyTable(folder, "UNKNOWN");
  const std::string cdx = folder.File("UNKNOWN.CDX");
  g_notices.clear();
  SetNoticeHook([](const std::string& text) { g_notices.push_back(text); });
  auto table = OpenTable(path);
  ASSERT_TRUE(table && table->HasIndex());
  OpenTable(path).reset();  // a second open logs nothing new
  ASSERT_EQ(g_notices.size(), 1u);
  EXPECT_NE(g_notices[0].find("tag PROPERN (key PROPER(NAME))"), std::string::npos) << g_notices[0];
  EXPECT_NE(g_notices[0].find("unknown function PROPER()"), std::string::npos) << g_notices[0];

  ASSERT_EQ(table->TagCount(), 4);
  const int unknown = table->FindTag("propern");
  EXPECT_NE(table->Index()->TagProblem(unknown), "");
  EXPECT_EQ(table->SelectTag(unknown), kOk);
  EXPECT_EQ(table->Top(), kBadExpression);
  for (const char* tag : {"LOWERNAME", "CITYU", "ACTIVE"}) {
    const std::vector<Listed> listed = Listing("UNKNOWN", tag);
    ASSERT_EQ(table->SelectTag(tag), kOk);
    EXPECT_EQ(table->Seek(listed.back().seek), kOk) << tag;
    ASSERT_EQ(table->Top(), kOk) << tag;
    EXPECT_EQ(table->RecNo(), listed.front().recno) << tag;
  }

  const std::string dbf_before = ReadFileBytes(path), cdx_before = ReadFileBytes(cdx);
  EXPECT_NE(table->WriteRefusal().find("tag PROPERN"), std::string::npos);
  ASSERT_EQ(table->Go(2), kOk);
  ASSERT_EQ(table->FieldByName("NAME")->Assign("zulu"), kOk);
  EXPECT_EQ(table->Flush(), kUnusableTag);
  EXPECT_EQ(table->FieldByName("NAME")->Str(), "alpha       ") << "the row keeps its values";
  EXPECT_EQ(table->Delete(), kUnusableTag);
  EXPECT_EQ(table->AppendBlank(), kUnusableTag);
  EXPECT_EQ(table->Pack(), kUnusableTag);
  EXPECT_EQ(table->Close(), kOk);
  EXPECT_EQ(ReadFileBytes(path), dbf_before);
  EXPECT_EQ(ReadFileBytes(cdx), cdx_before);
  EXPECT_EQ(g_notices.size(), 2u) << "the refusal is logged once";
  SetNoticeHook(nullptr);
}

TEST(ForeignTags, RebuildsAndAddedTagsKeepTheTagsOfTheOtherProgram) {
  ScratchFolder folder;
  const std::string path = CopyTable(folder, "UNKNOWN");
  const std::string cdx = folder.File("UNKNOWN.CDX");
  const std::vector<CdxEntry> before = EntriesOf(cdx, "PROPERN");
  ASSERT_EQ(before.size(), 12u);
  auto table = OpenTable(path);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->Reindex(), kOk);
  ASSERT_EQ(table->AddTags({{"BYID", "ID", ".NOT. DELETED()"}, {"LOWERNAME", "STR(ID,6)", ""}}),
            kOk);
  ASSERT_EQ(table->TagCount(), 5);
  EXPECT_EQ(table->TagAt(0)->expression, "LOWER(NAME)") << "a tag of that name stays as it is";
  ASSERT_EQ(table->SelectTag("BYID"), kOk);
  EXPECT_EQ(table->SeekNumber(12), kOk);
  EXPECT_EQ(table->RecNo(), 12);
  EXPECT_EQ(table->Close(), kOk);
  const std::vector<CdxEntry> after = EntriesOf(cdx, "PROPERN");
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].recno, before[i].recno);
  }
  EXPECT_EQ(CheckErrors(path), std::vector<std::string>());
}

TEST(ForeignTags, UniqueTagsOfOtherProgramsTakeDuplicatesAndKeepTheFirstRowOfEachKey) {
  ScratchFolder folder;
  const std::string path = CopyTable(folder, "FOREIGN");
  auto table = OpenTable(path);
  ASSERT_TRUE(table);
  // CITYU holds BERLIN for row 1 (rows 4, 8 and 12 have it too), PARIS for
  // row 2 (3 and 10 too), ZÜRICH for row 9 and LYON for row 11.
  struct Step {
    int32_t row;
    const char* city;
  } const steps[] = {
      {2, "Berlin"},      // taken; BERLIN stays with row 1, PARIS passes to row 3
      {1, "Z\xFCrich"},   // row 1 takes ZÜRICH over from row 9, BERLIN passes to row 2
      {10, "Lyon"},       // LYON passes to row 10; PARIS stays with row 3
      {3, "Quito"},       // a new key; no row has PARIS any more
      {12, "Z\xFCrich"},  // a later row with a held key stays out
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.city);
    ASSERT_EQ(table->Go(s.row), kOk);
    ASSERT_EQ(table->FieldByName("CITY")->Assign(s.city), kOk);
    ASSERT_EQ(table->Flush(), kOk);
    EXPECT_EQ(CheckErrors(path), std::vector<std::string>());
  }
  ASSERT_EQ(table->AppendBlank(), kOk);
  ASSERT_EQ(table->FieldByName("CITY")->Assign("Wien"), kOk);
  ASSERT_EQ(table->Flush(), kOk);
  ASSERT_EQ(table->SelectTag("CITYU"), kOk);
  EXPECT_EQ(table->Seek("BERLIN"), kOk);
  EXPECT_EQ(table->RecNo(), 2);
  EXPECT_EQ(table->Seek("Z\xDCRICH"), kOk);
  EXPECT_EQ(table->RecNo(), 1);
  EXPECT_EQ(table->Close(), kOk);
  EXPECT_EQ(CheckErrors(path), std::vector<std::string>());
}

TEST(ForeignTags, CheckExitsOneWhenAUniqueTagMissesAKey) {
  ScratchFolder folder;
  const std::string path = CopyTable(folder, "FOREIGN");
  ASSERT_EQ(Tool("check " + support::ShellPath(folder.path())).status, 0);
  // Row 4's city changed behind the index's back: QUITO is in no tag.
  std::string bytes = ReadFileBytes(path);
  const size_t at = bytes.find("Berlin", bytes.find("      4"));
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 6, "Quito ");
  std::ofstream(os::NativePath(path), std::ios::binary) << bytes;
  const Outcome o = Tool("check " + support::ShellPath(folder.path()));
  EXPECT_EQ(o.status, 1) << o.out;
  EXPECT_NE(o.out.find("tag CITYU:"), std::string::npos) << o.out;
}

TEST(ForeignTags, CopyWritesEveryTag) {
  ScratchFolder folder;
  for (const char* name : {"FOREIGN", "UNKNOWN"}) {
    SCOPED_TRACE(name);
    const std::string source = kFixtures + "/" + name + ".DBF";
    const std::string copy = folder.File(std::string(name) + "2.DBF");
    ASSERT_EQ(Tool("copy " + support::ShellPath(source) + " " + support::ShellPath(copy)).status,
              0);
    const Outcome source_tags = Tool("tags " + support::ShellPath(source));
    const Outcome copy_tags = Tool("tags " + support::ShellPath(copy));
    EXPECT_EQ(copy_tags.status, 0);
    EXPECT_EQ(copy_tags.out, source_tags.out);
    // The copy's header is the source's (version 0x30, code page, the
    // descriptors and the area after them), but for the date of the update.
    std::string source_header = ReadFileBytes(source), copy_header = ReadFileBytes(copy);
    const size_t header_length = static_cast<unsigned char>(source_header[8]) +
                                 256u * static_cast<unsigned char>(source_header[9]);
    source_header.resize(header_length);
    copy_header.resize(header_length);
    source_header.replace(1, 3, "   ");
    copy_header.replace(1, 3, "   ");
    EXPECT_EQ(copy_header, source_header);
  }
  // The copy's keys are the other program's, byte for byte.
  const std::string copied_index = folder.File("FOREIGN2.CDX");
  auto copied = OpenTable(folder.File("FOREIGN2.DBF"));
  ASSERT_TRUE(copied);
  for (int t = 0; t < copied->TagCount(); ++t) {
    const std::string name = copied->TagAt(t)->name;
    SCOPED_TRACE(name);
    std::vector<std::pair<uint32_t, std::string>> written, source;
    for (const CdxEntry& e : EntriesOf(copied_index, name))
      written.push_back({e.recno, e.key.str()});
    for (const CdxEntry& e : EntriesOf(kFixtures + "/FOREIGN.CDX", name))
      source.push_back({e.recno, e.key.str()});
    EXPECT_EQ(written, source);
  }
  EXPECT_EQ(copied->Close(), kOk);
  const Outcome o = Tool("check " + support::ShellPath(folder.path()));
  EXPECT_EQ(o.status, 0) << o.out;
  EXPECT_NE(o.out.find("UNKNOWN2.DBF\twarning\ttag PROPERN"), std::string::npos) << o.out;
}

}  // namespace
}  // namespace skx::xbase
