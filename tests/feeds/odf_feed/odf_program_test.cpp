// The ODF feed end to end: output-tool shows and distributes definitions on
// a scored scenario, the notification channels go to raw peers and the
// desktop opener is a stub.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/feed_run.h"
#include "support/file_bytes.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;
using skx::support::FeedFolder;
using skx::support::FeedRun;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// The value of an attribute of the root element in a message text.
std::string RootAttribute(const std::string& xml, const std::string& name) {
  const size_t at = xml.find(" " + name + "=\"");
  if (at == std::string::npos) return "<none>";
  const size_t begin = at + name.size() + 3;
  return xml.substr(begin, xml.find('"', begin) - begin);
}

constexpr const char* kCategoryCode = "FSKMSINGLES-----------------------";

class OdfWriterProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // output-tool validates the messages against odf2.xsd beside itself.
    const fs::path schema =
        fs::path(skx::os::NativePath(skx::support::ToolPath("output-tool"))).parent_path() /
        "odf2.xsd";
    const fs::path staged = schema.string() + "." + std::to_string(::getpid());
    fs::copy_file(skx::os::NativePath(skx::support::FixturePath("schemas/odf2-test.xsd")), staged,
                  fs::copy_options::overwrite_existing);
    fs::rename(staged, schema);

    folder_ = new FeedFolder("scored-singles");
    ASSERT_EQ(folder_->problem(), "");
    const std::string work = folder_->path();
    fs::create_directories(folder_->Native("odf"));
    fs::create_directories(folder_->Native("pdf"));
    folder_->SetIni("Messages", "OdfFilePath", folder_->File("odf"));
    folder_->SetIni("Messages", "PdfFilePath", folder_->File("pdf"));
    // The PDF feed's reports go to the real viewer, in the feed's own mode.
    const fs::path reports = skx::os::NativePath(skx::support::SourcePath("reports"));
    fs::copy(reports, folder_->Native("reports"), fs::copy_options::recursive);
    const std::string layout = folder_->Native("reports/RpXiEn/OWG_Result.RPT");
    if (!fs::exists(layout))
      fs::copy_file(skx::os::NativePath(skx::support::FixturePath("output_list/OWG_Result.RPT")),
                    layout);
    fs::create_symlink(skx::os::NativePath(skx::support::BuildPath("app/lomix/Lomix")),
                       folder_->Native("Lomix"));
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static FeedFolder* folder_;
};

FeedFolder* OdfWriterProgram::folder_ = nullptr;

