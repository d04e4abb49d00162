// Moving one member of a table record to or from a field of the current row
// of a table, or an attribute of an XML element. This is the only place where
// fields and attributes are converted to and from the members' in-memory
// form; the mappers, the accessors and the output queue go through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx::xbase {
class Table;
}
namespace skx::xml {
class XmlNode;
}

namespace skx::store {

// Transfer modes.
inline constexpr char ACCESS_READ = '<';   // current row into the member
inline constexpr char ACCESS_WRITE = '>';  // member into the current row
inline constexpr char ACCESS_WRITE_NO_SYNC =
    '/';  // accessors: a write without change record; mappers get '>'
// Accessors only: nothing is read or written; when writing the record onto
// its row would change no byte, that is remembered, so that the next write
// of the same record is skipped without converting its fields.
inline constexpr char ACCESS_REMEMBER = '=';
inline constexpr char XFER_TO_XML = 'X';    // member into an attribute
inline constexpr char XFER_FROM_XML = 'Y';  // attribute into the member

// How a member is held in memory (the field's own type comes from the table):
//   '0' int32, 'L' int32 (ids), 'I' int16 (times 10 on a field with decimals),
//   '1' int16 tenths, '2' int16 hundredths, 'C' one character (0 = empty),
//   'S' zero-terminated text (D fields "yyyyMMdd"), 'T' int32 seconds of an
//   "hh:mm:ss" text, 'D' double, 'M' memo text.
using FieldTypeCode = char;

// The other end of a transfer: the open table in modes '<' and '>', the XML
// element in modes 'X' and 'Y'.
struct TransferHandle {
  TransferHandle(xbase::Table* t) : table(t) {}
  TransferHandle(xml::XmlNode* e) : element(e) {}
  xbase::Table* table = nullptr;
  xml::XmlNode* element = nullptr;
};

// Transfers one member. capacity is the size of a text member in bytes,
// terminating zero included (codes 'S' and 'M'; ignored otherwise): a longer
// text is cut to it. Returns 0 when done or when there was nothing to do, -1
// when the table has no field of that name (modes '<' and '>'); that also
// logs "DB Error: Field %s not found" and notifies the main window through
// the missing-field hook.
int32_t TransferField(void* member, FieldTypeCode code, char mode, TransferHandle handle,
                      const char* name, size_t capacity);

// Called for every field a table mode does not find, on the thread of the
// transfer. Start-up registers a function that posts command 102 to the main
// window, which offers the database update; it must not wait for an answer.
using MissingFieldHook = void (*)(const char* fieldName);
void SetMissingFieldHook(MissingFieldHook hook);

}  // namespace skx::store
