// The commands of xbase-tool; each returns the process exit code.
#pragma once

#include <string>

namespace xbase_tool {

int Dump(const std::string& table_path);
int Fields(const std::string& table_path);
int Copy(const std::string& source_path, const std::string& dest_path);

}  // namespace xbase_tool
