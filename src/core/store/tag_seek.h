// Tag selection and seeks of compound character keys.
#pragma once

#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::store {

// Selects the tag; 0, or -1 when the table has no such tag (the selection
// then stays).
int32_t SelectTag(xbase::Table* table, const char* tag);

// Selects the tag and seeks the concatenation of the key parts' values. Each
// part is documented by its field name and the text "="; a part whose field
// name is null ends the key. A key shorter than the tag's matches the first
// key that begins with it, so callers that need an exact match write every
// part to its field's width ("%8ld", "%-20.20s").
// Result: -1 when there is no such tag, else the kit's seek result (0 found).
// The key holds at most 128 characters.
int32_t SeekByTagKey(xbase::Table* table, const char* tag, const char* field1, const char* equals1,
                     const char* value1, const char* field2, const char* equals2,
                     const char* value2);
// The same with up to three parts and a key of at most 63 characters.
int32_t SeekByTagKey3(xbase::Table* table, const char* tag, const char* field1, const char* equals1,
                      const char* value1, const char* field2, const char* equals2,
                      const char* value2, const char* field3, const char* equals3,
                      const char* value3);

}  // namespace skx::store
