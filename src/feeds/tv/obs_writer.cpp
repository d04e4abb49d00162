/*
 * Turns one message definition into an XML document and either stores it in the configured folders
 * or opens it for viewing. SendObsMessage reads the settings, gives the writer its two folders,
 * then calls CreateBuilder, Build and Save or Show in that order. The writer holds one builder at
 * a time, and Save takes both the document and the file name from it, so a message must be saved
 * before the next one is created. Folder problems and XML write errors go to the log, and
 * SendObsMessage returns 0 in either case.
 */
#include "feeds/tv/obs_writer.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/working_folder.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_error.h"
#include "feeds/tv/obs_competitor.h"
#include "feeds/tv/obs_officials.h"
#include "feeds/tv/obs_schedule.h"
#include "feeds/tv/obs_team.h"
#include "feeds/tv/obs_unit.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/open_in_browser.h"
#include "platform/os/paths.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

// CurrentSegment is passed on only while a segment id above 0 is loaded. Otherwise the code is
// made with a null segment, from the loaded event and category.
std::string LevelCode(char level) {
  const store::ScpRecord* segment =
      block::Live->LoadedSegmentId > 0 ? block::CurrentSegment : nullptr;
  return MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory, segment, level, false);
}

// False, and said, when the file cannot be written.
bool SaveDocument(xml::XmlDocument& document, const std::string& path) {
  // An XmlError ends here as a log entry and false, so a failure in one folder does not keep
  // Save's loop from trying the next.
  try {
    document.Save(path);
    return true;
  } catch (const xml::XmlError& error) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "TV: %s cannot be written: %s", path.c_str(),
               error.what());
    return false;
  }
}

bool IsFolder(const std::string& folder) {
  // The error_code overload does not throw on a failed lookup. Such a failure counts as "no
  // folder".
  std::error_code ignored;
  return std::filesystem::is_directory(os::NativePath(os::ResolvePath(folder)), ignored);
}

// What stands where a folder that IsFolder does not find was looked for.
const char* WhatIsThere(const std::string& folder) {
  std::error_code ignored;
  return std::filesystem::exists(os::NativePath(os::ResolvePath(folder)), ignored)
             ? "is not a folder"
             : "not found";
}

}  // namespace

ObsMessageWriter::ObsMessageWriter(std::string sessionName, int32_t sessionNumber,
                                   SessionDate sessionDate)
    : session_{std::move(sessionName), sessionNumber, sessionDate} {}

ObsMessageWriter::~ObsMessageWriter() = default;

void ObsMessageWriter::AddOutputPath(const std::string& key, const std::string& folder) {
  outputPaths_.emplace(key, folder);
}

void ObsMessageWriter::CreateBuilder(const std::string& messageCode) {
  // The old builder goes first, so an unknown code leaves builder_ null. Build and Save then do
  // nothing, and callers test builder() to tell.
  builder_.reset();
  const std::string code = LevelCode(messageCode == "FSCFG" ? 'E' : block::Live->SelectionLevel);
  if (messageCode == "FSUNI")
    builder_ = std::make_unique<OBSEventInfo>(messageCode, code, session_);
  else if (messageCode == "FSSCH")
    builder_ = std::make_unique<OBSSchedule>(messageCode, code, session_);
  else if (messageCode == "FSPAR")
    builder_ = std::make_unique<OBSParticipants>(messageCode, code, session_);
  else if (messageCode == "FSTEA")
    builder_ = std::make_unique<OBSTeam>(messageCode, code, session_);
  else if (messageCode == "FSOFC")
    builder_ = std::make_unique<OBSOfficials>(messageCode, code, session_);
  else if (messageCode == "FSCMP")
    builder_ = std::make_unique<OBSCompetitor>(messageCode, code, session_);
  else if (messageCode == "FSCFG")
    builder_ = std::make_unique<OBSConfig>(messageCode, code, session_);
}

void ObsMessageWriter::Build() {
  if (builder_) builder_->BuildMessage();
}

