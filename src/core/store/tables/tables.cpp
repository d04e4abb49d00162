// The table descriptions and record mappings, derived from the column lists
// of the table headers while the program is compiled.
#include <cstring>
#include <iterator>

#include "core/store/record_mappings.h"
#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/tables/derive.h"
#include "core/store/tables/table_columns.h"

namespace skx::store {
namespace {

template <const auto& columns>
inline constexpr auto kFields = ExpandColumns<CountColumnFields(columns)>(columns);

template <const auto& columns>
inline constexpr auto kMaps = DeriveMaps<CountMappedFields(columns)>(columns);

#define SKX_TABLE(code, name)                                                                \
  {                                                                                          \
    code, kFields<k##name##Columns>.data(), kFields<k##name##Columns>.size(), k##name##Tags, \
        std::size(k##name##Tags)                                                             \
  }

const TableDescription kTables[] = {
    SKX_TABLE("EVT", Evt), SKX_TABLE("CAT", Cat),   SKX_TABLE("SCP", Scp),   SKX_TABLE("TIM", Tim),
    SKX_TABLE("TTM", Ttm), SKX_TABLE("PRF", Prf),   SKX_TABLE("PCT", Pct),   SKX_TABLE("PCD", Pcd),
    SKX_TABLE("PEL", Pel), SKX_TABLE("BST", Bst),   SKX_TABLE("PAR", Par),   SKX_TABLE("PAT", Pat),
    SKX_TABLE("MOT", Mot), SKX_TABLE("TEC", Tec),   SKX_TABLE("CTE", Cte),   SKX_TABLE("TEM", Tem),
    SKX_TABLE("TCC", Tcc), SKX_TABLE("ELM", Elm),   SKX_TABLE("ELL", Ell),   SKX_TABLE("DGR", Dgr),
    SKX_TABLE("WBG", Wbg), SKX_TABLE("WBP", Wbp),   SKX_TABLE("CVM", Cvm),   SKX_TABLE("NAT", Nat),
    SKX_TABLE("OPE", Ope), SKX_TABLE("OOU", Oou),   SKX_TABLE("OBO", Obo),   SKX_TABLE("OJE", Oje),
    SKX_TABLE("JEV", Jev), SKX_TABLE("JES", Jes),   SKX_TABLE("JE4", Je4),   SKX_TABLE("JPS", Jps),
    SKX_TABLE("PJS", Pjs), SKX_TABLE("PPRF", Pprf), SKX_TABLE("POAC", Poac), SKX_TABLE("MES", Mes),
    SKX_TABLE("NEN", Nen), SKX_TABLE("MED", Med),   SKX_TABLE("CFG", Cfg),   SKX_TABLE("OQU", Oqu),
    SKX_TABLE("PER", Per),
};

#define SKX_MAPPING(code, name)                                                 \
  {                                                                             \
    code, #name "Record", sizeof(name##Record), kMaps<k##name##Columns>.data(), \
        kMaps<k##name##Columns>.size()                                          \
  }

const RecordMapping kMappings[] = {
    SKX_MAPPING("EVT", Evt), SKX_MAPPING("CAT", Cat), SKX_MAPPING("SCP", Scp),
    SKX_MAPPING("TIM", Tim), SKX_MAPPING("TTM", Ttm), SKX_MAPPING("PRF", Prf),
    SKX_MAPPING("PCT", Pct), SKX_MAPPING("PCD", Pcd), SKX_MAPPING("PEL", Pel),
    SKX_MAPPING("BST", Bst), SKX_MAPPING("PAR", Par), SKX_MAPPING("PAT", Pat),
    SKX_MAPPING("MOT", Mot), SKX_MAPPING("TEC", Tec), SKX_MAPPING("CTE", Cte),
    SKX_MAPPING("TEM", Tem), SKX_MAPPING("TCC", Tcc), SKX_MAPPING("ELM", Elm),
    SKX_MAPPING("ELL", Ell), SKX_MAPPING("DGR", Dgr), SKX_MAPPING("WBG", Wbg),
    SKX_MAPPING("WBP", Wbp), SKX_MAPPING("CVM", Cvm), SKX_MAPPING("NAT", Nat),
    SKX_MAPPING("OPE", Ope), SKX_MAPPING("OOU", Oou), SKX_MAPPING("JEV", Jev),
    SKX_MAPPING("JES", Jes), SKX_MAPPING("JE4", Je4), SKX_MAPPING("MES", Mes),
    SKX_MAPPING("NEN", Nen), SKX_MAPPING("CFG", Cfg), SKX_MAPPING("PER", Per),
    SKX_MAPPING("OQU", Oqu),
};

struct ColumnList {
  const char* code;
  std::span<const Column> columns;
};

#define SKX_COLUMNS(code, name) \
  { code, k##name##Columns }

const ColumnList kColumnLists[] = {
    SKX_COLUMNS("EVT", Evt),   SKX_COLUMNS("CAT", Cat),   SKX_COLUMNS("SCP", Scp),
    SKX_COLUMNS("TIM", Tim),   SKX_COLUMNS("TTM", Ttm),   SKX_COLUMNS("PRF", Prf),
    SKX_COLUMNS("PCT", Pct),   SKX_COLUMNS("PCD", Pcd),   SKX_COLUMNS("PEL", Pel),
    SKX_COLUMNS("BST", Bst),   SKX_COLUMNS("PAR", Par),   SKX_COLUMNS("PAT", Pat),
    SKX_COLUMNS("MOT", Mot),   SKX_COLUMNS("TEC", Tec),   SKX_COLUMNS("CTE", Cte),
    SKX_COLUMNS("TEM", Tem),   SKX_COLUMNS("TCC", Tcc),   SKX_COLUMNS("ELM", Elm),
    SKX_COLUMNS("ELL", Ell),   SKX_COLUMNS("DGR", Dgr),   SKX_COLUMNS("WBG", Wbg),
    SKX_COLUMNS("WBP", Wbp),   SKX_COLUMNS("CVM", Cvm),   SKX_COLUMNS("NAT", Nat),
    SKX_COLUMNS("OPE", Ope),   SKX_COLUMNS("OOU", Oou),   SKX_COLUMNS("OBO", Obo),
    SKX_COLUMNS("OJE", Oje),   SKX_COLUMNS("JEV", Jev),   SKX_COLUMNS("JES", Jes),
    SKX_COLUMNS("JE4", Je4),   SKX_COLUMNS("JPS", Jps),   SKX_COLUMNS("PJS", Pjs),
    SKX_COLUMNS("PPRF", Pprf), SKX_COLUMNS("POAC", Poac), SKX_COLUMNS("MES", Mes),
    SKX_COLUMNS("NEN", Nen),   SKX_COLUMNS("MED", Med),   SKX_COLUMNS("CFG", Cfg),
    SKX_COLUMNS("OQU", Oqu),   SKX_COLUMNS("PER", Per),
};

#undef SKX_COLUMNS
#undef SKX_MAPPING
#undef SKX_TABLE

}  // namespace

std::span<const TableDescription> TableDescriptions() { return kTables; }

const TableDescription* FindTableDescription(const char* code) {
  for (const TableDescription& table : kTables) {
    if (std::strcmp(table.code, code) == 0) return &table;
  }
  return nullptr;
}

const FieldDescription* FindFieldDescription(const TableDescription& table, const char* name) {
  for (const FieldDescription& field : table.Fields()) {
    if (std::strcmp(field.name, name) == 0) return &field;
  }
  return nullptr;
}

size_t RecordLength(const TableDescription& table) {
  size_t length = 1;
  for (const FieldDescription& field : table.Fields()) length += field.length;
  return length;
}

std::span<const RecordMapping> RecordMappings() { return kMappings; }

std::span<const Column> TableColumns(const char* code) {
  for (const ColumnList& list : kColumnLists) {
    if (std::strcmp(list.code, code) == 0) return list.columns;
  }
  return {};
}

const RecordMapping* FindRecordMapping(const char* code) {
  for (const RecordMapping& layout : kMappings) {
    if (std::strcmp(layout.code, code) == 0) return &layout;
  }
  return nullptr;
}

std::string MapFieldName(const MemberMap& map, int first, int second) {
  for (int d = 0; d < 2; ++d) {
    int index = d == 0 ? first : second;
    if (map.dims[d].stored > 0 && (index < 0 || index >= map.dims[d].stored)) return {};
  }
  char name[32];
  if (!WriteNumberedName(map.pattern, {map.dims[0].numbering, first},
                         {map.dims[1].numbering, second}, name, sizeof name))
    return {};
  return name;
}

}  // namespace skx::store