// The printed result of the men's free skating, made by the PDF feed's Show
// with the settings a new installation has, goes out whole as a DT_PDF
// message on both channels; before it was made, the box says so, nothing
// goes out and the distribute fails.
TEST_F(OdfWriterProgram, PrintedReportArrivesAsDtPdfOnBothChannels) {
  const std::string definition =
      " 1 1 3 OOU_ORISID=C73B OOU_ISPDF=1 OOU_NAME=Result OOU_VERSIO=2 OOU_CORREC=1 OOU_WNVERS=1";
  const FeedRun missing = folder_->Run("distribute" + definition);
  ASSERT_EQ(missing.tool.status, 1) << missing.errors << folder_->Logs();
  EXPECT_NE(missing.errors.find("output-tool: 1 PDF was not sent"), std::string::npos)
      << missing.errors;
  EXPECT_EQ(missing.peerProblem, "");
  EXPECT_TRUE(missing.frames[0].empty());
  EXPECT_TRUE(missing.frames[1].empty());
  EXPECT_NE(
      missing.errors.find("Pdf cannot be send because it was not found. Please view PDF first!"),
      std::string::npos)
      << missing.errors;

  const FeedRun shown = folder_->Run("show" + definition);
  ASSERT_EQ(shown.tool.status, 0) << shown.tool.out << shown.errors;
  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator(folder_->Native("pdf")))
    pdfs.push_back(entry.path());
  ASSERT_EQ(pdfs.size(), 1u) << shown.tool.out;
  const std::string name = pdfs[0].filename().string();
  EXPECT_EQ(name, std::string(kCategoryCode) + "_C73B_2.1.pdf");

  const FeedRun sent = folder_->Run("distribute" + definition);
  ASSERT_EQ(sent.tool.status, 0) << sent.errors << folder_->Logs();
  EXPECT_EQ(sent.peerProblem, "");
  ASSERT_EQ(sent.frames[0].size(), 1u) << sent.errors;
  EXPECT_EQ(sent.frames[1], sent.frames[0]);
  const std::string& message = sent.frames[0][0];
  EXPECT_EQ(RootAttribute(message, "DocumentType"), "DT_PDF");
  EXPECT_EQ(RootAttribute(message, "DocumentCode") + "_C73B_2.1.pdf", name);
  EXPECT_EQ(RootAttribute(message, "ResultStatus"), "OFFICIAL");
  // The PDF inside decodes to the file's bytes.
  const size_t begin = message.find("<PDFData>");
  const size_t end = message.find("</PDFData>");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  std::ofstream(folder_->Native("pdfdata.b64")) << message.substr(begin + 9, end - begin - 9);
  const skx::support::CommandOutput decoded =
      skx::support::RunCommand("base64 -d " + ShellPath(folder_->File("pdfdata.b64")) + " > " +
                               ShellPath(folder_->File("decoded.pdf")));
  ASSERT_EQ(decoded.status, 0);
  EXPECT_EQ(skx::support::ReadFileBytes(folder_->File("decoded.pdf")),
            skx::support::ReadFileBytes(skx::os::ProgramPath(pdfs[0].string())));
  // The message is no file of the ODF folder.
  EXPECT_TRUE(fs::is_empty(folder_->Native("odf")));
}

// The ODF and PDF folders below a folder whose name holds "é": the result
// message is saved there and sent, and the PDF the feed made there goes out.
class OdfWriterAccentedFolders : public OdfWriterProgram {};

TEST_F(OdfWriterAccentedFolders, MessagesAndPdfsAreSavedFoundAndSent) {
  const std::string odf = folder_->File("w\xE9/odf");
  const std::string pdf = folder_->File("w\xE9/pdf");
  fs::create_directories(folder_->Native("w\xE9/odf"));
  fs::create_directories(folder_->Native("w\xE9/pdf"));
  folder_->SetIni("Messages", "OdfFilePath", odf);
  folder_->SetIni("Messages", "PdfFilePath", pdf);
  const FeedRun result =
      folder_->Run("distribute 1 1 2 OOU_ISWNPA=1 OOU_WNVERS=1 OOU_ORISID=DT_RES");
  ASSERT_EQ(result.tool.status, 0) << result.errors << folder_->Logs();
  std::vector<std::string> saved;
  for (const auto& entry : fs::directory_iterator(folder_->Native("w\xE9/odf")))
    saved.push_back(skx::os::ProgramPath(entry.path().string()));
  ASSERT_EQ(saved.size(), 1u) << result.errors << folder_->Logs();
  EXPECT_EQ(result.frames[0], std::vector<std::string>{skx::support::ReadFileBytes(saved[0])});

  const std::string definition =
      " 1 1 3 OOU_ORISID=C73B OOU_ISPDF=1 OOU_NAME=Result OOU_VERSIO=2 OOU_CORREC=1 OOU_WNVERS=1";
  const FeedRun shown = folder_->Run("show" + definition);
  ASSERT_EQ(shown.tool.status, 0) << shown.tool.out << shown.errors;
  ASSERT_TRUE(fs::exists(skx::os::NativePath(pdf + "/" + kCategoryCode + "_C73B_2.1.pdf")))
      << shown.errors;
  const FeedRun sent = folder_->Run("distribute" + definition);
  ASSERT_EQ(sent.tool.status, 0) << sent.errors << folder_->Logs();
  ASSERT_EQ(sent.frames[0].size(), 1u) << sent.errors;
  EXPECT_EQ(RootAttribute(sent.frames[0][0], "DocumentType"), "DT_PDF");
}

