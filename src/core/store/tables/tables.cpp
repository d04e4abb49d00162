// The column lists of the records, generated from the field lists of the
// table headers, and the table descriptions and record mappings derived from
// them while the program is compiled. The lists of the tables without a record
// stand in their headers.
#include <cstring>
#include <iterator>

#include "core/store/record_mappings.h"
#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/tables/derive.h"
#include "core/store/tables/field_lists.h"
#include "core/store/tables/table_columns.h"

namespace skx::store {
namespace {

// Builds, for each table code, a description of its fields, a mapping of its record and a view of
// its column list, and looks these up by code or field name. One column array feeds all three: the
// templates expand it at compile time into static arrays, and the macros paste its name into the
// rows of the lookup tables. The lookup functions scan those rows and hand out pointers or spans
// into static data, so callers own nothing and must free nothing. A table left out of one list
// still compiles and is simply not found there.
constexpr auto kCfgColumns = SKX_COLUMNS(CfgRecord, SKX_CFG_FIELDS);
constexpr auto kElmColumns = SKX_COLUMNS(ElmRecord, SKX_ELM_FIELDS);
constexpr auto kEllColumns = SKX_COLUMNS(EllRecord, SKX_ELL_FIELDS);
constexpr auto kDgrColumns = SKX_COLUMNS(DgrRecord, SKX_DGR_FIELDS);
constexpr auto kWbgColumns = SKX_COLUMNS(WbgRecord, SKX_WBG_FIELDS);
constexpr auto kWbpColumns = SKX_COLUMNS(WbpRecord, SKX_WBP_FIELDS);
constexpr auto kCvmColumns = SKX_COLUMNS(CvmRecord, SKX_CVM_FIELDS);
constexpr auto kNatColumns = SKX_COLUMNS(NatRecord, SKX_NAT_FIELDS);
constexpr auto kEvtColumns = SKX_COLUMNS(EvtRecord, SKX_EVT_FIELDS);
constexpr auto kCatColumns = SKX_COLUMNS(CatRecord, SKX_CAT_FIELDS);
constexpr auto kScpColumns = SKX_COLUMNS(ScpRecord, SKX_SCP_FIELDS);
constexpr auto kTimColumns = SKX_COLUMNS(TimRecord, SKX_TIM_FIELDS);
constexpr auto kTtmColumns = SKX_COLUMNS(TtmRecord, SKX_TTM_FIELDS);
constexpr auto kPrfColumns = SKX_COLUMNS(PrfRecord, SKX_PRF_FIELDS);
constexpr auto kPerColumns = SKX_COLUMNS(PerRecord, SKX_PER_FIELDS);
constexpr auto kOpeColumns = SKX_COLUMNS(OpeRecord, SKX_OPE_FIELDS);
constexpr auto kOouColumns = SKX_COLUMNS(OouRecord, SKX_OOU_FIELDS);
constexpr auto kJevColumns = SKX_COLUMNS(JevRecord, SKX_JEV_FIELDS);
constexpr auto kJesColumns = SKX_COLUMNS(JesRecord, SKX_JES_FIELDS);
constexpr auto kJe4Columns = SKX_COLUMNS(Je4Record, SKX_JE4_FIELDS);
constexpr auto kMesColumns = SKX_COLUMNS(MesRecord, SKX_MES_FIELDS);
constexpr auto kNenColumns = SKX_COLUMNS(NenRecord, SKX_NEN_FIELDS);
constexpr auto kOquColumns = SKX_COLUMNS(OquRecord, SKX_OQU_FIELDS);
constexpr auto kPctColumns = SKX_COLUMNS(PctRecord, SKX_PCT_FIELDS);
constexpr auto kPcdColumns = SKX_COLUMNS(PcdRecord, SKX_PCD_FIELDS);
constexpr auto kPelColumns = SKX_COLUMNS(PelRecord, SKX_PEL_FIELDS);
constexpr auto kBstColumns = SKX_COLUMNS(BstRecord, SKX_BST_FIELDS);
constexpr auto kParColumns = SKX_COLUMNS(ParRecord, SKX_PAR_FIELDS);
constexpr auto kPatColumns = SKX_COLUMNS(PatRecord, SKX_PAT_FIELDS);
constexpr auto kMotColumns = SKX_COLUMNS(MotRecord, SKX_MOT_FIELDS);
constexpr auto kTecColumns = SKX_COLUMNS(TecRecord, SKX_TEC_FIELDS);
constexpr auto kCteColumns = SKX_COLUMNS(CteRecord, SKX_CTE_FIELDS);
constexpr auto kTemColumns = SKX_COLUMNS(TemRecord, SKX_TEM_FIELDS);
constexpr auto kTccColumns = SKX_COLUMNS(TccRecord, SKX_TCC_FIELDS);

// The size of a result array must be a constant, so the column list is walked twice: once to count
// the fields, once to fill them in. Being a variable template, it yields one static array per
// column list, which keeps the pointers stored in the rows below valid for the whole run.
template <const auto& columns>
inline constexpr auto kFields = ExpandColumns<CountColumnFields(columns)>(columns);

// Same two passes as for the fields, but sized by the count of mapped fields, which is computed
// separately from the count of all fields.
template <const auto& columns>
inline constexpr auto kMaps = DeriveMaps<CountMappedFields(columns)>(columns);

// The code and the pasted name are separate arguments so that two codes can share one set of
// columns and tags. The tags must be a real array or container, not a pointer, or std::size does
// not compile.
#define SKX_TABLE(code, name)                                                                \
  {                                                                                          \
    code, kFields<k##name##Columns>.data(), kFields<k##name##Columns>.size(), k##name##Tags, \
        std::size(k##name##Tags)                                                             \
  }

// "PTTM" reuses the columns and tags of Ttm, so its row holds the same field pointer and count as
// "TTM" and differs only in its code.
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
    SKX_TABLE("PER", Per), SKX_TABLE("PTTM", Ttm),
};

// The stringized name is joined to the literal beside it, so Evt gives "EvtRecord", matching the
// type whose size is taken.
#define SKX_MAPPING(code, name)                                                 \
  {                                                                             \
    code, #name "Record", sizeof(name##Record), kMaps<k##name##Columns>.data(), \
        kMaps<k##name##Columns>.size()                                          \
  }

// Holds only codes with a record type. OBO, OJE, JPS, PJS, PPRF, POAC and MED have a description
// and a column list but no row here.
const RecordMapping kMappings[] = {
    SKX_MAPPING("EVT", Evt), SKX_MAPPING("CAT", Cat),  SKX_MAPPING("SCP", Scp),
    SKX_MAPPING("TIM", Tim), SKX_MAPPING("TTM", Ttm),  SKX_MAPPING("PRF", Prf),
    SKX_MAPPING("PCT", Pct), SKX_MAPPING("PCD", Pcd),  SKX_MAPPING("PEL", Pel),
    SKX_MAPPING("BST", Bst), SKX_MAPPING("PAR", Par),  SKX_MAPPING("PAT", Pat),
    SKX_MAPPING("MOT", Mot), SKX_MAPPING("TEC", Tec),  SKX_MAPPING("CTE", Cte),
    SKX_MAPPING("TEM", Tem), SKX_MAPPING("TCC", Tcc),  SKX_MAPPING("ELM", Elm),
    SKX_MAPPING("ELL", Ell), SKX_MAPPING("DGR", Dgr),  SKX_MAPPING("WBG", Wbg),
    SKX_MAPPING("WBP", Wbp), SKX_MAPPING("CVM", Cvm),  SKX_MAPPING("NAT", Nat),
    SKX_MAPPING("OPE", Ope), SKX_MAPPING("OOU", Oou),  SKX_MAPPING("JEV", Jev),
    SKX_MAPPING("JES", Jes), SKX_MAPPING("JE4", Je4),  SKX_MAPPING("MES", Mes),
    SKX_MAPPING("NEN", Nen), SKX_MAPPING("CFG", Cfg),  SKX_MAPPING("PER", Per),
    SKX_MAPPING("OQU", Oqu), SKX_MAPPING("PTTM", Ttm),
};

// Pairs a code with a non-owning view of its columns; the arrays viewed are static, so a copied
// span stays usable.
struct ColumnList {
  const char* code;
  std::span<const Column> columns;
};

#define SKX_LIST(code, name) \
  { code, k##name##Columns }

const ColumnList kColumnLists[] = {
    SKX_LIST("EVT", Evt), SKX_LIST("CAT", Cat),   SKX_LIST("SCP", Scp),   SKX_LIST("TIM", Tim),
    SKX_LIST("TTM", Ttm), SKX_LIST("PRF", Prf),   SKX_LIST("PCT", Pct),   SKX_LIST("PCD", Pcd),
    SKX_LIST("PEL", Pel), SKX_LIST("BST", Bst),   SKX_LIST("PAR", Par),   SKX_LIST("PAT", Pat),
    SKX_LIST("MOT", Mot), SKX_LIST("TEC", Tec),   SKX_LIST("CTE", Cte),   SKX_LIST("TEM", Tem),
    SKX_LIST("TCC", Tcc), SKX_LIST("ELM", Elm),   SKX_LIST("ELL", Ell),   SKX_LIST("DGR", Dgr),
    SKX_LIST("WBG", Wbg), SKX_LIST("WBP", Wbp),   SKX_LIST("CVM", Cvm),   SKX_LIST("NAT", Nat),
    SKX_LIST("OPE", Ope), SKX_LIST("OOU", Oou),   SKX_LIST("OBO", Obo),   SKX_LIST("OJE", Oje),
    SKX_LIST("JEV", Jev), SKX_LIST("JES", Jes),   SKX_LIST("JE4", Je4),   SKX_LIST("JPS", Jps),
    SKX_LIST("PJS", Pjs), SKX_LIST("PPRF", Pprf), SKX_LIST("POAC", Poac), SKX_LIST("MES", Mes),
    SKX_LIST("NEN", Nen), SKX_LIST("MED", Med),   SKX_LIST("CFG", Cfg),   SKX_LIST("OQU", Oqu),
    SKX_LIST("PER", Per), SKX_LIST("PTTM", Ttm),
};

#undef SKX_LIST
#undef SKX_MAPPING
#undef SKX_TABLE

}  // namespace

std::span<const TableDescription> TableDescriptions() { return kTables; }

// The match is exact and case-sensitive, and the code must not be null because strcmp reads it. An
// unknown code gives null.
const TableDescription* FindTableDescription(const char* code) {
  for (const TableDescription& table : kTables) {
    if (std::strcmp(table.code, code) == 0) return &table;
  }
  return nullptr;
}

// The result points into the field array the description refers to, not into the description
// itself. Null means no field has exactly this name.
const FieldDescription* FindFieldDescription(const TableDescription& table, const char* name) {
  for (const FieldDescription& field : table.Fields()) {
    if (std::strcmp(field.name, name) == 0) return &field;
  }
  return nullptr;
}

// The sum starts at 1, not 0: fields of lengths 4 and 10 give 15, and a table without fields gives
// 1.
size_t RecordLength(const TableDescription& table) {
  size_t length = 1;
  for (const FieldDescription& field : table.Fields()) length += field.length;
  return length;
}

std::span<const RecordMapping> RecordMappings() { return kMappings; }

// Answers for tables without a record too, since it searches the column lists and not the
// mappings.
std::span<const Column> TableColumns(const char* code) {
  for (const ColumnList& list : kColumnLists) {
    if (std::strcmp(list.code, code) == 0) return list.columns;
  }
  return {};
}

// Null does not prove the code unknown: "OBO" has a table description but no mapping, so callers
// must check this result separately.
const RecordMapping* FindRecordMapping(const char* code) {
  for (const RecordMapping& layout : kMappings) {
    if (std::strcmp(layout.code, code) == 0) return &layout;
  }
  return nullptr;
}

// Builds the field name for one element of a mapped member from its pattern and up to two indexes.
// An empty string reports failure, either an index out of range or a name that could not be
// written.
std::string MapFieldName(const MemberMap& map, int first, int second) {
  for (int d = 0; d < 2; ++d) {
    int index = d == 0 ? first : second;
    // A dimension with a stored count of 0 is not checked, so its index may hold anything here.
    // With a count of 3, indexes 0 to 2 pass, while -1 and 3 return the empty string.
    if (map.dims[d].stored > 0 && (index < 0 || index >= map.dims[d].stored)) return {};
  }
  // The buffer holds 31 characters and the terminator; the return copies it into a string, so
  // nothing refers to it afterwards.
  char name[32];
  if (!WriteNumberedName(map.pattern, {map.dims[0].numbering, first},
                         {map.dims[1].numbering, second}, name, sizeof name))
    return {};
  return name;
}

}  // namespace skx::store

#include "core/store/tables/field_lists_end.h"
