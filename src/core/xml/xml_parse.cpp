#include "core/xml/xml_parse.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <atomic>
#include <climits>

#include "core/xml/xml_error_capture.h"
#include "core/xml/xml_init.h"
#include "platform/os/cp1252_text.h"

namespace skx::xml {
namespace {

constexpr size_t kDefaultInputLimit = 64u * 1024u * 1024u;
std::atomic<size_t> inputLimit{kDefaultInputLimit};

constexpr const char* kEntityRefusal = "Entity declarations are not accepted in this document";

struct ParseState {
  bool entityRefused = false;
};

// Replaces libxml2's handlers for entity declarations: the first one stops
// the parse before anything could refer to it.
void XMLCALL RefuseEntity(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*,
                          xmlChar*) {
  auto ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  if (auto state = static_cast<ParseState*>(ctxt->_private)) state->entityRefused = true;
  xmlStopParser(ctxt);
}

void XMLCALL RefuseUnparsedEntity(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*,
                                  const xmlChar*) {
  RefuseEntity(ctx, nullptr, 0, nullptr, nullptr, nullptr);
}

}  // namespace

size_t XmlInputLimit() { return inputLimit.load(); }
void SetXmlInputLimit(size_t bytes) { inputLimit.store(bytes); }

_xmlDoc* ParseXmlSafely(std::string_view bytes, XmlInputEncoding encoding,
                        const std::string& baseUrl, std::string& reason) {
  InitXmlLayer();
  reason.clear();
  if (bytes.size() > XmlInputLimit() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    reason = "Document too large (" + std::to_string(bytes.size()) + " bytes, limit " +
             std::to_string(XmlInputLimit()) + ")";
    return nullptr;
  }
  if (bytes.empty()) {
    reason = "Document is empty";
    return nullptr;
  }

  XmlErrorCapture errors;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (ctxt == nullptr) {
    reason = "Out of memory";
    return nullptr;
  }
  ParseState state;
  ctxt->_private = &state;
  ctxt->sax->entityDecl = RefuseEntity;
  ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntity;

  // Deliberately absent: XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR,
  // XML_PARSE_DTDVALID, XML_PARSE_XINCLUDE and XML_PARSE_HUGE.
  int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const char* forced = nullptr;
  if (encoding == XmlInputEncoding::kUtf8) {
    options |= XML_PARSE_IGNORE_ENC;
    forced = "UTF-8";
  }
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()),
                                    baseUrl.empty() ? nullptr : baseUrl.c_str(), forced, options);
  const bool wellFormed = ctxt->wellFormed != 0;
  std::string lastMessage;
  if (ctxt->lastError.message != nullptr) lastMessage = ctxt->lastError.message;
  xmlFreeParserCtxt(ctxt);

  if (doc != nullptr && wellFormed && !state.entityRefused) return doc;
  if (doc != nullptr) xmlFreeDoc(doc);
  if (state.entityRefused) {
    reason = kEntityRefusal;
  } else if (errors.HasError()) {
    reason = errors.FirstError();
  } else if (!lastMessage.empty()) {
    reason = os::TrimRight(lastMessage, "\n ");
  } else {
    reason = "Document is not well-formed";
  }
  return nullptr;
}

}  // namespace skx::xml
