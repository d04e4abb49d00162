// The program-wide handles of the data folder's tables: one per table, set by
// OpenDatabase (OpenCfgTable for CFG) and cleared by CloseDatabase. A null
// handle is a table that is not open; OOU is never opened.
#pragma once

#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::store {

extern xbase::Table* EvtTable;
extern xbase::Table* TecTable;
extern xbase::Table* CteTable;
extern xbase::Table* TemTable;
extern xbase::Table* TccTable;
extern xbase::Table* CatTable;
extern xbase::Table* ScpTable;
extern xbase::Table* NatTable;
extern xbase::Table* PatTable;
extern xbase::Table* ParTable;
extern xbase::Table* PerTable;
extern xbase::Table* PrfTable;
extern xbase::Table* PprfTable;
extern xbase::Table* PttmTable;
extern xbase::Table* PoacTable;
extern xbase::Table* OpeTable;
extern xbase::Table* MotTable;
extern xbase::Table* PctTable;
extern xbase::Table* PcdTable;
extern xbase::Table* PelTable;
extern xbase::Table* BstTable;
extern xbase::Table* CvmTable;
extern xbase::Table* TimTable;
extern xbase::Table* OboTable;
extern xbase::Table* OjeTable;
extern xbase::Table* JpsTable;
extern xbase::Table* PjsTable;
extern xbase::Table* TtmTable;
extern xbase::Table* MesTable;
extern xbase::Table* MedTable;
extern xbase::Table* NenTable;
extern xbase::Table* ElmTable;
extern xbase::Table* EllTable;
extern xbase::Table* DgrTable;
extern xbase::Table* JevTable;
extern xbase::Table* JesTable;
extern xbase::Table* Je4Table;
extern xbase::Table* WbpTable;
extern xbase::Table* WbgTable;
extern xbase::Table* CfgTable;
extern xbase::Table* OouTable;

// Where the handle of a table code lives ("PRF" gives &PrfTable); null for
// codes that have none. Every code of the data folder, OOU included.
xbase::Table** HandleSlotOf(const char* code);

// The code of an open table: its file name without folder and extension,
// upper case ("PRF" also for a file spelled prf.dbf).
const char* TableCodeOf(const xbase::Table* table);

// Closes the table behind the handle and sets the handle to null.
void CloseTableHandle(xbase::Table*& handle);

// The open table of that code among BST CFG EVT TEC CTE TEM TCC CAT SCP NAT
// PCT PCD PEL PAT PAR OPE MOT CVM PER PRF PPRF POAC TIM OBO TTM JPS PJS MES
// NEN ELM ELL DGR JEV WBP WBG MED, or null (also for OJE, JES and JE4, which
// the peer never names).
xbase::Table* TableByName(const char* code);

// The id field of the 21 synchronised tables ("PRF_ID" for PRF); the empty
// text for any other table or for null.
const char* IdFieldOfTable(const xbase::Table* table);

}  // namespace skx::store
