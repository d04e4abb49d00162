/*
 * Turns the loaded level of a scored scenario into an ODF message, either as text in memory or as
 * a file read back from the test folder. Open comes first, as it registers the result builders and
 * puts the schema in place. Save and Build then share one way of making a writer, which takes the
 * unit from the global block at that moment, so changes a test makes to the block between two
 * calls show in the next message. Both return an empty string when the writer has no builder.
 */
#include "odf_result_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "core/block/competition_block.h"
#include "feeds/odf/odf_result_builders.h"
#include "feeds/odf/odf_writer.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"
#include "support/build_folders.h"
#include "support/run_command.h"

namespace skx::feeds {

namespace fs = std::filesystem;

void OdfResultTest::Open(const std::string& scenario) {
  OdfListTest::Open(scenario);
  // The program validates against odf2.xsd beside itself.
  const fs::path schema = fs::path(os::NativePath(os::ProgramFolder())) / "odf2.xsd";
  // The copy goes to a name holding the process id and is then renamed over the real one. Test
  // processes running side by side thus never find a half-written schema.
  const fs::path staged = schema.string() + "." + std::to_string(::getpid());
  fs::copy_file(os::NativePath(support::FixturePath("schemas/odf2-test.xsd")), staged,
                fs::copy_options::overwrite_existing);
  fs::rename(staged, schema);
  RegisterOdfResultBuilders();
}

void OdfResultTest::TearDown() { OdfListTest::TearDown(); }

namespace {

OdfMessageWriter MakeWriter(const std::string& code, const std::string& status,
                            const std::string& folder) {
  OdfMessageWriter writer("1", "P", "xml", folder, status, 3);
  const OdfUnit unit{block::LoadedEvent, block::LoadedCategory, block::CurrentSegment,
                     block::Live->SelectionLevel};
  writer.CreateBuilder(MapOdfDocumentCode(code), "", unit);
  return writer;
}

}  // namespace

std::string OdfResultTest::Save(const std::string& code, const std::string& status) {
  OdfMessageWriter writer = MakeWriter(code, status, folder_.path());
  // Set before the early returns, so FileName also tells the intended name when nothing was saved.
  fileName_ = writer.FileName();
  if (!writer.HasBuilder()) return "";
  writer.Build();
  if (!writer.Save()) return "";
  return folder_.Read(fileName_);
}

std::string OdfResultTest::Build(const std::string& code, const std::string& status) {
  OdfMessageWriter writer = MakeWriter(code, status, folder_.path());
  if (!writer.HasBuilder()) return "";
  writer.Build();
  return writer.Builder()->Document().XmlText();
}

std::string OdfResultTest::SchemaErrors(const std::string& path) const {
  // The redirection brings xmllint's error stream into the captured output, which becomes the text
  // shown by a failing test.
  const support::CommandOutput run =
      support::RunCommand("xmllint --noout --schema " +
                          support::ShellPath(support::FixturePath("schemas/odf2-test.xsd")) + " " +
                          support::ShellPath(path) + " 2>&1");
  return run.status == 0 ? "" : run.out;
}

}  // namespace skx::feeds
