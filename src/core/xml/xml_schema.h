// Compiled XML schemas, kept per file for the whole run: a schema is read
// once however many documents are validated against it.
#pragma once

#include <memory>
#include <string>

struct _xmlDoc;

namespace skx::xml {

class XmlSchema;

// Compiles the schema file (a program path), or returns the one compiled
// before when the file has not changed since. Includes and imports beside it
// resolve; nothing is fetched from the network. Null with a reason when the
// file cannot be read or is not a valid schema.
std::shared_ptr<const XmlSchema> LoadXmlSchema(const std::string& path, std::string& reason);

// Validates the whole document: true when valid, else false with the
// validator's reason for the first error.
[[nodiscard]] bool ValidateXmlDocument(const XmlSchema& schema, _xmlDoc* doc, std::string& reason);

}  // namespace skx::xml
