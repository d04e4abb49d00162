// output-tool on the scored singles scenario: the job record it prepares
// for a report index and a level, and the PDF the real viewer makes of it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/feed_run.h"
#include "support/file_bytes.h"
#include "support/process_watch.h"
#include "support/program_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace os = skx::os;
using skx::support::CommandOutput;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

// Each test has a working folder of its own: tests change the reports
// folder, the settings file and the PDF folder, and a report removed by one
// left the layout that reads it unreadable for the next.
class OutputTool : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<skx::support::TempFolder>();
    const std::string work = folder_->path();
    ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
    ASSERT_EQ(
        skx::support::LoadTableFiles(work, skx::support::FixturePath("scenarios/scored-singles")),
        std::vector<std::string>{});
    const fs::path reports = skx::os::NativePath(skx::support::SourcePath("reports"));
    fs::copy(reports, folder_->Native("reports"), fs::copy_options::recursive);
    fs::create_symlink(skx::os::NativePath(skx::support::BuildPath("app/lomix/Lomix")),
                       folder_->Native("Lomix"));
    ASSERT_EQ(mkdir(folder_->Native("runtime").c_str(), 0700), 0);
  }
  // The tool's job record for the arguments: column name -> value.
  std::map<std::string, std::string> Job(const std::string& arguments, int* status = nullptr) {
    const CommandOutput run = Tool("job " + arguments);
    if (status != nullptr) *status = run.status;
    std::stringstream lines(run.out);
    std::string head, values;
    std::getline(lines, head);
    std::getline(lines, values);
    const std::vector<std::string> names = Split(head);
    std::vector<std::string> fields = Split(values);
    fields.resize(names.size());
    std::map<std::string, std::string> job;
    for (size_t i = 0; i < names.size(); ++i) job[names[i]] = fields[i];
    return job;
  }
  CommandOutput Tool(const std::string& arguments) {
    const std::string work = folder_->path();
    return skx::support::RunCommand(
        "XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") + " " +
        skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
        skx::support::ShellPath(work) + " data " + arguments + " 2>/dev/null");
  }
  static std::string Slots(const std::map<std::string, std::string>& job) {
    std::string text;
    for (int i = 10; i <= 19; ++i) {
      char name[4];
      std::snprintf(name, sizeof name, "F%02d", i);
      if (!job.at(name).empty()) text += job.at(name) + ";";
    }
    return text;
  }

  std::unique_ptr<skx::support::TempFolder> folder_;
};

