/*
 * Evaluates XPath expressions against a libxml2 tree. A call builds a context for the node's
 * document, sets the starting node, converts the expression to UTF-8 and copies the pointers of
 * the nodes found. Those nodes still belong to the document.
 */
#include "core/xml/xml_select.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include "core/xml/xml_error_capture.h"
#include "core/xml/xml_text.h"

namespace skx::xml {

std::vector<_xmlNode*> SelectXmlNodes(_xmlNode* context, std::string_view expression) {
  std::vector<_xmlNode*> found;
  if (context == nullptr || expression.empty()) return found;
  xmlDocPtr doc =
      context->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(context) : context->doc;
  if (doc == nullptr) return found;

  XmlErrorCapture errors;  // a bad expression is no error of the program
  xmlXPathContextPtr xpath = xmlXPathNewContext(doc);
  if (xpath == nullptr) return found;
  // Relative paths start from this node; a path beginning with a slash still starts at the
  // document's root.
  xpath->node = context;
  const std::string utf8 = ToXmlUtf8(expression);
  xmlXPathObjectPtr result =
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(utf8.c_str()), xpath);
  // An expression such as count(a) yields a number and a faulty one yields null; both leave the
  // result empty.
  if (result != nullptr && result->type == XPATH_NODESET && result->nodesetval != nullptr) {
    const xmlNodeSetPtr set = result->nodesetval;
    for (int i = 0; i < set->nodeNr; ++i) {
      xmlNodePtr node = set->nodeTab[i];
      // Namespace nodes of a result are copies that die with the result.
      if (node == nullptr || node->type == XML_NAMESPACE_DECL) continue;
      found.push_back(node);
    }
  }
  // Frees the node set but not the tree nodes it points to, so the pointers in found remain
  // usable.
  xmlXPathFreeObject(result);
  xmlXPathFreeContext(xpath);
  return found;
}

}  // namespace skx::xml
