#include "feeds/tv/obs_writer.h"

#include <cctype>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/working_folder.h"
#include "core/util/file_search.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_error.h"
#include "feeds/tv/obs_competitor.h"
#include "feeds/tv/obs_officials.h"
#include "feeds/tv/obs_schedule.h"
#include "feeds/tv/obs_team.h"
#include "feeds/tv/obs_unit.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/open_in_browser.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

std::string LevelCode(char level) {
  const store::ScpRecord* segment =
      block::Live->LoadedSegmentId > 0 ? block::CurrentSegment : nullptr;
  return MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory, segment, level, false);
}

void SaveDocument(xml::XmlDocument& document, const std::string& path) {
  try {
    document.Save(path);
  } catch (const xml::XmlError& error) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0, "TV: %s cannot be written: %s", path.c_str(),
               error.what());
  }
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
  const std::string name = MakeFileName(builder_->Code(), builder_->MessageCode(), extension);
  if (key.empty()) {
    for (const auto& [pathKey, folder] : outputPaths_) {
      if (folder.empty()) continue;  // no second folder configured
      if (!FileExists(folder.c_str())) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
                   "TV: output folder %s (%s) not found, %s "
                   "not written",
                   folder.c_str(), pathKey.c_str(), name.c_str());
        continue;
      }
      SaveDocument(builder_->Document(), MakePath(folder, name));
    }
    return {};
  }
  const auto found = outputPaths_.find(key);
  if (found == outputPaths_.end()) return {};
  const std::string path = MakePath(found->second, name);
  if (FileExists(found->second.c_str()))
    SaveDocument(builder_->Document(), path);
  else
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
               "TV: output folder %s (%s) not found, %s not "
               "written",
               found->second.c_str(), key.c_str(), name.c_str());
  return path;
}

void ObsMessageWriter::Show(const std::string& key) {
  const std::string path = Save("xml", key);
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
  if (messageCode == "FSUNI" && mode == outputs::FEED_DISTRIBUTE) {
    writer.CreateBuilder("FSCFG");
    if (writer.builder() != nullptr) {
      writer.Build();
      (void)writer.Save("tvd", "");
    }
  }
  writer.CreateBuilder(messageCode);
  if (writer.builder() != nullptr) writer.Build();
  if (mode == outputs::FEED_DISTRIBUTE)
    (void)writer.Save("tvd", "");
  else if (settings.firstFolder.unusable.empty())
    writer.Show("OBSFilePath");
  return 0;
}

}  // namespace skx::feeds