TEST_F(OutputTool, ResultForSegmentAsPdfInPlaceOrder) {
  const std::string pdf = folder_->File("r.pdf");
  int status = -1;
  const auto job = Job("34 1 1 2 --pdf " + skx::support::ShellPath(pdf), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(job.at("SELECTION"), "({SCP.SCP_ID} = 2 ) and ({PRF.PRF_PLACE} > 0)");
  // The tool writes UTF-8: paths as the file system spells them.
  EXPECT_EQ(job.at("REPORT_PATH"), folder_->Native("reports/RpXiEn/ResultForSegment.RPT"));
  EXPECT_EQ(job.at("TITLE"), "ST2026_SeniorMen_SP_ResultForSegment.pdf");
  EXPECT_EQ(job.at("F01"), "MessageLine1=''");
  EXPECT_EQ(job.at("F07"), "ExtRef='ST2026_Senior Men_SP'");
  const CommandOutput text =
      skx::support::RunCommand("pdftotext " + skx::support::ShellPath(pdf) + " -");
  ASSERT_EQ(text.status, 0);
  const size_t first = text.out.find("GRUBER");
  const size_t second = text.out.find("SCHMIDT");
  const size_t third = text.out.find("LAINE");
  ASSERT_NE(third, std::string::npos) << text.out;
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_EQ(text.out.find("MEIER"), std::string::npos);  // withdrawn
}

TEST_F(OutputTool, SelectionsOfMedallistsSegmentsAndChosenEntries) {
  EXPECT_EQ(Job("148 1 1 2").at("SELECTION"),
            "({PAR.PAR_STAT} = 'A') and ({SCP.SCP_ID} = 2 ) and ({PAR.PAR_TPLACE} < 4) and "
            "({PAR.PAR_TPLACE} > 0)");
  EXPECT_EQ(Job("29 1 1 2").at("SELECTION"), "({SCP.SCP_ID} = 2 )");
  EXPECT_EQ(Job("129 1 1 3 --stnum 2").at("SELECTION"),
            "({SCP.SCP_ID} = 3) and ({PPRF.PRF_STNUM} = 2)");
  EXPECT_EQ(Job("129 1 1 3").at("SELECTION"), "({SCP.SCP_ID} = 3) and ({PPRF.PRF_STNUM} > 0)");
  // Both variants of the result: the category's last segment keeps the qualified.
  EXPECT_EQ(Job("32 1 1 3").at("SELECTION"), "({SCP.SCP_ID} = 3 ) and ({PAR.PAR_STAT} <> 'W')");
  EXPECT_EQ(Job("32 1 1 2").at("SELECTION"),
            "({SCP.SCP_ID} = 2 ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'Q')");
}

TEST_F(OutputTool, FormulaSlotsAndFlagsOfTheJob) {
  const auto scores = Job("120 1 2 5");
  EXPECT_EQ(scores.at("REPORT_PATH"), folder_->Native("reports/RpXiEn/JudgesScores.RPT"));
  EXPECT_EQ(scores.at("F03"), "ReportFlag='F'");
  EXPECT_EQ(Slots(scores), "MaxGoeValue=5;");
  EXPECT_EQ(scores.at("TITLE"), "ST2026_JuniorWomen_SP_Scores.pdf");
  const auto team = Job("133 1 1 2");
  EXPECT_EQ(Slots(team).rfind("LastSegment=", 0), 0u) << Slots(team);
  EXPECT_EQ(Slots(team).find("AsOfDate"), std::string::npos);
  EXPECT_EQ(Slots(Job("145 1 1 2")).find("WOS=1;"), Slots(Job("145 1 1 2")).size() - 6);
  const auto elements = Job("99 1 1 2");
  EXPECT_EQ(Slots(elements).find("SysElmVersion='"), 0u) << Slots(elements);
}

TEST_F(OutputTool, ASelectionTheReportCannotReadIsRefused) {
  // A report file that reads no segment table, under the name of the result.
  fs::copy_file(folder_->Native("reports/RpXiEn/Entries.RPT"),
                folder_->Native("reports/RpXiEn/Result.RPT"), fs::copy_options::overwrite_existing);
  int status = -1;
  Job("32 1 1 2 --pdf " + skx::support::ShellPath(folder_->File("refused.pdf")), &status);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(fs::exists(folder_->Native("refused.pdf")));
  fs::remove(folder_->Native("reports/RpXiEn/Result.RPT"));
}

// The team event, whose team competition is of type 'E'.
TEST(OutputToolTeam, TeamStandingFormulasOfAnEventWithTeamTypeE) {
  skx::support::TempFolder folder;
  ASSERT_EQ(skx::support::RunDataFolderTool(folder.path(), "create data").status, 0);
  ASSERT_EQ(skx::support::LoadTableFiles(folder.path(),
                                         skx::support::FixturePath("scenarios/scored-team")),
            std::vector<std::string>{});
  auto job = [&folder](const std::string& arguments) {
    return skx::support::RunTool(
               "output-tool",
               "--workdir " + skx::support::ShellPath(folder.path()) + " data job " + arguments)
        .out;
  };
  const std::string standing = job("145 1 1 1");
  for (const char* formula : {"\tLastSegment=8\t", "\tLastSegmentName=",
                              "\tAfterXOfYEvents='AFTER ", "\tAsOfDate='As of ", "\tWOS=1\t"})
    EXPECT_NE(standing.find(formula), std::string::npos) << formula << "\n" << standing;
  EXPECT_EQ(job("133 1 1 1").find("WOS"), std::string::npos);
  EXPECT_NE(job("34 1 1 1").find("(({PRF.PRF_PLACE} > 0) or (({PRF.PRF_STAT} = 'I')))"),
            std::string::npos);
}

TEST_F(OutputTool, MenuTakesCustomEntriesAtTheirPlace) {
  folder_->Write("QEVSkorix.INI",
                 "[OUTPUT-MENU]\r\nOM01000=P,Entries\r\nOM01100=I,Entries\r\n"
                 "OM01101=O,Entries,1,Dialog\r\nOM01300=E\r\n"
                 "[OUTPUT-MENU-CUSTOM]\r\nOM01100=I,Not used\r\nOM01200=I,Result twice\r\n"
                 "OM01201=O,result,2,PRINTER\r\n");
  const CommandOutput menu = Tool("menu");
  fs::remove(folder_->Native("QEVSkorix.INI"));
  EXPECT_EQ(menu.status, 0);
  EXPECT_EQ(menu.out,
            "COMMAND\tKIND\tTEXT\n60010\tP\tEntries\n60011\tI\tEntries\n"
            "\t\tO,Entries,1,Dialog\n60012\tI\tResult twice\n\t\tO,result,2,PRINTER\n"
            "60013\tE\t\n");
}

}  // namespace

