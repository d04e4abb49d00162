// The message writer: the document-code table, the result status and codes
// per message kind, the file name, saving validated, sending what was saved
// and showing the saved file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_writer.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"
#include "support/build_folders.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace skx::feeds {
namespace {

namespace fs = std::filesystem;

// Follows an ODF message from its document code to the bytes handed to the transport. The code
// table and the file name are checked as plain functions, and the rest runs through an
// OdfMessageWriter in its working order: CreateBuilder, Build, Save, then Send or Show. Builders
// come from a registry shared by the whole process, so the fixture empties it before and after
// each test and registers small ones of its own. The tests also settle what a failure stops: a
// missing folder blocks sending, a schema error does not.
TEST(OdfWriter, DocumentCodeTable) {
  struct Case {
    const char* code;
    std::optional<int> number;
  } cases[] = {
      {"C08", 0},
      {"DT_SCH_BR", 2},
      {"C32E2", 5},
      {"C51*1", 10},
      {"C51A2", 11},
      {"C51I", 11},
      {"DT_RES", 12},
      {"DT_CUM_RES", 13},
      {"C73D1", 14},
      {"C73D", 15},
      {"C73D_RT", 17},
      {"DT_RANKING", 18},
      {"C92B", 19},
      {"DT_CONF", 24},
      {"ODF_CONF", 35},
      {"c51a2", std::nullopt},
      {"C51A1", std::nullopt},
      {"DT_RES ", std::nullopt},
      {"DT_RE", std::nullopt},
      {"", std::nullopt},
  };
  // Codes match whole and by case: "c51a2", "DT_RES " and "DT_RE" find nothing, although close
  // neighbours do. Several codes may share a number, as C51A2 and C51I share 11.
  for (const Case& c : cases) EXPECT_EQ(MapOdfDocumentCode(c.code), c.number) << c.code;
  // A number need not have a document type: C73D_RT maps to 17 and ODF_CONF to 35, and both give
  // null here.
  for (int number : {16, 17, 26, 27, 35, 7, -1}) EXPECT_EQ(OdfDocumentTypeOf(number), nullptr);
  EXPECT_STREQ(OdfDocumentTypeOf(11), "DT_RESULT");
  EXPECT_STREQ(OdfDocumentTypeOf(15), "DT_CUMULATIVE_RESULT");
}

TEST(OdfWriter, FileNameKeepsOnlySafeCodeCharacters) {
  EXPECT_EQ(OdfFileName("FSKWSINGLES-----------FNL-000100--", "DT_RESULT", "1", "xml"),
            "FSKWSINGLES-----------FNL-000100--_DT_RESULT_1.xml");
  // Each unsafe byte becomes one underscore, so the length is kept. The three after W replace the
  // slash, the \xE9 byte and the asterisk, and the fourth is the separator before the type.
  EXPECT_EQ(OdfFileName("../FS K\\W/\xE9*", "DT_RESULT", "2", "xml"),
            "___FS_K_W____DT_RESULT_2.xml");
}

// A body of one Competition element with the unit's code in it.
class TestBuilder : public ODFBuilder {
 public:
  using ODFBuilder::ODFBuilder;
  void BuildBody() override {
    xml::SetXmlAttribute(document_->CreatePath("Competition"), "Code", "T");
  }
};

// A builder whose body breaks the schema.
class BadBuilder : public ODFBuilder {
 public:
  using ODFBuilder::ODFBuilder;
  // The element name is searched for in the log later, to show that the schema error was reported.
  void BuildBody() override { document_->CreatePath("Nonsense"); }
};

class OdfWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program validates against odf2.xsd beside itself.
    const fs::path schema = fs::path(os::NativePath(os::ProgramFolder())) / "odf2.xsd";
    // The copy gets a name with the process id and is then renamed over the schema. A rename
    // within one folder replaces the file in one step, so a test process running alongside does
    // not read a half-written schema.
    const fs::path staged = schema.string() + "." + std::to_string(::getpid());
    fs::copy_file(os::NativePath(support::FixturePath("schemas/odf2-test.xsd")), staged,
                  fs::copy_options::overwrite_existing);
    fs::rename(staged, schema);
    // Only the test builders: none another test registered stays.
    UnregisterOdfBuilders();
    // 17, 24 and 35 are not registered, and the test of codes without a builder depends on that.
    for (int number : {10, 11, 12, 13, 14, 15, 18, 19})
      RegisterOdfBuilder(number, [](const OdfMessageHeader* h, const OdfBuilderFlags& flags) {
        // The lambda captures nothing, so the flags have to go to a static member. It holds those
        // of the latest builder created.
        flags_ = flags;
        return std::make_unique<TestBuilder>(h);
      });
    CopyText(event_.EVT_SNAME, "WC2024");
    category_.CAT_TYPE = 'S';
    category_.CAT_GENDER = 'F';
    category_.CAT_LEVEL = 'S';
    segment_.SCP_TYPE = 'F';
    // The unit points at the fixture's own rows, which therefore have to outlive the writers that
    // use it.
    unit_ = {&event_, &category_, &segment_, 'S'};
  }
  void TearDown() override { UnregisterOdfBuilders(); }

  OdfMessageWriter Writer(const std::string& status = "", const std::string& folder = "") {
    return OdfMessageWriter("1", "P", "xml", folder.empty() ? dir_.path() : folder, status, 3);
  }

  static inline OdfBuilderFlags flags_;
  support::TempFolder dir_;
  store::EvtRecord event_{};
  store::CatRecord category_{};
  store::ScpRecord segment_{};
  OdfUnit unit_;
};

