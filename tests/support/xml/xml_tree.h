// XML texts as tests look at them: the parsed tree as lines of text, and
// what a schema file says of a text.
#pragma once

#include <string>

namespace skx::support {

// The parsed tree, one line per node ("  Name a="v" b="w"", texts as
// "#text ..."), UTF-8 values, blank text between elements left out;
// "not well-formed: " and the text when it does not parse.
std::string ParsedXmlTree(const std::string& xml);

// Empty when the text is valid against the schema file (its program path,
// read once per path), else the validator's reasons; "the schema does not parse" or
// "not well-formed" when either cannot be read.
std::string XmlSchemaProblem(const std::string& schemaPath, const std::string& xml);

}  // namespace skx::support