TEST_F(OutputTool, DefinitionRunsThroughTheFeedsItNamesInOrder) {
  const CommandOutput run =
      Tool("distribute 1 1 2 OOU_ORISID=GBUNI OOU_ISWNPA=1 OOU_ISCIS=1 OOU_ISXML=2");
  EXPECT_EQ(run.status, 0);
  // Every feed is the program's own: no stand-in call, and a code without
  // an ODF builder makes nothing.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Tool("show 1 -1 -1 OOU_ORISID=X01 OOU_ISXML=1").out, "");
  EXPECT_EQ(Tool("show 1 1 2 OOU_NOSUCH=1").status, 2);
  EXPECT_EQ(Tool("show 1 1 2 OOU_ISPDF=yes").status, 2);
}

// Show of a printed result on the PDF printer: the report goes to the viewer
// as a PDF of the definition's version, correction and message line, lands
// in the PDF folder under the job's title and is opened, by an opener that
// takes its time as one on a busy desktop does: it is the user's and is not
// ended with the tool. The PDF folder (program text) is "pdf" in the working
// folder, or below a folder whose name holds "é".
static void ShowResultIntoPdfFolder(const skx::support::TempFolder& folder,
                                    const std::string& pdf) {
  const std::string work = folder.path();
  fs::create_directories(folder.Native("bin"));
  fs::create_directories(skx::os::NativePath(pdf));
  // The result layout of the reports folder, or a small one of the tests.
  const std::string layout = folder.Native("reports/RpXiEn/OWG_Result.RPT");
  if (!fs::exists(layout))
    fs::copy_file(skx::os::NativePath(skx::support::FixturePath("output_list/OWG_Result.RPT")),
                  layout);
  const std::string opened = work + "/opened";
  folder.Write("bin/xdg-open", "#!/bin/sh\nsleep 2\nprintf '%s' \"$1\" > " +
                                   skx::support::ShellPath(opened) + "\n");
  fs::permissions(folder.Native("bin/xdg-open"), fs::perms::owner_all);
  const CommandOutput run = skx::support::RunCommand(
      "PATH=" + skx::support::ShellPath(work + "/bin") +
      ":\"$PATH\" XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") + " " +
      skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
      skx::support::ShellPath(work) + " --set PrdMessages.Printer=FreePDF" +
      " --set Messages.PdfFilePath=" + skx::support::ShellPath(pdf) +
      " data show 1 1 3 OOU_ORISID=C73B OOU_ISPDF=1 OOU_VERSIO=2 OOU_CORREC=1" +
      " 'OOU_NOTE1=Final result' 2>/dev/null");
  ASSERT_EQ(run.status, 0) << run.out;
  // Named as its Distribute looks for it: the category's result code.
  const std::string title = "FSKMSINGLES-----------------------_C73B_2.1.pdf";
  EXPECT_NE(run.out.find("JOB\t78\tR\tdone\t" + title + "\t2.1\t0\tFinal result\n"),
            std::string::npos)
      << run.out;
  for (const char* formula :
       {"AsOfDate\t'As of ", "ReportCreated\t'Report Created  ",
        "StartTimeDate\t'SAT 14 FEB 2026     START TIME 13:00'", "SegmentDate\t'SAT 14 FEB 2026'"})
    EXPECT_NE(run.out.find(std::string("FORMULA\t") + formula), std::string::npos) << formula;
  EXPECT_TRUE(fs::exists(skx::os::NativePath(pdf + "/" + title)));
  // The opener is started and not waited for: the test waits for it.
  ASSERT_TRUE(skx::support::WaitUntilNoneRuns(work + "/bin/xdg-open"));
  // It was handed the file's native name.
  EXPECT_EQ(skx::support::ReadFileBytes(opened), skx::os::NativePath(pdf + "/" + title));
}

