// The index commands of xbase-tool; each returns the process exit code.
#pragma once

#include <string>

namespace xbase_tool {

// Every tag of a table: name, key, filter, unique, descending, key count.
int Tags(const std::string& table_path);
// Every table of a folder against its rows; 1 when any tag differs.
int Check(const std::string& folder);
// A key sought in a tag: the record number, or "not found" (exit 1).
int SeekKey(const std::string& table_path, const std::string& tag, const std::string& key);

}  // namespace xbase_tool
