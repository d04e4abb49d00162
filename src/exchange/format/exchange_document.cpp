/*
 * Builds, saves and reads whole XML files through one XmlDocument that the caller owns. Building
 * begins with StartDocument, the caller adds nodes below the root it returns, and SaveDocument
 * turns the tree into UTF-8 and writes it. OpenDocument keeps what the tree cannot tell, notably
 * whether a declaration was there, in an OpenedDocument, and FirstDocumentNode needs that result
 * along with the same document.
 */
#include "exchange/format/exchange_document.h"

#include <exception>

#include "core/xml/xml_document.h"
#include "core/xml/xml_file_io.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_parse.h"
#include "core/xml/xml_stand_ins.h"
#include "platform/os/cp1252.h"

namespace skx::exchange {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::string_view kDeclarationStart = "<?xml";

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first characters of UTF-16 bytes as 8-bit text: every second byte,
// taken only while the other byte is zero.
std::string NarrowUtf16(std::string_view bytes, bool littleEndian, size_t count) {
  std::string text;
  // An odd last byte is left out, as a pair needs both.
  for (size_t i = 0; i + 1 < bytes.size() && text.size() < count; i += 2) {
    const char low = littleEndian ? bytes[i] : bytes[i + 1];
    const char high = littleEndian ? bytes[i + 1] : bytes[i];
    // A character beyond 8 bits ends the text early, so the caller's comparison gets too short a
    // text and fails.
    if (high != '\0') break;
    text += low;
  }
  return text;
}

// The blank after the five characters matters: "<?xml-stylesheet" begins alike but is a processing
// instruction, no declaration.
bool DeclarationAtStart(std::string_view text) {
  return text.size() > kDeclarationStart.size() &&
         text.substr(0, kDeclarationStart.size()) == kDeclarationStart &&
         IsXmlBlank(text[kDeclarationStart.size()]);
}

}  // namespace

xml::XmlNode* StartDocument(xml::XmlDocument& document, std::string_view rootName) {
  try {
    document.CreateDom();
  } catch (const std::exception&) {
    return nullptr;
  }
  xml::XmlNode* root = document.CreateElement(rootName);
  if (root != nullptr) document.AppendChild(root);
  return root;
}

bool SaveDocument(xml::XmlDocument& document, std::string_view path, std::string& reason) {
  // The message form is the tree on one line without a declaration, in the
  // program's 8-bit texts (characters beyond them as references); as UTF-8
  // it is the file form of an exchange document.
  const std::string bytes = os::Cp1252ToUtf8(document.XmlText());
  return xml::WriteXmlFile(std::string(path), bytes, reason);
}

bool BeginsWithXmlDeclaration(std::string_view bytes) {
  const size_t wanted = kDeclarationStart.size() + 1;
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
  if (bytes.substr(0, kUtf16LeBom.size()) == kUtf16LeBom)
    return DeclarationAtStart(NarrowUtf16(bytes.substr(kUtf16LeBom.size()), true, wanted));
  if (bytes.substr(0, kUtf16BeBom.size()) == kUtf16BeBom)
    return DeclarationAtStart(NarrowUtf16(bytes.substr(kUtf16BeBom.size()), false, wanted));
  // Without a mark, a zero byte beside the first '<' tells UTF-16 and its byte order: '<' and then
  // zero is little-endian.
  if (bytes.size() > 1 && bytes[0] == '<' && bytes[1] == '\0')
    return DeclarationAtStart(NarrowUtf16(bytes, true, wanted));
  if (bytes.size() > 1 && bytes[0] == '\0' && bytes[1] == '<')
    return DeclarationAtStart(NarrowUtf16(bytes, false, wanted));
  return DeclarationAtStart(bytes);
}

bool OpenDocument(xml::XmlDocument& document, std::string_view path, OpenedDocument& opened,
                  std::string& reason, bool standIns) {
  opened = OpenedDocument{};
  std::string bytes;
  // The raw bytes serve the declaration test further down; Load is given the path itself. On
  // failure the document is emptied here, since Load is not reached.
  if (!xml::ReadXmlFile(std::string(path), xml::XmlInputLimit(), bytes, reason)) {
    try {
      document.CreateDom();
    } catch (const std::exception&) {
    }
    return false;
  }
  if (document.Load(path, standIns) != 1) {
    reason = document.LoadFailureReason();
    return false;
  }
  reason.clear();
  opened.declaration = BeginsWithXmlDeclaration(bytes);
  if (xml::XmlNode* first = document.FirstChild()) opened.standIn = xml::FirstStandIn(first->Dom());
  return true;
}

xml::XmlNode* FirstDocumentNode(xml::XmlDocument& document, const OpenedDocument& opened) {
  if (opened.declaration) return nullptr;
  return document.FirstChild();
}

}  // namespace skx::exchange
