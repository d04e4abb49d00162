// One ODF message: the document code picks the builder, the builder writes
// the message, the writer saves it in the ODF folder and then sends it whole
// or shows the saved file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/store/records.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {

// The message number of a document code; none for a code without one.
// Codes are compared whole and case-sensitively ("C51*1" is literal).
std::optional<int> MapOdfDocumentCode(std::string_view code);

// The DocumentType of a message number; none when the number has no
// builder kind.
const char* OdfDocumentTypeOf(int number);

// What a builder is made with besides its header.
struct OdfBuilderFlags {
  int forceNew = 0;
  int forceChanged = 0;
  int unitLevel = 0;
  int breakSchedule = 0;
  int includeAll = 0;
};

using OdfBuilderFactory =
    std::function<std::unique_ptr<ODFBuilder>(const OdfMessageHeader*, const OdfBuilderFlags&)>;

// Registers the builder of a message number (each document type's writer
// registers its own); numbers without one produce no message.
void RegisterOdfBuilder(int number, OdfBuilderFactory factory);
void UnregisterOdfBuilder(int number);
// Forgets every registered builder: no number produces a message until its
// writer registers again.
void UnregisterOdfBuilders();

// The loaded records a message is about.
struct OdfUnit {
  const store::EvtRecord* event = nullptr;
  const store::CatRecord* category = nullptr;
  const store::ScpRecord* segment = nullptr;
  char selectionLevel = 0;
};

// Where a finished message goes: send passes the whole message to both
// notification channels, show opens the saved file.
struct OdfTransport {
  std::function<void(const std::string& text)> send;
  std::function<void(const std::string& path)> show;
};

// The file name of a message; in the document code every character other
// than a letter, a digit, '-' or '_' becomes '_'.
std::string OdfFileName(std::string_view documentCode, std::string_view documentType,
                        std::string_view version, std::string_view extension);

class OdfMessageWriter {
 public:
  OdfMessageWriter(std::string version, std::string feedFlag, std::string extension,
                   const std::string& folder, std::string resultStatus, int logicalDateHour);

  // Sets the codes and the status for the number, then makes the header,
  // the builder and the file name. Without a builder for the number the
  // writer keeps none.
  void CreateBuilder(std::optional<int> number, std::string_view messageType, const OdfUnit& unit);
  std::unique_ptr<OdfMessageHeader> CreateHeader(std::string documentType);
  void MakeFileName();

  void Build();
  // Saves the message in the folder (validated against the schema) and
  // keeps the saved bytes; false and logged when nothing could be saved.
  bool Save();
  // Sends the bytes that were saved; nothing (logged) when none were.
  void Send(const OdfTransport& transport);
  void Show(const OdfTransport& transport);

  // The codes and status of a message made without a builder ("DT_PDF").
  void SetDocumentCode(std::string code) { documentCode_ = std::move(code); }
  void SetDocumentSubtype(std::string subtype) { documentSubtype_ = std::move(subtype); }
  void SetCompetitionCode(std::string code) { competitionCode_ = std::move(code); }
  void SetResultStatus(std::string status) { resultStatus_ = std::move(status); }

  bool HasBuilder() const { return builder_ != nullptr; }
  ODFBuilder* Builder() { return builder_.get(); }
  const OdfMessageHeader* Header() const { return header_.get(); }
  const std::string& FileName() const { return fileName_; }
  const std::string& DocumentCode() const { return documentCode_; }
  const std::string& ResultStatus() const { return resultStatus_; }
  std::string FilePath() const;

 private:
  std::unique_ptr<OdfMessageHeader> header_;
  std::unique_ptr<ODFBuilder> builder_;
  std::string version_;
  std::string feedFlag_;
  std::string documentCode_;
  std::string extension_;
  std::string documentType_;
  std::string documentSubtype_;
  std::string competitionCode_;
  std::string folder_;
  std::string fileName_;
  std::string resultStatus_;
  int logicalDateHour_ = 0;
  std::optional<std::string> savedText_;
};

}  // namespace skx::feeds
