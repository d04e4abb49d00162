/*
 * Builds a message as an XML tree in the one shared XMLDom2 and hands its text to the transport.
 * Each new OsisDom empties that document, so a message must be sent before the next one is begun.
 * Failures collect in failed_, which Send checks at the end, so builders can chain calls without
 * testing each result.
 */
#include "osis/osis_document.h"

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_error.h"
#include "core/xml/xml_global_docs.h"
#include "core/xml/xml_tree_ops.h"
#include "osis/osis_text.h"
#include "osis/osis_transport.h"
#include "osis/osis_values.h"

namespace skx::osis {

OsisDom::OsisDom() {
  try {
    if (xml::XMLDom2 == nullptr && xml::CreateXmlDom2() != 0) {
      failed_ = true;
      return;
    }
    if (xml::XMLDom2->LoadXml("") != 0) xml::XMLDom2->CreateDom();
    root_ = xml::XMLDom2->CreateElement("Qev_Osis");
    if (root_ == nullptr) {
      failed_ = true;
      return;
    }
    xml::XMLDom2->AppendChild(root_);
  } catch (const xml::XmlError&) {
    failed_ = true;
    // With a null root each later Add or Set on it only marks the failure again.
    root_ = nullptr;
    return;
  }
  Set(root_, "Part", "1");
  Set(root_, "version", "2.0");
  Set(root_, "Counter", "1");
  Set(root_, "QevSkorix", ProductVersionText);
  SetInt(root_, "Database", DATABASE_VERSION);
}

xml::XmlNode* OsisDom::Add(xml::XmlNode* parent, const char* name) {
  // A null parent usually comes from an earlier Add that failed; the failure passes on to its
  // children this way.
  if (parent == nullptr || failed_) {
    failed_ = true;
    return nullptr;
  }
  xml::XmlNode* element = xml::XMLDom2->CreateElement(name);
  if (element == nullptr) {
    failed_ = true;
    return nullptr;
  }
  xml::AppendXmlChild(parent, element);
  return element;
}

void OsisDom::Set(xml::XmlNode* element, const char* name, std::string_view value) {
  if (element == nullptr) {
    failed_ = true;
    return;
  }
  // SetInt and SetPoints also end here, so each attribute value is cleaned at this one place.
  xml::SetXmlAttribute(element, name, CleanOsisValue(value));
}

void OsisDom::SetInt(xml::XmlNode* element, const char* name, int32_t value) {
  Set(element, name, IntText(value));
}

void OsisDom::SetPoints(xml::XmlNode* element, const char* name, int32_t hundredths) {
  Set(element, name, PointsText(hundredths));
}

std::string OsisDom::Text() const {
  if (failed_ || xml::XMLDom2 == nullptr) return {};
  return xml::XMLDom2->XmlText();
}

bool OsisDom::Send(int part, const char* tag) {
  const std::string text = Text();
  // Tested before the frame is begun, so a failed message leaves no opened frame behind.
  if (failed_ || text.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "OSIS message %s could not be built and was not sent", tag);
    return false;
  }
  BeginOsisMessage(part, tag);
  AppendOsisDom(part, text);
  EndOsisMessage(part);
  return true;
}

}  // namespace skx::osis
