/*
 * Compiles XML Schema files and validates documents against them. Compiled schemas sit in a map
 * keyed by native path, and an entry is reused while the file's modification time and size are
 * unchanged. Callers get shared pointers, so a schema still in use survives the replacement of its
 * cache entry. Each validation creates its own context over the compiled schema.
 */
#include "core/xml/xml_schema.h"

#include <libxml/xmlschemas.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "core/xml/xml_error_capture.h"
#include "core/xml/xml_file_io.h"
#include "core/xml/xml_init.h"

namespace skx::xml {

// Sole owner of the libxml2 schema; copying is deleted because a second owner would free it twice.
class XmlSchema {
 public:
  explicit XmlSchema(xmlSchemaPtr schema) : schema_(schema) {}
  ~XmlSchema() { xmlSchemaFree(schema_); }
  XmlSchema(const XmlSchema&) = delete;
  XmlSchema& operator=(const XmlSchema&) = delete;
  xmlSchemaPtr Get() const { return schema_; }

 private:
  xmlSchemaPtr schema_;
};

namespace {

struct CacheEntry {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  std::shared_ptr<const XmlSchema> schema;
};

std::mutex cacheMutex;
// Created on first use. Access it with cacheMutex held.
std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}

std::shared_ptr<const XmlSchema> Compile(const std::string& native, const std::string& path,
                                         std::string& reason) {
  XmlErrorCapture errors;
  // Has to stay in scope until xmlSchemaParse returns, as included and imported files are read
  // during that call.
  LocalFilesAllowed local;
  xmlSchemaParserCtxtPtr ctxt = xmlSchemaNewParserCtxt(native.c_str());
  if (ctxt == nullptr) {
    reason = "Cannot create a schema parser";
    return nullptr;
  }
  xmlSchemaPtr schema = xmlSchemaParse(ctxt);
  xmlSchemaFreeParserCtxt(ctxt);
  if (schema == nullptr) {
    reason = errors.HasError() ? errors.FirstError() : "Invalid schema " + path;
    return nullptr;
  }
  return std::make_shared<const XmlSchema>(schema);
}

}  // namespace

std::shared_ptr<const XmlSchema> LoadXmlSchema(const std::string& path, std::string& reason) {
  reason.clear();
  const std::string native = NativeXmlPath(path);
  std::error_code ec;
  const auto modified = std::filesystem::last_write_time(native, ec);
  // Skipped after a failure, because a successful file_size would clear ec and hide the first
  // error.
  const auto size = ec ? 0 : std::filesystem::file_size(native, ec);
  if (ec || !std::filesystem::is_regular_file(native, ec)) {
    reason = "Cannot read schema " + path;
    return nullptr;
  }
  // Held through the compile, so two threads asking for the same new schema compile it once;
  // requests for other files wait as well.
  std::lock_guard<std::mutex> lock(cacheMutex);
  // An unknown path gets an empty entry here, whose null schema fails the test below.
  CacheEntry& entry = Cache()[native];
  if (entry.schema && entry.modified == modified && entry.size == size) {
    return entry.schema;
  }
  auto schema = Compile(native, path, reason);
  if (!schema) {
    // Removes the fresh empty entry, or an older schema whose file has since changed to something
    // that does not compile.
    Cache().erase(native);
    return nullptr;
  }
  // These values were read before the compile, so a file rewritten meanwhile differs from them at
  // the next load and is compiled again.
  entry.modified = modified;
  entry.size = size;
  entry.schema = schema;
  return schema;
}

bool ValidateXmlDocument(const XmlSchema& schema, _xmlDoc* doc, std::string& reason) {
  reason.clear();
  XmlErrorCapture errors;
  xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(schema.Get());
  if (ctxt == nullptr) {
    reason = "Cannot create a schema validator";
    return false;
  }
  const int code = xmlSchemaValidateDoc(ctxt, doc);
  xmlSchemaFreeValidCtxt(ctxt);
  // Positive codes mean an invalid document, negative ones a failure inside the validator; both
  // end as false.
  if (code == 0) return true;
  if (errors.HasError()) {
    reason = errors.FirstError();
  } else {
    reason = "Schema validation failed with code " + std::to_string(code);
  }
  return false;
}

}  // namespace skx::xml
