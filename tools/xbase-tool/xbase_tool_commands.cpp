#include "xbase_tool_commands.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_keys.h"
#include "platform/xbase/csv_listing.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace xbase_tool {

namespace {

using skx::xbase::Table;

std::unique_ptr<Table> OpenForReading(const std::string& path) {
  skx::xbase::OpenOptions options;
  options.read_only = true;
  int result = skx::xbase::kError;
  std::unique_ptr<Table> table = Table::Open(path, options, &result);
  if (!table) {
    std::fprintf(stderr, "xbase-tool: cannot open table %s\n", skx::os::Cp1252ToUtf8(path).c_str());
  }
  return table;
}

}  // namespace

int Dump(const std::string& table_path) {
  std::unique_ptr<Table> table = OpenForReading(table_path);
  if (!table) return 2;
  // The listing keeps the table's own Windows-1252 bytes, as the reference
  // listings do.
  int r = skx::xbase::WriteCsvListing(*table, std::cout);
  std::cout.flush();
  if (r != skx::xbase::kOk) {
    std::fprintf(stderr, "xbase-tool: %s\n", skx::xbase::ResultText(r));
    return 2;
  }
  return 0;
}

int Fields(const std::string& table_path) {
  std::unique_ptr<Table> table = OpenForReading(table_path);
  if (!table) return 2;
  std::cout << "NAME\tTYPE\tLENGTH\tDECIMALS\n";
  for (const skx::xbase::FieldLayout& f : table->Layout().fields) {
    std::cout << skx::os::Cp1252ToUtf8(f.name) << '\t' << f.type << '\t' << f.length << '\t'
              << f.decimals << '\n';
  }
  return 0;
}

int Copy(const std::string& source_path, const std::string& dest_path) {
  std::unique_ptr<Table> source = OpenForReading(source_path);
  if (!source) return 2;
  if (!source->HasIndex() &&
      skx::os::FindExistingPath(skx::xbase::CdxIndexPathOf(source->Path()))) {
    std::fprintf(stderr,
                 "xbase-tool: the index of %s cannot be read, so its tags cannot be copied\n",
                 skx::os::Cp1252ToUtf8(source_path).c_str());
    return 2;
  }

  // The tags are built once every row is in: a unique tag then keeps the
  // first row of each key as the source's does, where building them row by
  // row would refuse the later rows' keys. The copy keeps the source's
  // header: its table type, code page and field descriptors.
  int result = skx::xbase::kError;
  std::unique_ptr<Table> dest = Table::CreateLike(dest_path, *source, &result);
  if (!dest) {
    std::fprintf(stderr, "xbase-tool: cannot create %s: %s\n",
                 skx::os::Cp1252ToUtf8(dest_path).c_str(), skx::xbase::ResultText(result));
    return 2;
  }
  int failures = 0;
  source->SelectTag(-1);
  for (int r = source->Top(); r == skx::xbase::kOk && !source->Eof(); r = source->Skip(1)) {
    if (dest->AppendBlank() != skx::xbase::kOk) {
      std::fprintf(stderr, "xbase-tool: cannot append row %d\n", static_cast<int>(source->RecNo()));
      return 2;
    }
    for (int i = 0; i < source->FieldCount(); ++i) {
      skx::xbase::Field* from = source->FieldAt(i);
      int w = dest->FieldAt(i)->Assign(from->Str());
      if (w != skx::xbase::kOk) {
        ++failures;
        std::fprintf(stderr, "xbase-tool: row %d field %s: %s\n", static_cast<int>(source->RecNo()),
                     from->Name().c_str(), skx::xbase::ResultText(w));
      }
    }
    int w = source->Deleted() ? dest->Delete() : dest->Flush();
    if (w != skx::xbase::kOk) {
      ++failures;
      std::fprintf(stderr, "xbase-tool: row %d: %s\n", static_cast<int>(source->RecNo()),
                   skx::xbase::ResultText(w));
    }
  }
  if (source->HasIndex()) {
    // Every tag, also those whose keys the kit cannot evaluate: they keep
    // the source's entries, which fit because the rows keep their numbers.
    int r = dest->CreateIndexLike(*source);
    if (r != skx::xbase::kOk) {
      std::fprintf(stderr, "xbase-tool: cannot build the tags: %s\n", skx::xbase::ResultText(r));
      return 2;
    }
  }
  if (dest->Close() != skx::xbase::kOk) return 2;
  return failures == 0 ? 0 : 2;
}

}  // namespace xbase_tool
