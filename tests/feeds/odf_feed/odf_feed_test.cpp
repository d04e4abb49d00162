// The ODF feed as the output dispatcher runs it on the scored scenarios: the
// result status that the loaded level's schedule gives a message, what is
// saved, sent and shown, and the PDF feed's printed report sent as "DT_PDF".
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/base64.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_settings.h"
#include "feeds/odf/odf_writer.h"
#include "feeds/odf_feed/odf_feed.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/pdf_feed/pdf_feed.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"
#include "shared/codes/result_codes.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/scenario/open_scenario.h"
#include "support/temp_folder.h"

namespace skx::feeds {
namespace {

namespace fs = std::filesystem;
using outputs::FEED_DISTRIBUTE;
using outputs::FEED_SHOW;

constexpr int kBuilt[] = {10, 11, 12, 13, 14, 15, 18};

// A body that names the unit it was built for.
class UnitBuilder : public ODFBuilder {
 public:
  using ODFBuilder::ODFBuilder;
  void BuildBody() override {
    xml::SetXmlAttribute(document_->CreatePath("Competition"), "Code", "UNIT");
  }
};

// The value of an attribute of the root element in a message text.
std::string RootAttribute(const std::string& xml, const std::string& name) {
  const size_t at = xml.find(" " + name + "=\"");
  if (at == std::string::npos) return "<none>";
  const size_t begin = at + name.size() + 3;
  return xml.substr(begin, xml.find('"', begin) - begin);
}

class OdfWriterFeed : public ::testing::Test {
 protected:
  void Open(const std::string& scenario) {
    ASSERT_EQ(support::OpenScenarioFolder(folder_, scenario), "");
    fs::create_directory(folder_.Native("odf"));
    fs::create_directory(folder_.Native("pdf"));
    Ini("Messages", "OdfFilePath", folder_.File("odf"));
    Ini("Messages", "PdfFilePath", folder_.File("pdf"));
    Ini("ODFMessages", "FeedFlag", "T");
    ReadOdfSettings();
    // Messages are validated against odf2.xsd beside the program.
    const fs::path schema = fs::path(os::NativePath(os::ProgramFolder())) / "odf2.xsd";
    const fs::path staged = schema.string() + "." + std::to_string(::getpid());
    fs::copy_file(os::NativePath(support::FixturePath("schemas/odf2-test.xsd")), staged,
                  fs::copy_options::overwrite_existing);
    fs::rename(staged, schema);
    for (const int number : kBuilt)
      RegisterOdfBuilder(number, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
        return std::make_unique<UnitBuilder>(header);
      });
    oldTransport_ = SetOdfTransport({[this](const std::string& text) { sent_.push_back(text); },
                                     [this](const std::string& path) { shown_.push_back(path); }});
    oldBox_ = SetMessageBoxHook([this](const char* text, const char* caption, BoxIcon) {
      boxes_.push_back(std::string(caption) + ": " + text);
    });
    outputs::OutputFeeds feeds;
    feeds.pdf = outputs::WritePdfReport;
    feeds.odf = SendOdfMessage;
    feeds.sendPdfAsOdf = SendOdfPdfReport;
    outputs::SetOutputFeeds(std::move(feeds));
    outputs::ResetOutputLevel();
  }
  void TearDown() override {
    for (const int number : kBuilt) UnregisterOdfBuilder(number);
    (void)SetOdfTransport(oldTransport_);
    (void)SetMessageBoxHook(oldBox_);
    outputs::SetOutputFeeds({});
    outputs::ResetOutputLevel();
    support::CloseScenarioFolder();
  }

  void Ini(const std::string& section, const std::string& key, const std::string& value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, section, key, value));
  }
  static void Status(int32_t segment, char letter) {
    auto row = std::make_unique<store::TimRecord>();
    ASSERT_EQ(store::TimAccessBySegment(segment, store::ACCESS_READ, row.get()), 0) << segment;
    row->TIM_STATUS = letter;
    ASSERT_EQ(store::TimAccess(row->TIM_ID, store::ACCESS_WRITE, row.get()), 0) << segment;
  }
  static void Level(int32_t category, int32_t segment) {
    outputs::SetOutputLevel(1, category, segment, 1);
    ASSERT_EQ(block::Live->LoadedSegmentId, segment);
  }
  // The definition of the code with the ODF flag, version 1, run by the
  // dispatcher.
  static void Run(const std::string& code, int mode, int16_t pdf = 0) {
    store::OouRecord definition{};
    CopyText(definition.OOU_ORISID, code.c_str());
    CopyText(definition.OOU_WNVERS, "1");
    CopyText(definition.OOU_NAME, "Result");
    CopyText(definition.OOU_VERSIO, "2");
    CopyText(definition.OOU_CORREC, "1");
    definition.OOU_ISWNPA = pdf ? 0 : 1;
    definition.OOU_ISPDF = pdf;
    (void)outputs::RunOutputDefinition(definition, mode);
  }
  std::vector<std::string> Saved() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Native("odf")))
      names.push_back(os::ProgramPath(entry.path().filename().string()));
    return names;
  }

  support::TempFolder folder_;
  std::vector<std::string> sent_, shown_, boxes_;
  OdfTransport oldTransport_;
  MessageBoxHook oldBox_;
};