TEST_F(OutputTool, ShownResultBecomesAPdfInThePdfFolder) {
  ShowResultIntoPdfFolder(*folder_, folder_->File("pdf"));
}

TEST_F(OutputTool, ShownResultBecomesAPdfInAFolderNamedWithAnAccent) {
  ShowResultIntoPdfFolder(*folder_, folder_->File("w\xE9/pdf"));
}

// A PDF or TV folder the program cannot name gets nothing: Show and
// Distribute say so, naming the document, and fail.
TEST_F(OutputTool, AFolderTheProgramCannotNameMakesNothingAndTheRunFails) {
  const std::string work = folder_->path();
  // The INI file in UTF-8, as an editor on Linux saves it.
  folder_->Write("QEVSkorix.INI", "[Messages]\nPdfFilePath=" + folder_->Native() +
                                      "/wł/pdf\nOBSFilePath=" + folder_->Native() + "/wł/tv\n");
  const struct {
    const char* arguments;
    const char* error;
  } cases[] = {
      {"show 1 1 3 OOU_ORISID=C73B OOU_ISPDF=1 OOU_VERSIO=2 OOU_CORREC=1",
       "ERROR: PDF: C73B is not made: "},
      {"distribute 1 1 3 OOU_ORISID=C73B OOU_ISPDF=1 OOU_VERSIO=2 OOU_CORREC=1",
       "ERROR: PDF: FSKMSINGLES-----------------------_C73B_2.1.pdf is not sent: "},
      {"show 1 1 3 OOU_ORISID=FSRES OOU_ISOBS=1", "ERROR: TV: FSRES is not written there: "},
  };
  for (const auto& c : cases) {
    const CommandOutput run = skx::support::RunCommand(
        "XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") + " " +
        skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
        skx::support::ShellPath(work) + " data " + c.arguments + " 2>&1");
    EXPECT_EQ(run.status, 1) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
  }
  EXPECT_FALSE(fs::exists(folder_->Native() + "/wł"));
}

namespace {

// A folder name of length letters (program text) whose first 255 name a
// folder that is there, made below base: cut where the setting ends, it
// would be another folder.
std::string NameBeyondTheSetting(const std::string& base, size_t length) {
  const std::string there = base + "/" + std::string(255 - base.size() - 1, 'a');
  fs::create_directories(os::NativePath(there));
  std::string name = there + "/";
  name.append(length - name.size(), 'b');
  return name;
}

// What a folder key may hold that no file can go into, as a command line
// gives it (UTF-8), and the words that say why: a letter the program lacks,
// a folder that is not there, a regular file, and names longer than the 255
// letters the key holds, whose first 255 name a folder that is there.
struct UnusableFolder {
  std::string written;
  std::string why;
};

std::vector<UnusableFolder> UnusableFolders(const skx::support::TempFolder& folder) {
  folder.Write("file", "");
  return {
      {folder.Native() + "/p\xC5\x82", "p<U+0142>\" cannot be used"},
      {folder.Native("n\xF6"), "n\xC3\xB6\" is not there"},
      {folder.Native("file"), "file\" is not a folder"},
      {os::NativePath(NameBeyondTheSetting(folder.path(), 262)),
       "(262 letters) is longer than the 255 letters the setting holds"},
      {os::NativePath(NameBeyondTheSetting(folder.path(), 300)),
       "(300 letters) is longer than the 255 letters the setting holds"},
  };
}

// The folders a folder key of UnusableFolders could be taken for: the
// nearest letters of "pł", and the first 255 letters of the long ones.
std::vector<std::string> NearFolders(const skx::support::TempFolder& folder) {
  fs::create_directories(folder.Native("pl"));
  return {folder.Native("pl"), os::NativePath(NameBeyondTheSetting(folder.path(), 256))};
}

bool HoldsNothing(const std::vector<std::string>& folders) {
  for (const std::string& native : folders)
    if (!fs::is_empty(native)) return false;
  return true;
}

// output-tool show of the job's fields, with the settings given (a shell
// text), standard error joined to the output.
CommandOutput ShowWithFolder(const std::string& work, const std::string& settings,
                             const std::string& job) {
  return skx::support::RunCommand(
      "XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") + " " +
      skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
      skx::support::ShellPath(work) + " " + settings + " data show 1 1 3 " + job + " 2>&1");
}

}  // namespace

