/*
 * Parses two XML documents and walks their trees side by side, stopping at the first difference
 * and reporting the path to it. Both entry points load their documents and hand them to
 * CompareDocuments, which requires two roots and starts the recursion in Compare. There a node's
 * type and its name or text come first, then its attributes, then its children.
 */
#include "support/xml/xml_compare.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/xml/xml_document.h"

namespace skx::support {

namespace {

// A null pointer, which libxml2 may give for an absent value, becomes an empty text, so callers
// need no check.
std::string Text(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The names come without their namespace prefix, and libxml2 keeps xmlns declarations outside this
// list, so neither takes part in the comparison.
std::vector<std::pair<std::string, std::string>> Attributes(xmlNodePtr element) {
  std::vector<std::pair<std::string, std::string>> attributes;
  for (xmlAttrPtr a = element->properties; a != nullptr; a = a->next) {
    // The value is a new string that belongs to the caller, hence the xmlFree once it is copied.
    xmlChar* value = xmlNodeListGetString(element->doc, a->children, 1);
    attributes.emplace_back(Text(a->name), Text(value));
    xmlFree(value);
  }
  return attributes;
}

// The children that carry meaning: elements and non-blank texts.
std::vector<xmlNodePtr> Children(xmlNodePtr node) {
  // Comments and processing instructions are left out. A text that is kept keeps its outer blanks,
  // so " a " and "a" differ.
  std::vector<xmlNodePtr> children;
  for (xmlNodePtr c = node->children; c != nullptr; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) children.push_back(c);
    if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) &&
        !IsBlank(Text(c->content)))
      children.push_back(c);
  }
  return children;
}

std::string Describe(xmlNodePtr node) {
  if (node->type == XML_ELEMENT_NODE) return "<" + Text(node->name) + ">";
  return "text \"" + Text(node->content) + "\"";
}

::testing::AssertionResult Compare(xmlNodePtr expected, xmlNodePtr actual,
                                   const std::string& path) {
  // A text node and a CDATA node differ by type even when they hold the same characters.
  if (expected->type != actual->type ||
      (expected->type == XML_ELEMENT_NODE && Text(expected->name) != Text(actual->name)) ||
      (expected->type != XML_ELEMENT_NODE && Text(expected->content) != Text(actual->content))) {
    return ::testing::AssertionFailure()
           << path << ": expected " << Describe(expected) << ", found " << Describe(actual);
  }
  if (expected->type != XML_ELEMENT_NODE) return ::testing::AssertionSuccess();
  const auto wanted = Attributes(expected);
  const auto found = Attributes(actual);
  // Runs to the longer list so that a surplus attribute is found: with a="1" expected and a="1"
  // b="2" present, the second round compares "(no more attributes)" with b="2" and fails.
  for (size_t i = 0; i < std::max(wanted.size(), found.size()); ++i) {
    const std::string w = i < wanted.size() ? wanted[i].first + "=\"" + wanted[i].second + "\""
                                            : "(no more attributes)";
    const std::string f =
        i < found.size() ? found[i].first + "=\"" + found[i].second + "\"" : "(no more attributes)";
    if (w != f)
      return ::testing::AssertionFailure()
             << path << ": attribute " << i + 1 << " expected " << w << ", found " << f;
  }
  const std::vector<xmlNodePtr> wantedChildren = Children(expected);
  const std::vector<xmlNodePtr> foundChildren = Children(actual);
  // The common children are compared before the counts, so the message names the place: with a, b,
  // c expected and a, c found, pair 2 fails as <b> against <c> and the count is never reached.
  for (size_t i = 0; i < std::min(wantedChildren.size(), foundChildren.size()); ++i) {
    // The index counts all kept children, not those of one name, and starts at 1.
    const std::string childPath =
        path + "/" + Describe(wantedChildren[i]) + "[" + std::to_string(i + 1) + "]";
    if (auto result = Compare(wantedChildren[i], foundChildren[i], childPath); !result)
      return result;
  }
  if (wantedChildren.size() != foundChildren.size())
    return ::testing::AssertionFailure() << path << ": expected " << wantedChildren.size()
                                         << " children, found " << foundChildren.size();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CompareDocuments(xml::XmlDocument& expected, xml::XmlDocument& actual) {
  xmlNodePtr wantedRoot = xmlDocGetRootElement(expected.Dom());
  xmlNodePtr foundRoot = xmlDocGetRootElement(actual.Dom());
  if (wantedRoot == nullptr || foundRoot == nullptr)
    return ::testing::AssertionFailure()
           << (wantedRoot ? "the actual text has no root element"
                          : "the expected document has no root element");
  // The root's path is empty, so reported paths begin with a child of the root.
  return Compare(wantedRoot, foundRoot, "");
}

}  // namespace

::testing::AssertionResult SameXmlText(const std::string& expected, const std::string& actual) {
  xml::XmlDocument wanted;
  xml::XmlDocument found;
  if (wanted.LoadXml(expected) != 0)
    return ::testing::AssertionFailure() << "the expected text does not parse: " << expected;
  if (found.LoadXml(actual) != 0)
    return ::testing::AssertionFailure() << "the actual text does not parse: " << actual;
  return CompareDocuments(wanted, found);
}

::testing::AssertionResult XmlTextMatchesFile(const std::string& path, const std::string& actual) {
  xml::XmlDocument found;
  if (found.LoadXml(actual) != 0)
    return ::testing::AssertionFailure() << "the actual text does not parse: " << actual;
  // The actual text has parsed by now, so one that does not parse never replaces the file. The
  // saved file is then loaded and compared like any other.
  if (const char* update = std::getenv("SKX_UPDATE_GOLDEN"); update && *update == '1')
    found.Save(path);
  xml::XmlDocument wanted;
  // Load reports success with 1, whereas LoadXml does so with 0.
  if (wanted.Load(path) != 1)
    return ::testing::AssertionFailure()
           << path << " does not load: " << wanted.LoadFailureReason();
  auto result = CompareDocuments(wanted, found);
  if (!result) result << " (" << path << ")";
  return result;
}

}  // namespace skx::support
