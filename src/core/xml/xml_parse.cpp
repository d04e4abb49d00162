/*
 * Turns bytes into a libxml2 document under limits on size, attributes and text length, and
 * refuses entity declarations. Cheap checks on the raw bytes come first. Then the parser's SAX
 * handlers are replaced by ones that count and forward to the saved originals, or stop the parse.
 * The handlers and ParseXmlSafely share a ParseState, reached through the context's _private
 * pointer. At the end the document is either returned or freed, with a reason picked in a fixed
 * order.
 */
#include "core/xml/xml_parse.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <atomic>
#include <climits>
#include <string>
#include <utility>

#include "core/xml/xml_error_capture.h"
#include "core/xml/xml_init.h"
#include "core/xml/xml_input_limits.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"

namespace skx::xml {
namespace {

constexpr size_t kDefaultInputLimit = 64u * 1024u * 1024u;
// Atomic, so the limit can be set while another thread is parsing.
std::atomic<size_t> inputLimit{kDefaultInputLimit};

constexpr const char* kEntityRefusal = "Entity declarations are not accepted in this document";

// Lives on ParseXmlSafely's stack for one parse. The four pointers keep the context's previous
// handlers, which do the actual tree building.
struct ParseState {
  bool entityRefused = false;
  std::string limitRefusal;  // why a limit stopped the parse, empty when none
  size_t textRun = 0;        // bytes of the text since the last tag
  startElementNsSAX2Func startElement = nullptr;
  endElementNsSAX2Func endElement = nullptr;
  charactersSAXFunc characters = nullptr;
  cdataBlockSAXFunc cdataBlock = nullptr;
};

ParseState* StateOf(void* ctx) {
  return static_cast<ParseState*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

// The reason must be stored as well as the parser stopped: a non-empty limitRefusal is what later
// tells a limit from malformed input and sets *overLimit.
void StopForLimit(void* ctx, std::string reason) {
  StateOf(ctx)->limitRefusal = std::move(reason);
  xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

std::string AttributeRefusal() {
  return "Too many attributes on one element (limit " + std::to_string(kMaxAttributesPerElement) +
         ")";
}

// The handlers below count what libxml2's own handlers then build.
void XMLCALL CountedStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                                 const xmlChar* uri, int nbNamespaces, const xmlChar** namespaces,
                                 int nbAttributes, int nbDefaulted, const xmlChar** attributes) {
  ParseState* state = StateOf(ctx);
  // A tag ends the current text, so the texts before and after it are measured apart.
  state->textRun = 0;
  // Checked before forwarding, so the oversized element is not built. Namespace declarations
  // arrive in nbNamespaces and do not count here.
  if (static_cast<size_t>(nbAttributes) > kMaxAttributesPerElement) {
    StopForLimit(ctx, AttributeRefusal());
    return;
  }
  state->startElement(ctx, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes,
                      nbDefaulted, attributes);
}

void XMLCALL CountedEndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                               const xmlChar* uri) {
  ParseState* state = StateOf(ctx);
  state->textRun = 0;
  state->endElement(ctx, localname, prefix, uri);
}

bool TextRunTooLong(void* ctx, int len) {
  ParseState* state = StateOf(ctx);
  // The parser may deliver one text in several pieces, so lengths add up: pieces of 300 and 200
  // bytes count as 500. Character data and CDATA blocks share the sum, and a run of exactly
  // kMaxTextBytes still passes.
  state->textRun += static_cast<size_t>(len);
  if (state->textRun <= kMaxTextBytes) return false;
  StopForLimit(ctx,
               "Text too long (more than " + std::to_string(kMaxTextBytes) + " bytes in one text)");
  return true;
}

void XMLCALL CountedCharacters(void* ctx, const xmlChar* text, int len) {
  if (!TextRunTooLong(ctx, len)) StateOf(ctx)->characters(ctx, text, len);
}

void XMLCALL CountedCdataBlock(void* ctx, const xmlChar* text, int len) {
  if (!TextRunTooLong(ctx, len)) StateOf(ctx)->cdataBlock(ctx, text, len);
}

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
  // The two SAX callbacks differ in signature; RefuseEntity uses nothing but the context, so the
  // other arguments can be empty.
  RefuseEntity(ctx, nullptr, 0, nullptr, nullptr, nullptr);
}

}  // namespace

size_t XmlInputLimit() { return inputLimit.load(); }
void SetXmlInputLimit(size_t bytes) { inputLimit.store(bytes); }

_xmlDoc* ParseXmlSafely(std::string_view bytes, XmlInputEncoding encoding,
                        const std::string& baseUrl, std::string& reason, bool* overLimit) {
  InitXmlLayer();
  reason.clear();
  if (overLimit != nullptr) *overLimit = false;
  // The INT_MAX bound holds whatever limit was set, because xmlCtxtReadMemory takes the length as
  // an int. A refusal here leaves *overLimit false.
  if (bytes.size() > XmlInputLimit() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    reason = "Document too large (" + std::to_string(bytes.size()) + " bytes, limit " +
             std::to_string(XmlInputLimit()) + ")";
    return nullptr;
  }
  if (bytes.empty()) {
    reason = "Document is empty";
    return nullptr;
  }

  // Counts attributes in the raw bytes before libxml2 collects them. Wide-encoded input skips this
  // scan and meets the same limit in CountedStartElement, with the same reason text.
  if (!IsWideEncoded(bytes) && HasTagWithTooManyAttributes(bytes, kMaxAttributesPerElement)) {
    reason = AttributeRefusal();
    if (overLimit != nullptr) *overLimit = true;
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
  // Saved before the replacement below; in the other order the counted handlers would call
  // themselves without end.
  state.startElement = ctxt->sax->startElementNs;
  state.endElement = ctxt->sax->endElementNs;
  state.characters = ctxt->sax->characters;
  state.cdataBlock = ctxt->sax->cdataBlock;
  ctxt->sax->startElementNs = CountedStartElement;
  ctxt->sax->endElementNs = CountedEndElement;
  ctxt->sax->characters = CountedCharacters;
  ctxt->sax->cdataBlock = CountedCdataBlock;

  // Deliberately absent: XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR,
  // XML_PARSE_DTDVALID, XML_PARSE_XINCLUDE and XML_PARSE_HUGE.
  int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const char* forced = nullptr;
  if (encoding == XmlInputEncoding::kUtf8) {
    // The text is already UTF-8, yet its declaration may still name another encoding, such as
    // windows-1252; this flag makes the parser disregard it.
    options |= XML_PARSE_IGNORE_ENC;
    forced = "UTF-8";
  }
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()),
                                    baseUrl.empty() ? nullptr : baseUrl.c_str(), forced, options);
  // The flag and the message belong to the context, so both are copied out before it is freed.
  const bool wellFormed = ctxt->wellFormed != 0;
  std::string lastMessage;
  if (ctxt->lastError.message != nullptr) lastMessage = os::Utf8ToCp1252(ctxt->lastError.message);
  xmlFreeParserCtxt(ctxt);

  // The handlers' refusals are tested on their own, so a refused document is not returned whatever
  // the parser says about its form.
  if (doc != nullptr && wellFormed && !state.entityRefused && state.limitRefusal.empty())
    return doc;
  if (doc != nullptr) xmlFreeDoc(doc);
  // Our own refusals go first, since stopping the parser can leave a libxml2 error that would hide
  // the real cause. After them come the captured error, the context's last message and a fixed
  // text.
  if (!state.limitRefusal.empty()) {
    reason = state.limitRefusal;
    if (overLimit != nullptr) *overLimit = true;
  } else if (state.entityRefused) {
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
