/*
 * Sends a report's PDF as base64 text inside an ODF message. BuildPdfMessage finds, measures and
 * reads the file before it touches the writer, so a missing or oversized file leaves the writer's
 * settings as they were. It then sets the writer up for the report, takes the header from it and
 * hands the finished text to the transport.
 */
#include "feeds/odf/odf_pdf.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "core/util/base64.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"

namespace skx::feeds {

namespace fs = std::filesystem;

// An empty result stands for a file that cannot be opened, a read error and a file without content
// alike; the caller treats all three as not found.
std::string ReadFileAsBase64(const std::string& path) {
  std::ifstream in(os::NativePath(path), std::ios::binary);
  if (!in) {
    std::fputs("File error", stderr);
    return {};
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fputs("Reading error", stderr);
    return {};
  }
  std::string out;
  Base64Encode(out, bytes.data(), bytes.size());
  return out;
}

std::string FindPdfFile(const std::string& folder, const std::string& baseName) {
  std::error_code ec;
  const fs::path native = os::NativePath(folder);
  // The two usual spellings are tried directly, so the folder is searched only when both fail.
  for (const char* extension : {".pdf", ".PDF"}) {
    const std::string name = baseName + extension;
    if (fs::is_regular_file(native / os::NativePath(name), ec)) return os::JoinPath(folder, name);
  }
  // Any other spelling of the extension.
  for (fs::directory_iterator it(native, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<std::string> held = os::ProgramPathOf(it->path().filename().string());
    if (!held) continue;  // a name the program cannot hold is none of its files
    const std::string& name = *held;
    // The length must be the base name plus 4, the size of ".pdf". For "Result" this admits
    // "Result.Pdf" but not "Result2.pdf". The base name itself has to match in case.
    if (name.size() != baseName.size() + 4 || name.compare(0, baseName.size(), baseName) != 0)
      continue;
    std::string extension = name.substr(baseName.size());
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".pdf" && it->is_regular_file(ec)) return os::JoinPath(folder, name);
  }
  return {};
}

bool BuildPdfMessage(OdfMessageWriter& writer, const OdfPdfReport& report,
                     const std::string& pdfFolder, const std::string& competitionCode,
                     const OdfTransport& transport, const OdfMessageBox& box) {
  std::string baseName = report.fileName;
  // "Result.pdf" becomes "Result", so the extension is not added twice; a name of just ".pdf" has
  // size 4 and stays as it is.
  if (baseName.size() > 4 && os::SameTextAscii(baseName.substr(baseName.size() - 4), ".pdf"))
    baseName.resize(baseName.size() - 4);
  const std::string path = baseName.empty() ? "" : FindPdfFile(pdfFolder, baseName);
  std::error_code ec;
  // On failure file_size returns the largest possible number, so ec has to be tested before the
  // size, or an unreadable file would be reported as too large. Such a path goes on to the read
  // below.
  const uintmax_t size = path.empty() ? 0 : fs::file_size(os::NativePath(path), ec);
  if (!path.empty() && !ec && size > ODF_PDF_MAX_BYTES) {
    if (box)
      box("Pdf cannot be send because it is too large: " + path + " has " + std::to_string(size) +
              " bytes (at most " + std::to_string(ODF_PDF_MAX_BYTES) + ").",
          "Distribute Pdf");
    return false;
  }
  const std::string data = path.empty() ? std::string() : ReadFileAsBase64(path);
  if (data.empty()) {
    if (box)
      box("Pdf cannot be send because it was not found. Please view PDF first!", "Distribute Pdf");
    return false;
  }

  // Unlike the documents of ODFBuilder, this one is created without the schema.
  xml::XmlDocument document;
  xml::XmlNode* root = document.CreateElement("OdfBody");
  writer.SetDocumentSubtype(report.orisId);
  writer.SetCompetitionCode(competitionCode);
  // A status of two or more characters is kept. Otherwise the second character of the report id
  // decides: "C73" gives "OFFICIAL", "C51" leaves the status alone.
  if (writer.ResultStatus().size() < 2 && report.orisId.size() > 1 &&
      (report.orisId[1] == '7' || report.orisId[1] == '8' || report.orisId[1] == '9'))
    writer.SetResultStatus("OFFICIAL");
  const std::unique_ptr<OdfMessageHeader> header = writer.CreateHeader("DT_PDF");
  header->WriteAttributes(root);
  document.AppendChild(root);

  xml::XmlNode* infos = document.CreatePath("Competition/ExtendedInfos");
  xml::XmlNode* title = document.CreateElement("ExtendedInfo");
  xml::SetXmlAttribute(title, "Type", "REPORT_TITLE");
  xml::SetXmlAttribute(title, "Code", report.name);
  xml::AppendXmlChild(infos, title);
  xml::XmlNode* version = document.CreateElement("ExtendedInfo");
  xml::SetXmlAttribute(version, "Type", "VERSION");
  // Version "1" with correction "0" gives "1.0".
  xml::SetXmlAttribute(version, "Code", report.version + "." + report.correction);
  xml::AppendXmlChild(infos, version);
  xml::SetXmlText(document.CreatePath("Competition/PDFData"), data);

  // True is returned without a send function as well, so it means that the message was built, not
  // that it was delivered.
  if (transport.send) transport.send(document.XmlText());
  return true;
}

}  // namespace skx::feeds