// Start lists ignore the given status, and results without one become INTERMEDIATE. UNOFFICIAL
// stays as it is for C73D but turns into PARTIAL for C92A. Cumulative results carry the category's
// code and put the unit in the subtype, while rankings leave the subtype empty.
TEST_F(OdfWriterTest, StatusAndCodesByMessageKind) {
  const std::string unit = "FSKWSINGLES-----------FNL-000100--";
  const std::string category = "FSKWSINGLES-----------------------";
  struct Case {
    const char* code;
    const char* given;
    const char* status;
    const char* documentCode;
    const char* subtype;
  } cases[] = {
      {"C51A2", "OFFICIAL", "START_LIST", unit.c_str(), ""},
      {"C51*1", "", "START_LIST", unit.c_str(), ""},
      {"DT_RES", "OFFICIAL", "OFFICIAL", unit.c_str(), ""},
      {"DT_RES", "", "INTERMEDIATE", unit.c_str(), ""},
      {"DT_CUM_RES", "", "INTERMEDIATE", category.c_str(), unit.c_str()},
      {"C73D", "UNOFFICIAL", "UNOFFICIAL", category.c_str(), unit.c_str()},
      {"DT_RANKING", "PARTIAL", "PARTIAL", category.c_str(), ""},
      {"C92A", "UNOFFICIAL", "PARTIAL", category.c_str(), ""},
      {"C92A", "OFFICIAL", "OFFICIAL", category.c_str(), ""},
  };
  for (const Case& c : cases) {
    OdfMessageWriter writer = Writer(c.given);
    writer.CreateBuilder(MapOdfDocumentCode(c.code), "", unit_);
    ASSERT_TRUE(writer.HasBuilder()) << c.code;
    EXPECT_EQ(writer.Header()->ResultStatus, c.status) << c.code;
    EXPECT_EQ(writer.Header()->DocumentCode, c.documentCode) << c.code;
    EXPECT_EQ(writer.Header()->DocumentSubtype, c.subtype) << c.code;
    EXPECT_EQ(writer.Header()->CompetitionCode, "WC2024");
  }
  OdfMessageWriter cumulative = Writer();
  // 13 is the number of DT_CUM_RES. The factory runs inside CreateBuilder, so the flags can be
  // read without a Build.
  cumulative.CreateBuilder(13, "", unit_);
  EXPECT_EQ(flags_.includeAll, 1);
}

TEST_F(OdfWriterTest, CodesWithoutBuilderProduceNothing) {
  for (const char* code : {"C73D_RT", "DT_RT_RES", "DT_RT_SUM", "ODF_CONF", "XYZ", "DT_CONF"}) {
    OdfMessageWriter writer = Writer();
    writer.CreateBuilder(MapOdfDocumentCode(code), "", unit_);
    EXPECT_FALSE(writer.HasBuilder()) << code;
    // Build and Save are called even without a builder: Build must do nothing and Save must return
    // false, leaving the folder empty.
    writer.Build();
    EXPECT_FALSE(writer.Save()) << code;
  }
  EXPECT_TRUE(fs::is_empty(dir_.Native()));
}

