// The "DT_PDF" message: a printed report's PDF carried in Base64 inside an
// ODF message, sent without being saved.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "feeds/odf/odf_writer.h"

namespace skx::feeds {

// PDFs larger than this are not sent.
inline constexpr uintmax_t ODF_PDF_MAX_BYTES = 32u * 1024u * 1024u;

// The whole file in Base64; empty when it cannot be read (the reason goes to
// the standard error stream: "File error" or "Reading error").
std::string ReadFileAsBase64(const std::string& path);

// The file of that name in the folder, the case of its ".pdf" extension
// aside; empty when there is none.
std::string FindPdfFile(const std::string& folder, const std::string& baseName);

// What the message takes from the report's output definition.
struct OdfPdfReport {
  std::string orisId;      // document code of the report
  std::string name;        // report title
  std::string version;     // report version
  std::string correction;  // report correction
  std::string fileName;    // the PDF's name in the PDF folder (any case of ".pdf")
};

// Shows a message box (text, caption).
using OdfMessageBox = std::function<void(const std::string& text, const std::string& caption)>;

// Builds the message of the PDF that the PDF feed printed for `report` in
// `pdfFolder` under its file name and sends it. A missing or empty PDF, and one over the size
// limit, get a box and nothing is sent. True when sent.
bool BuildPdfMessage(OdfMessageWriter& writer, const OdfPdfReport& report,
                     const std::string& pdfFolder, const std::string& competitionCode,
                     const OdfTransport& transport, const OdfMessageBox& box);

}  // namespace skx::feeds
