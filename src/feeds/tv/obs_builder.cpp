/*
 * Puts the same root element at the start of every TV message and supplies the number formats that
 * go with it. The constructor copies the session into plain members, and a derived builder's
 * BuildMessage then calls AppendRoot and hangs its own elements, created through Element, below
 * the returned node.
 */
#include "feeds/tv/obs_builder.h"

#include <cstdio>

#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"

namespace skx::feeds {

OBSBuilder::OBSBuilder(std::string messageCode, std::string code, const ObsSession& session)
    : document_(std::make_unique<xml::XmlDocument>()),
      code_(std::move(code)),
      messageCode_(std::move(messageCode)),
      sessionName_(session.name),
      sessionNumber_(session.number),
      sessionDay_(session.date.day),
      sessionMonth_(session.date.month),
      sessionYear_(session.date.year) {
  char date[40];
  // Padded with zeros: 7 February 2022 gives 07/02/2022, and an unset date gives 00/00/0000.
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", sessionDay_, sessionMonth_, sessionYear_);
  sessionDateText_ = date;
}

// Defined here because the header only declares XmlDocument, and unique_ptr needs the complete
// type to delete it.
OBSBuilder::~OBSBuilder() = default;

xml::XmlNode* OBSBuilder::AppendRoot(const char* codeAttribute, bool splitDate) {
  xml::XmlNode* root = Element(("FS_" + messageCode_).c_str());
  xml::SetXmlAttribute(root, codeAttribute, code_);
  xml::SetXmlAttribute(root, "SessionName", sessionName_);
  char number[16];
  std::snprintf(number, sizeof number, "%02d", sessionNumber_);
  xml::SetXmlAttribute(root, "SessionNumber", number);
  if (splitDate) {
    xml::SetXmlAttribute(root, "SessionDay", sessionDay_);
    xml::SetXmlAttribute(root, "SessionMonth", sessionMonth_);
    xml::SetXmlAttribute(root, "SessionYear", sessionYear_);
  }
  xml::SetXmlAttribute(root, "SessionDate", sessionDateText_);
  document_->AppendChild(root);
  return root;
}

xml::XmlNode* OBSBuilder::Element(const char* name) { return document_->CreateElement(name); }

std::string PointsText(int32_t hundredths, bool emptyWhenZero) {
  if (hundredths == 0 && emptyWhenZero) return {};
  char text[32];
  // 12345 gives 123.45 and 5 gives 0.05; a zero that is not suppressed gives 0.00.
  std::snprintf(text, sizeof text, "%3.2f", hundredths / 100.0);
  return text;
}

std::string NumberText(int32_t value, bool emptyWhenZero) {
  if (value == 0 && emptyWhenZero) return {};
  return std::to_string(value);
}

}  // namespace skx::feeds
