// XPath selections for documents and nodes.
#pragma once

#include <string_view>
#include <vector>

struct _xmlNode;

namespace skx::xml {

// The nodes the expression (Windows-1252 text) selects from the context node
// (a document may stand as its node), in document order. An expression that
// does not compile, or that gives no node set, selects nothing.
std::vector<_xmlNode*> SelectXmlNodes(_xmlNode* context, std::string_view expression);

}  // namespace skx::xml
