#include "core/xml/xml_error_capture.h"

#include <libxml/xmlerror.h>

#include "core/xml/xml_init.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"

namespace skx::xml {
namespace {

void XMLCALL OnStructuredError(void* context, xmlErrorPtr error) {
  if (context == nullptr || error == nullptr) return;
  static_cast<XmlErrorCapture*>(context)->Report(error->level, error->message);
}

}  // namespace

XmlErrorCapture::XmlErrorCapture() {
  InitXmlLayer();
  // libxml2 keeps these per thread, so a capture only sees its own thread.
  savedHandler_ = reinterpret_cast<void*>(xmlStructuredError);
  savedContext_ = xmlStructuredErrorContext;
  xmlSetStructuredErrorFunc(this, OnStructuredError);
}

XmlErrorCapture::~XmlErrorCapture() {
  xmlSetStructuredErrorFunc(savedContext_, reinterpret_cast<xmlStructuredErrorFunc>(savedHandler_));
}

void XmlErrorCapture::Report(int level, const char* message) {
  if (level < XML_ERR_ERROR || !first_.empty()) return;
  // The parser's messages are UTF-8 (they quote names and texts of the
  // document, and file names); the program's texts are not.
  first_ =
      os::Utf8ToCp1252(os::TrimRight(message != nullptr ? message : "unknown XML error", "\n\r "));
  if (first_.empty()) first_ = "unknown XML error";
}

}  // namespace skx::xml
