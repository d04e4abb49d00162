/*
 * Takes one message from a numeric code to a saved file and on to a transport. CreateBuilder
 * settles codes and status, makes the header, calls the registered factory and names the file;
 * Build then fills the document, Save writes it, and Send or Show hands it on, in that order.
 * Without a builder, Build does nothing and Save returns false. savedText_ links the last steps:
 * it holds the text of a successful Save and is empty after a failed one, so nothing unsaved
 * reaches a transport.
 */
#include "feeds/odf/odf_writer.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "core/log/log.h"
#include "core/xml/xml_error.h"
#include "core/xml/xml_serialize.h"
#include "platform/os/paths.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

struct CodeRow {
  const char* code;
  int number;
};

// Several codes may share a number, and with it a builder and a document type. Numbers 16, 17, 26,
// 27 and 35 are known here but have no type in OdfDocumentTypeOf, so CreateBuilder stops at them
// even if a builder is registered.
constexpr CodeRow CODE_TABLE[] = {
    {"C08", 0},       {"DT_SCH", 0},    {"DT_SCH_UP", 1}, {"DT_SCH_BR", 2},  {"C32E", 3},
    {"DT_PAR", 3},    {"DT_PAR_UP", 4}, {"C32E2", 5},     {"DT_TPAR", 5},    {"DT_TPAR_UP", 6},
    {"C93", 9},       {"C51*1", 10},    {"C51A2", 11},    {"C51B2", 11},     {"C51D2", 11},
    {"C51E2", 11},    {"C51I", 11},     {"DT_RES", 12},   {"C73A1", 13},     {"DT_CUM_RES", 13},
    {"C73D1", 14},    {"C73D", 15},     {"C73D1_RT", 16}, {"C73D_RT", 17},   {"DT_RANKING", 18},
    {"C92A", 19},     {"C92B", 19},     {"DT_CONF", 24},  {"DT_RT_RES", 26}, {"DT_RT_SUM", 27},
    {"ODF_CONF", 35},
};

// A static inside the function is created on first use, so builders can register during static
// initialisation whatever the order of the source files.
std::map<int, OdfBuilderFactory>& Builders() {
  static std::map<int, OdfBuilderFactory> builders;
  return builders;
}

void LogOdf(const std::string& text) { LogMessage(0, 0, 5, 0, "ODF: %s", text.c_str()); }

}  // namespace

std::optional<int> MapOdfDocumentCode(std::string_view code) {
  for (const CodeRow& row : CODE_TABLE)
    if (code == row.code) return row.number;
  return std::nullopt;
}

const char* OdfDocumentTypeOf(int number) {
  switch (number) {
    case 0:
    case 1:
    case 2:
      return "DT_SCHEDULE_UPDATE";
    case 3:
    case 4:
      return "DT_PARTIC_UPDATE";
    case 5:
    case 6:
      return "DT_PARTIC_TEAMS_UPDATE";
    case 9:
      return "DT_MEDALLISTS_DISCIPLINE";
    case 10:
    case 11:
    case 12:
      return "DT_RESULT";
    case 13:
    case 14:
    case 15:
      return "DT_CUMULATIVE_RESULT";
    case 18:
      return "DT_RANKING";
    case 19:
      return "DT_MEDALLISTS";
    case 24:
      return "DT_CONFIG";
    default:
      return nullptr;
  }
}

void RegisterOdfBuilder(int number, OdfBuilderFactory factory) {
  Builders()[number] = std::move(factory);
}

void UnregisterOdfBuilder(int number) { Builders().erase(number); }

void UnregisterOdfBuilders() { Builders().clear(); }

// For code "AB.1*", type "DT_RESULT", version "1" and extension "xml" the name is
// "AB_1__DT_RESULT_1.xml". Only the code is cleaned; the other parts go in as given.
std::string OdfFileName(std::string_view documentCode, std::string_view documentType,
                        std::string_view version, std::string_view extension) {
  std::string name(documentCode);
  for (char& c : name) {
    // std::isalnum needs a value in the unsigned char range, and the 0x80 test keeps locale
    // letters out; a character of several UTF-8 bytes becomes one '_' per byte.
    const unsigned char u = static_cast<unsigned char>(c);
    if (!(u < 0x80 && (std::isalnum(u) || c == '-' || c == '_'))) c = '_';
  }
  name.append("_").append(documentType).append("_").append(version).append(".").append(extension);
  return name;
}

OdfMessageWriter::OdfMessageWriter(std::string version, std::string feedFlag, std::string extension,
                                   const std::string& folder, std::string resultStatus,
                                   int logicalDateHour)
    : version_(std::move(version)),
      feedFlag_(std::move(feedFlag)),
      extension_(std::move(extension)),
      resultStatus_(std::move(resultStatus)),
      logicalDateHour_(logicalDateHour) {
  if (!folder.empty()) folder_ = folder;
}