std::string ObsMessageWriter::Save(const std::string& extension, const std::string& key) {
  if (!builder_) return {};
  // Made once from the builder's own code and message code, so the file has the same name in each
  // folder. Code "AB.1-C" with "FSPAR" and "tvd" gives "AB_1-C_FSPAR.tvd".
  const std::string name = MakeFileName(builder_->Code(), builder_->MessageCode(), extension);
  if (key.empty()) {
    // The map sorts by key text, so "OBSBackupFilePath" is handled before "OBSFilePath", whatever
    // the order in which they were added.
    for (const auto& [pathKey, folder] : outputPaths_) {
      if (folder.empty()) continue;  // no second folder configured
      if (!IsFolder(folder)) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
                   "TV: output folder %s (%s) %s, %s not written", folder.c_str(), pathKey.c_str(),
                   WhatIsThere(folder), name.c_str());
        continue;
      }
      (void)SaveDocument(builder_->Document(), MakePath(folder, name));
    }
    return {};
  }
  const auto found = outputPaths_.find(key);
  if (found == outputPaths_.end()) return {};
  const std::string path = MakePath(found->second, name);
  if (!IsFolder(found->second)) {
    // Nothing was written there, so there is nothing to open.
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "TV: output folder %s (%s) %s, %s not written",
               found->second.c_str(), key.c_str(), WhatIsThere(found->second), name.c_str());
    return {};
  }
  // The path is returned only after a successful write. Show relies on this: a path it receives
  // names a file just saved.
  return SaveDocument(builder_->Document(), path) ? path : std::string();
}

void ObsMessageWriter::Show(const std::string& key) {
  const std::string path = Save("xml", key);
  // Empty stands for several cases: no builder, an unknown key, a missing folder or a failed
  // write. In none of them is a file opened.
  if (path.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Cannot find OutputPath Description %s",
               key.c_str());
    return;
  }
  (void)outputs::OpenInBrowser(path);
}

std::string ObsMessageWriter::MakeFileName(const std::string& code, const std::string& messageCode,
                                           const std::string& extension) {
  std::string name = code;
  for (char& c : name) {
    // isalnum is undefined for negative char values, hence the cast. The limit of 0x80 keeps the
    // accepted letters to ASCII whatever the locale, so a two-byte UTF-8 letter becomes two
    // underscores.
    const auto byte = static_cast<unsigned char>(c);
    if (!(std::isalnum(byte) && byte < 0x80) && c != '-' && c != '_') c = '_';
  }
  return name + "_" + messageCode + "." + extension;
}

std::string ObsMessageWriter::MakePath(const std::string& folder, const std::string& fileName) {
  return folder + "/" + fileName;
}

int SendObsMessage(const store::OouRecord& definition, int mode) {
  const ObsSettings& settings = CurrentObsSettings();
  // A folder the program cannot use gets nothing, and no other folder
  // stands in for it.
  std::string unusable;
  // The reasons of both folders are joined with a line break, so two unusable folders give one log
  // entry.
  for (const FolderSetting* folder : {&settings.firstFolder, &settings.secondFolder}) {
    if (folder->unusable.empty()) continue;
    unusable += (unusable.empty() ? "" : "\n") + folder->unusable;
  }
  if (!unusable.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "TV: %s is not written there: %s",
               definition.OOU_ORISID, unusable.c_str());
  }
  ObsMessageWriter writer(settings.sessionName, settings.sessionNumber, settings.sessionDate);
  writer.AddOutputPath("OBSFilePath", InWorkingFolder(settings.firstFolder.folder));
  writer.AddOutputPath("OBSBackupFilePath", InWorkingFolder(settings.secondFolder.folder));
  const std::string messageCode = definition.OOU_ORISID;
  // Showing an FSUNI makes no FSCFG. When distributing, the FSCFG is built and saved completely
  // here, because the CreateBuilder call below frees its builder.
  if (messageCode == "FSUNI" && mode == outputs::FEED_DISTRIBUTE) {
    writer.CreateBuilder("FSCFG");
    if (writer.builder() != nullptr) {
      writer.Build();
      (void)writer.Save("tvd", "");
    }
  }
  writer.CreateBuilder(messageCode);
  if (writer.builder() != nullptr) writer.Build();
  if (mode == outputs::FEED_DISTRIBUTE) {
    (void)writer.Save("tvd", "");
  } else if (const std::string why = WhyFolderCannotTake(settings.firstFolder); !why.empty()) {
    // Show writes into the first folder only: nothing made is said, once.
    if (settings.firstFolder.unusable.empty() && writer.builder() != nullptr)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "TV: %s is not written there: %s",
                 definition.OOU_ORISID, why.c_str());
  } else {
    // Reached only when WhyFolderCannotTake gave no reason against the first folder. The second
    // folder plays no part in showing.
    writer.Show("OBSFilePath");
  }
  return 0;
}

}  // namespace skx::feeds