// The PDF printer writes straight into the PDF folder: a folder key that
// cannot take the PDF is said before anything is printed, naming the key,
// and Show fails at once, printing nothing anywhere else.
TEST_F(OutputTool, APdfFolderThatCannotTakeThePdfIsSaidBeforePrinting) {
  const std::string work = folder_->path();
  const std::vector<std::string> near = NearFolders(*folder_);
  for (const UnusableFolder& c : UnusableFolders(*folder_)) {
    const CommandOutput run =
        ShowWithFolder(work,
                       "--set PrdMessages.Printer=FreePDF --set " +
                           skx::support::ShellQuoted("Messages.PdfFilePath=" + c.written),
                       "OOU_ORISID=C73B OOU_ISPDF=1 OOU_VERSIO=2 OOU_CORREC=1");
    EXPECT_EQ(run.status, 1) << c.written << "\n" << run.out;
    EXPECT_NE(run.out.find("ERROR: PDF: C73B is not made: [Messages] PdfFilePath in "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("JOB\t"), std::string::npos) << run.out;
  }
  EXPECT_TRUE(HoldsNothing(near));
}

// Show writes the TV file into the first TV folder only: one that cannot
// take it is said, naming the key, and Show fails.
TEST_F(OutputTool, AShownTvFileGoesIntoItsFolderOrShowFails) {
  const std::string work = folder_->path();
  const std::vector<std::string> near = NearFolders(*folder_);
  for (const UnusableFolder& c : UnusableFolders(*folder_)) {
    const CommandOutput run = ShowWithFolder(
        work, "--set " + skx::support::ShellQuoted("Messages.OBSFilePath=" + c.written),
        "OOU_ORISID=FSCMP OOU_ISOBS=1");
    EXPECT_EQ(run.status, 1) << c.written << "\n" << run.out;
    EXPECT_NE(run.out.find("ERROR: TV: FSCMP is not written there: [Messages] OBSFilePath in "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
  }
  EXPECT_TRUE(HoldsNothing(near));
}

// An ODF message whose folder key cannot take it is neither saved nor sent:
// the error names the key and says why, and the distribute fails.
TEST(OutputToolFolderKeys, AnOdfMessageThatCannotBeSavedFailsTheDistribute) {
  skx::support::FeedFolder folder("scored-singles");
  ASSERT_EQ(folder.problem(), "");
  skx::support::TempFolder names;
  const std::vector<std::string> near = NearFolders(names);
  for (const UnusableFolder& c : UnusableFolders(names)) {
    const skx::support::FeedRun run =
        folder.Run("--set " + skx::support::ShellQuoted("Messages.OdfFilePath=" + c.written) +
                   " distribute 1 1 2 OOU_ISWNPA=1 OOU_WNVERS=1 OOU_ORISID=DT_RES");
    EXPECT_EQ(run.tool.status, 1) << c.written << "\n" << run.errors;
    EXPECT_NE(run.errors.find("ERROR: ODF: DT_RES is not written: [Messages] OdfFilePath in "),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find(c.why), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("output-tool: 1 file to distribute was not written"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.peerProblem, "");
    EXPECT_EQ(run.frames[0], std::vector<std::string>{});
    EXPECT_EQ(run.frames[1], std::vector<std::string>{});
  }
  EXPECT_TRUE(HoldsNothing(near));
}

// Show in the feed's own mode ends by itself with the PDF in the PDF folder;
// a code that names no report file fails at once, with the message, and no
// viewer waits for anybody. (The tool gives up on a viewer that never ends.)
TEST_F(OutputTool, FeedJobsEndWithoutAnyoneClosingTheViewer) {
  const std::string work = folder_->path();
  fs::create_directories(folder_->Native("feed"));
  const auto show = [&](const std::string& code) {
    return skx::support::RunCommand(
        "XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") + " " +
        skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
        skx::support::ShellPath(work) +
        " --set Messages.PdfFilePath=" + skx::support::ShellPath(work + "/feed") +
        " data show 1 1 2 OOU_ISPDF=1 OOU_VERSIO=1 OOU_CORREC=0 OOU_ORISID=" + code + " 2>&1");
  };
  const CommandOutput shown = show("C73A1");
  EXPECT_EQ(shown.status, 0) << shown.out;
  const std::string title = "FSKMSINGLES-----------QUAL000100--_C73A1_1.0.pdf";
  EXPECT_NE(shown.out.find("JOB\t79\tS\tdone\t" + title), std::string::npos) << shown.out;
  EXPECT_TRUE(fs::exists(folder_->Native("feed/" + title))) << shown.out;
  for (const char* code : {"EHF", "CHF", "SHF", "C97"}) {
    const CommandOutput failed = show(code);
    EXPECT_EQ(failed.status, 1) << code << failed.out;
    EXPECT_NE(failed.out.find("Report File not found: report "), std::string::npos) << failed.out;
    EXPECT_NE(failed.out.find("\tS\tfailed\t"), std::string::npos) << failed.out;
  }
}

// The viewer the tool waits for ends with the tool, however the tool ends.
TEST_F(OutputTool, TheViewerEndsWithTheTool) {
  const std::string work = folder_->path();
  fs::remove(folder_->Native("Lomix"));
  fs::create_symlink(skx::os::NativePath(skx::support::ToolPath("test-viewer")),
                     folder_->Native("Lomix"));
  for (const int signal : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal);
    fs::remove(folder_->Native("viewer-dump.tsv"));
    const pid_t tool = skx::support::StartProcessGroup(
        "exec env XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") +
        " SKX_TEST_VIEWER_WAIT_MS=600000 " +
        skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
        skx::support::ShellPath(work) + " data job 34 1 1 2 --pdf " +
        skx::support::ShellPath(work + "/r.pdf") + " >/dev/null 2>&1");
    ASSERT_GT(tool, 0);
    // The viewer writes what it found first, then keeps the job.
    EXPECT_TRUE(skx::support::WaitUntil(
        [&] { return fs::exists(folder_->Native("viewer-dump.tsv")); }, 300));
    EXPECT_EQ(skx::support::ChildrenOf(tool).size(), 1u);
    kill(tool, signal);
    ASSERT_EQ(waitpid(tool, nullptr, 0), tool);
    EXPECT_TRUE(skx::support::WaitUntil(
        [&] { return skx::support::ProcessGroupMembers(tool).empty(); }, 60));
    skx::support::KillProcessGroup(tool);  // what the run left behind
  }
}

// A job whose report has no file says so, naming the file, and makes nothing.
TEST_F(OutputTool, AReportWithoutFileIsNamedMissing) {
  for (const char* index : {"147", "150", "152", "153", "154"}) {
    const std::string work = folder_->path();
    const CommandOutput run = skx::support::RunCommand(
        "XDG_RUNTIME_DIR=" + skx::support::ShellPath(work + "/runtime") + " " +
        skx::support::ShellPath(skx::support::ToolPath("output-tool")) + " --workdir " +
        skx::support::ShellPath(work) + " data job " + index + " 1 1 2 --pdf " +
        skx::support::ShellPath(work + "/missing.pdf") + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 1) << index;
    EXPECT_EQ(run.out, "Warning: Report File not found: report " + std::string(index) +
                           " names no file in " + folder_->Native("reports/RpXiEn") + "\n");
    EXPECT_FALSE(fs::exists(folder_->Native("missing.pdf"))) << index;
  }
}

// A distributed result file goes into the INF folder of the working folder,
// or of a relative XMLFilePath taken in the working folder, wherever the
// tool is started from (these runs start from the test's own folder).
TEST(OutputToolResultFiles, DistributedFilesGoIntoTheWorkingFolderWhereverTheToolStarts) {
  skx::support::FeedFolder folder("scored-singles");
  ASSERT_EQ(folder.problem(), "");
  const struct {
    const char* setting;  // XMLFilePath, none for the default
    const char* inf;      // the INF folder, in the working folder
    const char* version;  // announced
  } cases[] = {{nullptr, "INF", "1"}, {"results", "results/INF", "2"}};
  for (const auto& c : cases) {
    if (c.setting != nullptr) folder.SetIni("Messages", "XMLFilePath", c.setting);
    fs::create_directories(os::NativePath(folder.File(c.inf)));
    const skx::support::FeedRun run =
        folder.Run("distribute 1 1 2 OOU_ORISID=C73A OOU_ISXML=1 OOU_VERSIO=1");
    EXPECT_EQ(run.tool.status, 0) << c.inf << ": " << run.errors;
    EXPECT_EQ(run.peerProblem, "") << c.inf;
    const std::vector<std::string> announced{"1;FSM010201_C73A.INF;INF;" + std::string(c.version) +
                                             ";"};
    EXPECT_EQ(run.frames[0], announced) << c.inf;
    EXPECT_EQ(run.frames[1], announced) << c.inf;
    EXPECT_TRUE(fs::exists(os::NativePath(folder.File(std::string(c.inf) + "/FSM010201_C73A.INF"))))
        << c.inf;
  }
  EXPECT_EQ(folder.Ini("Version", "FSM010201_C73A"), "3");
}

// A result or commentator file that cannot be written (its folder is
// missing) is neither announced nor counted, and the tool fails with the
// box on standard error; once the folder is there the same file goes out,
// a result file as its first version.
TEST(OutputToolResultFiles, AFileThatCannotBeWrittenIsNeitherAnnouncedNorCounted) {
  const struct {
    const char* definition;
    const char* cisFolder;  // CISFilePath, in the working folder
    const char* folder;     // where the file goes, in the working folder
    const char* box;        // followed by the folder
    const char* file;
    const char* line;
    const char* counter;  // its [Version] key, if any
  } cases[] = {
      {"OOU_ORISID=C73A OOU_ISXML=1 OOU_VERSIO=1", nullptr, "INF",
       "ERROR: The following Path does not exist: ", "FSM010201_C73A.INF",
       "1;FSM010201_C73A.INF;INF;1;", "FSM010201_C73A"},
      {"OOU_ORISID=FSRES OOU_ISCIS=1", "cis", "cis", "ERROR: Could not find CISFilePath: ",
       "FSM010201_FSRES.CIS", "3;FSM010201_FSRES.CIS;FSRES;FSM010201;CIS;1;0", nullptr},
  };
  for (const auto& c : cases) {
    skx::support::FeedFolder folder("scored-singles");
    ASSERT_EQ(folder.problem(), "");
    if (c.cisFolder != nullptr) folder.SetIni("Messages", "CISFilePath", c.cisFolder);
    const std::string distribute = std::string("distribute 1 1 2 ") + c.definition;
    const skx::support::FeedRun missing = folder.Run(distribute);
    EXPECT_EQ(missing.tool.status, 1) << c.file << ": " << missing.errors;
    EXPECT_NE(missing.errors.find(c.box + os::NativePath(folder.File(c.folder))), std::string::npos)
        << c.file << ": " << missing.errors;
    EXPECT_NE(missing.errors.find("output-tool: 1 file to distribute was not written"),
              std::string::npos)
        << c.file << ": " << missing.errors;
    EXPECT_EQ(missing.peerProblem, "") << c.file;
    EXPECT_EQ(missing.frames[0], std::vector<std::string>{}) << c.file;
    EXPECT_EQ(missing.frames[1], std::vector<std::string>{}) << c.file;
    if (c.counter != nullptr) {
      EXPECT_EQ(folder.Ini("Version", c.counter), "") << c.file;
    }

    fs::create_directories(os::NativePath(folder.File(c.folder)));
    const skx::support::FeedRun written = folder.Run(distribute);
    EXPECT_EQ(written.tool.status, 0) << c.file << ": " << written.errors;
    const std::vector<std::string> announced{c.line};
    EXPECT_EQ(written.frames[0], announced) << c.file;
    EXPECT_EQ(written.frames[1], announced) << c.file;
    EXPECT_TRUE(fs::exists(os::NativePath(folder.File(std::string(c.folder) + "/" + c.file))))
        << c.file;
    if (c.counter != nullptr) {
      EXPECT_EQ(folder.Ini("Version", c.counter), "2") << c.file;
    }
  }
}
