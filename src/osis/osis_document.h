// One document message of the live feed, built in the shared document
// XMLDom2: the root element Qev_Osis, then the builder's elements with
// their attributes in the order they are set, sent as one frame. Values are
// program texts; control bytes in them become blanks. A step that fails
// (an element that cannot be made) is remembered, and such a message is
// logged and never sent half-built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skx::xml {
class XmlNode;
}

namespace skx::osis {

class OsisDom {
 public:
  // Empties XMLDom2 (making it when it does not exist yet) and adds the root.
  OsisDom();
  OsisDom(const OsisDom&) = delete;
  OsisDom& operator=(const OsisDom&) = delete;

  xml::XmlNode* Root() const { return root_; }
  // A new element appended to parent; null (and the message spoilt) when
  // parent is null or the element cannot be made.
  xml::XmlNode* Add(xml::XmlNode* parent, const char* name);
  // Sets an attribute; nothing on a null element (already counted as failed).
  void Set(xml::XmlNode* element, const char* name, std::string_view value);
  void SetInt(xml::XmlNode* element, const char* name, int32_t value);
  // Hundredths as points with two decimals.
  void SetPoints(xml::XmlNode* element, const char* name, int32_t hundredths);

  bool Failed() const { return failed_; }
  // Frames and sends the document as the part; false (logged) when a step
  // failed, and then nothing is sent. tag names the message in the log.
  bool Send(int part, const char* tag);
  // The document as it would be sent, for the builders' callers.
  std::string Text() const;

 private:
  xml::XmlNode* root_ = nullptr;
  bool failed_ = false;
};

}  // namespace skx::osis
