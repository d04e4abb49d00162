// The base of every TV message: the document it fills, the short code of
// its level, its message code and the session it belongs to, and the root
// element that every message starts with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "feeds/tv/obs_settings.h"

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::feeds {

struct ObsSession {
  std::string name;
  int32_t number = 0;
  SessionDate date;
};

class OBSBuilder {
 public:
  OBSBuilder(std::string messageCode, std::string code, const ObsSession& session);
  virtual ~OBSBuilder();
  OBSBuilder(const OBSBuilder&) = delete;
  OBSBuilder& operator=(const OBSBuilder&) = delete;

  // Fills the document with the whole message.
  virtual void BuildMessage() = 0;

  xml::XmlDocument& Document() { return *document_; }
  const std::string& Code() const { return code_; }
  const std::string& MessageCode() const { return messageCode_; }

 protected:
  // "FS_" + message code with the code (under the attribute name given),
  // the session's name, number ("%02d") and date ("%02d/%02d/%04d"),
  // appended to the document as its root; with splitDate the day, month and
  // year stand on their own before the date.
  xml::XmlNode* AppendRoot(const char* codeAttribute, bool splitDate = false);
  xml::XmlNode* Element(const char* name);

  std::unique_ptr<xml::XmlDocument> document_;
  std::string code_;
  std::string messageCode_;
  std::string sessionName_;
  std::string sessionDateText_;
  int32_t sessionNumber_;
  int32_t sessionDay_;
  int32_t sessionMonth_;
  int32_t sessionYear_;
};

// Texts of the TV messages: hundredths as "%3.2f" and whole numbers, either
// empty when 0 if asked.
std::string PointsText(int32_t hundredths, bool emptyWhenZero);
std::string NumberText(int32_t value, bool emptyWhenZero);

}  // namespace skx::feeds
