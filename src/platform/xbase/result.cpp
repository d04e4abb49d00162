/*
 * Turns a result code into a fixed English phrase through one switch.
 */
#include "platform/xbase/result.h"

namespace skx::xbase {

// Returns string literals, so the pointer stays valid for the whole run and the caller must not
// free it.
const char* ResultText(int result) {
  switch (result) {
    case kOk:
      return "done";
    case kNotFound:
      return "key not found";
    case kEof:
      return "end of file";
    case kBof:
      return "beginning of file";
    case kUnique:
      return "key already in a unique tag";
    case kError:
      return "file error";
    case kNoTag:
      return "no such tag";
    case kNoIndex:
      return "no index";
    case kNoField:
      return "no such field";
    case kBadValue:
      return "value does not fit the field";
    case kExists:
      return "file exists";
    case kBadExpression:
      return "expression cannot be evaluated";
    case kNoRow:
      return "no current row";
    case kBadStructure:
      return "field or tag list cannot be written";
    case kUnusableTag:
      return "write refused: a tag of the index has a key the program cannot evaluate";
    // The parameter is a plain int, so the compiler cannot report a missing case: a code added
    // without one ends here.
    default:
      return "unknown result";
  }
}

}  // namespace skx::xbase
