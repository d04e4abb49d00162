/*
 * Creates and frees the two shared documents through one pair of helpers that take the pointer by
 * reference. A null pointer means not created, so creating twice keeps the existing document and
 * its content, and freeing twice does nothing.
 */
#include "core/xml/xml_global_docs.h"

#include <exception>
#include <string>

#include "core/log/log.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_log.h"

namespace skx::xml {

XmlDocument* XMLDom1 = nullptr;
XmlDocument* XMLDom2 = nullptr;

namespace {

int32_t CreateGlobal(XmlDocument*& dom, const char* name) {
  if (dom != nullptr) return 0;
  try {
    // When the constructor throws, the assignment never happens and dom stays null.
    dom = new XmlDocument;
  } catch (const std::exception&) {
    XmlLog(LOG_ERROR, std::string(name) + ": Failed to instantiate DOMDocument60 class.");
    return -1;
  }
  XmlLog(LOG_INFO, std::string(name) + ": Instantiate DOMDocument60 class.");
  return 0;
}

int32_t FreeGlobal(XmlDocument*& dom) {
  delete dom;
  dom = nullptr;
  return 0;
}

}  // namespace

int32_t CreateXmlDom1() { return CreateGlobal(XMLDom1, "XMLDom1"); }
int32_t CreateXmlDom2() { return CreateGlobal(XMLDom2, "XMLDom2"); }
int32_t FreeXmlDom1() { return FreeGlobal(XMLDom1); }
int32_t FreeXmlDom2() { return FreeGlobal(XMLDom2); }

// The results are not looked at: a failure of the first does not stop the second.
void CreateXmlDoms() {
  CreateXmlDom1();
  CreateXmlDom2();
}

void FreeXmlDoms() {
  FreeXmlDom1();
  FreeXmlDom2();
}

}  // namespace skx::xml