// xmllint's verdict on a file against the test schema; empty when valid.
std::string SchemaProblem(const std::string& file) {
  const skx::support::CommandOutput check = skx::support::RunCommand(
      "xmllint --noout --schema " + ShellPath(skx::support::FixturePath("schemas/odf2-test.xsd")) +
      " " + ShellPath(file) + " 2>&1");
  return check.status == 0 ? "" : check.out;
}

// The result messages of a scored scenario: each distributed one is saved in
// the ODF folder, valid, and received whole on both channels; a shown one is
// opened and not sent.
class OdfWriterResults : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<FeedFolder>(GetParam());
    ASSERT_EQ(folder_->problem(), "");
    fs::create_directories(folder_->Native("odf"));
    folder_->SetIni("Messages", "OdfFilePath", folder_->File("odf"));
  }
  // The files of the ODF folder not seen before.
  std::vector<std::string> NewFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_->Native("odf"))) {
      const std::string name = skx::os::ProgramPath(entry.path().filename().string());
      if (seen_.insert(name).second) names.push_back(name);
    }
    return names;
  }

  std::unique_ptr<FeedFolder> folder_;
  std::set<std::string> seen_;
};

TEST_P(OdfWriterResults, DistributedMessagesAreSavedValidAndSentWhole) {
  // The short segment of the first category: the men's short program, or
  // the men's short program of the team event.
  const struct {
    const char* code;
    const char* type;
  } cases[] = {
      {"C51A2", "DT_RESULT"}, {"DT_RES", "DT_RESULT"}, {"DT_CUM_RES", "DT_CUMULATIVE_RESULT"}};
  const int32_t segment = std::string(GetParam()) == "scored-team" ? 1 : 2;
  // Each with a version of its own, so that each has a file of its own.
  int version = 0;
  for (const auto& c : cases) {
    const std::string v = std::to_string(++version);
    const FeedRun run = folder_->Run("distribute 1 1 " + std::to_string(segment) +
                                     " OOU_ISWNPA=1 OOU_WNVERS=" + v + " OOU_ORISID=" + c.code);
    ASSERT_EQ(run.tool.status, 0) << c.code << run.errors << folder_->Logs();
    EXPECT_EQ(run.peerProblem, "") << c.code;
    const std::vector<std::string> files = NewFiles();
    ASSERT_EQ(files.size(), 1u) << c.code << folder_->Logs();
    EXPECT_NE(files[0].find(std::string("_") + c.type + "_" + v + ".xml"), std::string::npos)
        << files[0];
    const std::string path = folder_->File("odf/" + files[0]);
    EXPECT_EQ(SchemaProblem(path), "") << c.code;
    const std::vector<std::string> whole{skx::support::ReadFileBytes(path)};
    EXPECT_EQ(run.frames[0], whole) << c.code;
    EXPECT_EQ(run.frames[1], whole) << c.code;
  }

  const FeedRun shown = folder_->Run("show 1 1 " + std::to_string(segment) +
                                     " OOU_ISWNPA=1 OOU_WNVERS=9 OOU_ORISID=DT_RES");
  ASSERT_EQ(shown.tool.status, 0) << shown.errors;
  EXPECT_TRUE(shown.frames[0].empty());
  EXPECT_TRUE(shown.frames[1].empty());
  const std::vector<std::string> files = NewFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(folder_->Opened(), std::vector<std::string>{folder_->File("odf/" + files[0])});
}

INSTANTIATE_TEST_SUITE_P(Scenarios, OdfWriterResults,
                         ::testing::Values("scored-singles", "scored-team"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "scored-team" ? "Team" : "Singles";
                         });

}  // namespace
