/*
 * Parses XML text with libxml2 and turns the outcome into strings that a test can compare. One
 * path flattens the document into indented lines by a recursive walk; the other validates it
 * against a schema and gathers the validator's messages. Parsed documents are freed before the
 * call returns, while schemas stay in a cache shared by later calls.
 */
#include "support/xml/xml_tree.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <fstream>
#include <iterator>
#include <map>

#include "platform/os/paths.h"

namespace skx::support {

namespace {

// Siblings are taken by the loop and children by recursion, so the indent follows the nesting: <a
// x="1"><b/></a> gives "a x="1"" and then "  b". Other node kinds, such as comments and CDATA
// sections, add no line.
void Walk(xmlNodePtr node, int depth, std::string& out) {
  for (; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) {
      out += std::string(depth * 2, ' ') + reinterpret_cast<const char*>(node->name);
      for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
        // libxml2 returns a newly allocated string here, which the caller has to release with
        // xmlFree.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
        out += std::string(" ") + reinterpret_cast<const char*>(a->name) + "=\"" +
               reinterpret_cast<const char*>(value) + "\"";
        xmlFree(value);
      }
      out += "\n";
      Walk(node->children, depth + 1, out);
    } else if (node->type == XML_TEXT_NODE) {
      out += std::string(depth * 2, ' ') + "#text " + reinterpret_cast<const char*>(node->content) +
             "\n";
    }
  }
}

// The schemas parsed so far, by path; freed when the test program ends.
struct SchemaCache : std::map<std::string, xmlSchemaPtr> {
  ~SchemaCache() {
    for (auto& [path, schema] : *this)
      if (schema != nullptr) xmlSchemaFree(schema);
  }
};

xmlSchemaPtr Schema(const std::string& path) {
  static SchemaCache schemas;
  auto found = schemas.find(path);
  if (found != schemas.end()) return found->second;
  // Read here: the program's XML layer lets libxml2 load no file itself.
  std::ifstream in(os::NativePath(path), std::ios::binary);
  // libxml2 parses from this buffer without copying it first, so the text must live until
  // xmlSchemaParse is done.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  xmlSchemaParserCtxtPtr parser =
      xmlSchemaNewMemParserCtxt(text.data(), static_cast<int>(text.size()));
  xmlSchemaPtr parsed = xmlSchemaParse(parser);
  xmlSchemaFreeParserCtxt(parser);
  // A failed parse is stored as null too, so a bad path is not read again.
  schemas[path] = parsed;
  return parsed;
}

}  // namespace

std::string ParsedXmlTree(const std::string& xml) {
  xmlDocPtr doc =
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                    XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return "not well-formed: " + xml;
  std::string out;
  Walk(xmlDocGetRootElement(doc), 0, out);
  xmlFreeDoc(doc);
  return out;
}

std::string XmlSchemaProblem(const std::string& schemaPath, const std::string& xml) {
  xmlSchemaPtr schema = Schema(schemaPath);
  if (schema == nullptr) return "the schema does not parse";
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return "not well-formed";
  std::string problem;
  xmlSchemaValidCtxtPtr check = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(
      check,
      [](void* out, xmlErrorPtr error) {
        if (error != nullptr && error->message != nullptr)
          *static_cast<std::string*>(out) += error->message;
      },
      &problem);
  // A nonzero result without any message still has to give a text, because an empty string means
  // valid.
  if (xmlSchemaValidateDoc(check, doc) != 0 && problem.empty()) problem = "invalid";
  xmlSchemaFreeValidCtxt(check);
  xmlFreeDoc(doc);
  return problem;
}

}  // namespace skx::support
