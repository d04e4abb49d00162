// The working folder of one import test: a data folder made with
// datafolder-tool (empty, or a scenario's tables), copied for each test and
// open as the program has it, the log's lines and boxes collected, the
// element-list loaders in place, and helpers that read back what an import
// wrote.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "exchange/import/import_choices.h"
#include "exchange/import/import_command.h"
#include "platform/os/locale.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"
#include "setup/scenario_folder.h"
#include "support/build_folders.h"

namespace skx::exchange {

inline std::string ImportFixture(const std::string& name) {
  return support::SourcePath("tests/exchange/fixtures/import/" + name);
}

// A data folder with every table and no rows, built once per test program.
inline const std::string& EmptyDataTemplate() {
  static support::TempFolder folder;
  static const std::string data = [] {
    EXPECT_EQ(support::RunDataFolderTool(folder.path(), "create data").status, 0);
    return os::JoinPath(folder.path(), "data");
  }();
  return data;
}

class ImportFolderTest : public ::testing::Test {
 protected:
  // scenario: a folder of tests/fixtures/scenarios, or empty for no rows.
  explicit ImportFolderTest(std::string scenario = "") : scenario_(std::move(scenario)) {}

  void SetUp() override {
    const std::string& source =
        scenario_.empty() ? EmptyDataTemplate() : testing::ScenarioTemplate(scenario_);
    data_ = os::JoinPath(folder_.path(), "data");
    std::filesystem::copy(os::NativePath(source), os::NativePath(data_),
                          std::filesystem::copy_options::recursive);
    CopyText(DataFolder, data_.c_str());
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    oldLog_ = SetLogDebugOutputHook([this](const char* text) { log_ += text; });
    oldBox_ = SetMessageBoxHook(
        [this](const char* text, const char*, BoxIcon) { boxes_.push_back(text); });
    os::SetUserDateLocale(os::DateLocale{});
    scoring::RegisterElementListLoaders();
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    boxes_.clear();  // an empty folder's element list is reported on opening
  }
  void TearDown() override {
    store::CloseDatabase();
    store::CloseCfgTable();
    SetLogDebugOutputHook(oldLog_);
    SetMessageBoxHook(oldBox_);
  }

  // Writes the INI file of the working folder.
  void WriteIni(const std::string& text) { folder_.Write("QEVSkorix.INI", text); }

  ImportOutcome Import(const std::string& path, const ImportChoices& choices = {}) {
    return ImportXmlPath(path.c_str(), choices);
  }
  // Writes the bytes to a file of the working folder and imports it.
  ImportOutcome ImportText(const std::string& bytes, const ImportChoices& choices = {}) {
    folder_.Write("import.xml", bytes);
    return Import(folder_.File("import.xml"), choices);
  }

  // Rows of a table that are not deleted.
  static int LiveRows(xbase::Table* table) {
    int rows = 0;
    for (int32_t recno = 1; recno <= table->RecordCount(); ++recno) {
      if (table->Go(recno) == 0 && !table->Deleted()) ++rows;
    }
    return rows;
  }

  static store::PctRecord Person(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0) << id;
    return person;
  }
  // The first person, in PCT_ID order, whose PCT_EXTDT is the text; PCT_ID 0 when none.
  static store::PctRecord PersonByExternalId(const std::string& externalId) {
    for (int32_t id = 1; id <= store::LastPctId(); ++id) {
      store::PctRecord person{};
      if (store::PctAccess(id, store::ACCESS_READ, &person) == 0 && externalId == person.PCT_EXTDT)
        return person;
    }
    return {};
  }
  static store::BstRecord Bests(int32_t id) {
    store::BstRecord bests{};
    EXPECT_EQ(store::BstAccess(id, store::ACCESS_READ, &bests), 0) << id;
    return bests;
  }
  // Appends a person row with the next id; its id.
  static int32_t AddPerson(const char* type, const char* externalId, const char* registration,
                           const char* name) {
    store::PctRecord person{};
    person.PCT_ID = store::LastPctId() + 1;
    CopyText(person.PCT_TYPE, type);
    CopyText(person.PCT_EXTDT, externalId);
    CopyText(person.PCT_REGNO, registration);
    CopyText(person.PCT_CNAME, name);
    person.PCT_STAT = 'A';
    EXPECT_EQ(store::PctTable->AppendBlank(), 0);
    EXPECT_EQ(store::PctAccess(-1, store::ACCESS_WRITE, &person), 0);
    return person.PCT_ID;
  }

  std::string scenario_;
  support::TempFolder folder_;
  std::string data_;
  std::string log_;
  std::vector<std::string> boxes_;
  LogDebugOutputHook oldLog_;
  MessageBoxHook oldBox_;
};

}  // namespace skx::exchange