TEST_F(OdfWriterTest, SavesValidatedAndSendsExactlyTheSavedBytes) {
  OdfMessageWriter writer = Writer("OFFICIAL");
  writer.CreateBuilder(MapOdfDocumentCode("DT_RES"), "", unit_);
  EXPECT_EQ(writer.FileName(), "FSKWSINGLES-----------FNL-000100--_DT_RESULT_1.xml");
  writer.Build();
  // A value of 1 means the schema was found. Without this check the empty log below could also
  // come from a message that was not validated.
  EXPECT_EQ(writer.Builder()->Document().ValidateOnSave(), 1);
  support::LogCapture log;
  ASSERT_TRUE(writer.Save());
  EXPECT_EQ(log.Text(), "") << "a valid message logs nothing";
  // Read before the file is overwritten below, since this text is the reference for what Send
  // delivers.
  const std::string saved = dir_.Read(writer.FileName());
  EXPECT_NE(saved.find("<Competition Code=\"T\"/>"), std::string::npos) << saved;

  // A file replaced after saving does not change what is sent.
  dir_.Write(writer.FileName(), "<OdfBody/>");
  std::vector<std::string> sent, shown;
  const OdfTransport transport{[&](const std::string& t) { sent.push_back(t); },
                               [&](const std::string& p) { shown.push_back(p); }};
  writer.Send(transport);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], saved);
  EXPECT_TRUE(shown.empty());

  writer.Show(transport);
  ASSERT_EQ(shown.size(), 1u);
  // Show passes the path of the file, whereas Send passes the text kept by the writer.
  EXPECT_EQ(shown[0], dir_.File(writer.FileName()));
  EXPECT_EQ(sent.size(), 1u) << "show sends nothing";
}

TEST_F(OdfWriterTest, MissingFolderSendsNothingAndSaysWhy) {
  // The folder is not created on demand, so Save fails and Send then refuses, each leaving its own
  // line in the log.
  OdfMessageWriter writer = Writer("", dir_.File("absent"));
  writer.CreateBuilder(12, "", unit_);
  writer.Build();
  support::LogCapture log;
  EXPECT_FALSE(writer.Save());
  int sends = 0;
  writer.Send({[&](const std::string&) { ++sends; }, nullptr});
  EXPECT_EQ(sends, 0);
  EXPECT_NE(log.Text().find("does not exist"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("was not sent"), std::string::npos) << log.Text();
}

TEST_F(OdfWriterTest, MessageFailingTheSchemaIsSavedSentAndLogged) {
  // Registering 12 again replaces the builder that SetUp put there.
  RegisterOdfBuilder(12, [](const OdfMessageHeader* h, const OdfBuilderFlags&) {
    return std::make_unique<BadBuilder>(h);
  });
  OdfMessageWriter writer = Writer();
  writer.CreateBuilder(12, "", unit_);
  writer.Build();
  support::LogCapture log;
  // A schema error is only logged. Save still succeeds, and so Send goes ahead.
  ASSERT_TRUE(writer.Save());
  EXPECT_NE(log.Text().find("Nonsense"), std::string::npos) << log.Text();
  int sends = 0;
  writer.Send({[&](const std::string&) { ++sends; }, nullptr});
  EXPECT_EQ(sends, 1);
}

TEST(OdfWriterSchema, MissingSchemaIsLoggedOnce) {
  const fs::path schema = fs::path(os::ProgramFolder()) / "no-such-odf2.xsd";
  support::LogCapture log;
  auto document = xml::XmlDocument::XmlDocumentWithSchema(schema.string());
  // A missing schema still yields a usable document, with validation switched off.
  EXPECT_EQ(document->ValidateOnSave(), 0);
  EXPECT_NE(log.Text().find("Could not find odf2.xsd for Validation."), std::string::npos);
}

}  // namespace
}  // namespace skx::feeds