TEST_F(OdfWriterFeed, ResultStatusFollowsTheLoadedSegmentsSchedule) {
  Open("scored-singles");
  struct Case {
    const char* code;
    int32_t segment;
    char status;
    const char* resultStatus;
  } cases[] = {
      {"DT_RES", 3, 'h', "OFFICIAL"},     {"DT_RES", 3, 'g', "UNOFFICIAL"},
      {"DT_RES", 3, 'e', "INTERMEDIATE"}, {"C51A2", 3, 'h', "START_LIST"},
      {"DT_RANKING", 2, 'h', "PARTIAL"},  {"DT_RANKING", 3, 'h', "OFFICIAL"},
      {"DT_RANKING", 3, 'c', "<none>"},   {"DT_CUM_RES", 3, 'c', "INTERMEDIATE"},
  };
  for (const Case& c : cases) {
    Status(c.segment, c.status);
    Level(1, c.segment);
    sent_.clear();
    Run(c.code, FEED_DISTRIBUTE);
    ASSERT_EQ(sent_.size(), 1u) << c.code << " " << c.status;
    EXPECT_EQ(RootAttribute(sent_[0], "ResultStatus"), c.resultStatus) << c.code << " " << c.status;
    EXPECT_EQ(RootAttribute(sent_[0], "FeedFlag"), "T");
    EXPECT_EQ(RootAttribute(sent_[0], "CompetitionCode"), "ST2026");
  }
}

// What goes out is the saved file, byte for byte, once; Show opens the file
// and sends nothing; the page's mode and codes without a builder make
// nothing at all.
TEST_F(OdfWriterFeed, DistributeSendsTheSavedFileAndShowOpensIt) {
  Open("scored-singles");
  Level(1, 3);
  Run("DT_RES", FEED_DISTRIBUTE);
  const std::vector<std::string> saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  const std::string name = saved[0];
  EXPECT_EQ(name.substr(name.size() - 16), "_DT_RESULT_1.xml") << name;
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], support::ReadFileBytes(folder_.File("odf/" + name)));
  EXPECT_TRUE(shown_.empty());

  Run("C51A2", FEED_SHOW);
  EXPECT_EQ(sent_.size(), 1u);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], folder_.File("odf/" + name));  // the same unit's file, written again

  for (const char* code : {"C73D_RT", "DT_RT_RES", "ODF_CONF", "dt_res", "X99"})
    Run(code, FEED_DISTRIBUTE);
  Run("DT_RES", ODF_SETTINGS_MODE);
  EXPECT_EQ(sent_.size(), 1u);
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(Saved().size(), 1u);
}

// A team's cumulative result: its code and status after the segments of the
// loaded segment's type in every linked category.
TEST_F(OdfWriterFeed, TeamCumulativeResultWaitsForEveryLinkedCategory) {
  Open("scored-team");
  for (const int32_t shortSegment : {1, 3, 5}) Status(shortSegment, 'h');
  Status(7, 'e');  // the rhythm dance still runs
  Level(1, 1);
  Run("DT_CUM_RES", FEED_DISTRIBUTE);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(RootAttribute(sent_[0], "ResultStatus"), "INTERMEDIATE");
  EXPECT_EQ(RootAttribute(sent_[0], "DocumentType"), "DT_CUMULATIVE_RESULT");

  Status(7, 'l');  // cancelled counts as ended
  Run("DT_CUM_RES", FEED_DISTRIBUTE);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(RootAttribute(sent_[1], "ResultStatus"), "OFFICIAL");
  // Other codes of a team category carry the segment's own status.
  Run("DT_RES", FEED_DISTRIBUTE);
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_EQ(RootAttribute(sent_[2], "ResultStatus"), "OFFICIAL");

  Level(1, 2);  // the free segments have not begun
  Run("C73D", FEED_DISTRIBUTE);
  ASSERT_EQ(sent_.size(), 4u);
  EXPECT_EQ(RootAttribute(sent_[3], "ResultStatus"), "INTERMEDIATE");
  // The category's code, with the unit of the loaded segment below it.
  EXPECT_EQ(RootAttribute(sent_[3], "DocumentCode"), RootAttribute(sent_[0], "DocumentCode"));
  EXPECT_NE(RootAttribute(sent_[3], "DocumentSubtype"), RootAttribute(sent_[0], "DocumentSubtype"));
}

TEST_F(OdfWriterFeed, PrintedReportGoesOutAsDtPdf) {
  Open("scored-singles");
  Status(3, 'h');
  Level(1, 3);
  // Nothing printed yet: the box, and nothing sent.
  Run("C73B", FEED_DISTRIBUTE, 1);
  EXPECT_TRUE(sent_.empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0],
            "Distribute Pdf: Pdf cannot be send because it was not found. Please view PDF first!");

  // The PDF feed names its PDFs by the code of the document's level (the
  // category for "C73B") and the definition's code, version and correction,
  // with a lower-case extension.
  const std::string pdf = "%PDF-1.4\n\x01\x02\xff binary\n%%EOF\n";
  const std::string code = MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                              block::CurrentSegment, 'C', true);
  folder_.Write("pdf/" + code + "_C73B_2.1.pdf", pdf);
  Run("C73B", FEED_DISTRIBUTE, 1);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(boxes_.size(), 1u);
  const std::string& message = sent_[0];
  EXPECT_EQ(RootAttribute(message, "DocumentType"), "DT_PDF");
  EXPECT_EQ(RootAttribute(message, "DocumentCode"), code);
  EXPECT_EQ(RootAttribute(message, "DocumentSubtype"), "C73B");
  EXPECT_EQ(RootAttribute(message, "ResultStatus"), "OFFICIAL");
  EXPECT_EQ(RootAttribute(message, "FeedFlag"), "");
  std::string encoded;
  Base64Encode(encoded, pdf.data(), pdf.size());
  EXPECT_NE(message.find("<PDFData>" + encoded + "</PDFData>"), std::string::npos) << message;
  EXPECT_NE(message.find("Type=\"VERSION\" Code=\"2.1\""), std::string::npos) << message;
  // Nothing of it is saved.
  EXPECT_TRUE(Saved().empty());
}

}  // namespace
}  // namespace skx::feeds