void OdfMessageWriter::CreateBuilder(std::optional<int> number, std::string_view messageType,
                                     const OdfUnit& unit) {
  // Set before the early returns, so DocumentCode() answers for the unit even when the number has
  // no builder.
  documentCode_ =
      MakeRscCodeByLevel(unit.event, unit.category, unit.segment, unit.selectionLevel, true);
  documentSubtype_.clear();
  competitionCode_ = unit.event ? std::string(unit.event->EVT_SNAME) : std::string();
  if (!number) return;
  const char* documentType = OdfDocumentTypeOf(*number);
  const auto found = Builders().find(*number);
  if (!documentType || found == Builders().end()) return;

  OdfBuilderFlags flags;
  const auto setForce = [&] {
    if (messageType == "AN")
      flags.forceNew = 1;
    else if (messageType == "AU")
      flags.forceChanged = 1;
  };
  const std::string categoryCode =
      MakeEventCode(unit.event, unit.category, unit.segment, CODE_CATEGORY, true);
  switch (*number) {
    case 0:
    case 1:
    case 2:
      if (unit.selectionLevel == 'E') {
        setForce();
      } else {
        documentCode_ = MakeEventCode(unit.event, unit.category, unit.segment, CODE_EVENT, true);
        flags.unitLevel = 1;
      }
      flags.breakSchedule = *number == 2 ? 1 : 0;
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      setForce();
      break;
    case 10:
    case 11:
      resultStatus_ = "START_LIST";
      break;
    case 12:
      // A status passed in, such as OFFICIAL, is kept and only an empty one is filled, whereas
      // numbers 10 and 11 replace whatever was given.
      if (resultStatus_.empty()) resultStatus_ = "INTERMEDIATE";
      break;
    case 13:
    case 14:
    case 15:
      if (resultStatus_.empty()) resultStatus_ = "INTERMEDIATE";
      documentCode_ = categoryCode;
      documentSubtype_ = MakeEventCode(unit.event, unit.category, unit.segment, CODE_UNIT, true);
      flags.includeAll = 1;
      break;
    case 18:
      documentCode_ = categoryCode;
      break;
    case 19:
      documentCode_ = categoryCode;
      if (resultStatus_ == "UNOFFICIAL") resultStatus_ = "PARTIAL";
      break;
    default:
      break;
  }
  // Comes after the switch because the header takes the code, subtype and status as they stand at
  // this point.
  header_ = CreateHeader(documentType);
  // The builder gets a plain pointer to the header, which the writer owns; header_ is declared
  // before builder_, so on destruction the builder goes first.
  builder_ = found->second(header_.get(), flags);
  if (builder_) MakeFileName();
}

std::unique_ptr<OdfMessageHeader> OdfMessageWriter::CreateHeader(std::string documentType) {
  documentType_ = std::move(documentType);
  return std::make_unique<OdfMessageHeader>(documentType_, documentSubtype_, version_, feedFlag_,
                                            documentCode_, resultStatus_, competitionCode_,
                                            logicalDateHour_);
}

void OdfMessageWriter::MakeFileName() {
  fileName_ = OdfFileName(documentCode_, documentType_, version_, extension_);
}

std::string OdfMessageWriter::FilePath() const { return os::JoinPath(folder_, fileName_); }

void OdfMessageWriter::Build() {
  if (!builder_) return;
  builder_->BuildHeader();
  builder_->BuildBody();
}

bool OdfMessageWriter::Save() {
  savedText_.reset();
  if (!builder_) return false;
  std::error_code ec;
  const std::string native = os::NativePath(os::ResolvePath(folder_));
  // The folder is not created here. The error_code overloads report trouble as false instead of
  // throwing, so a path that cannot be examined ends in the log line and a false return.
  if (folder_.empty() || !std::filesystem::is_directory(native, ec)) {
    const bool there = !folder_.empty() && std::filesystem::exists(native, ec);
    LogOdf("The message " + fileName_ + " was not saved: the folder \"" + folder_ +
           (there ? "\" is not a folder." : "\" does not exist."));
    return false;
  }
  const std::string path = FilePath();
  try {
    builder_->Document().Save(path);
  } catch (const xml::XmlError& error) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "ODF: The message %s could not be saved: %s",
               path.c_str(), error.what());
    return false;
  }
  // What goes out is exactly what was written, never a file replaced later.
  savedText_ = xml::SerializeXmlDocument(builder_->Document().Dom(), xml::XmlForm::kFile);
  return true;
}

void OdfMessageWriter::Send(const OdfTransport& transport) {
  if (!savedText_) {
    LogOdf("The message " + fileName_ + " was not sent: it could not be saved.");
    return;
  }
  // Either function of a transport may be unset, and calling an empty std::function throws.
  if (transport.send) transport.send(*savedText_);
}

void OdfMessageWriter::Show(const OdfTransport& transport) {
  if (!savedText_) return;
  if (transport.show) transport.show(FilePath());
}

}  // namespace skx::feeds
