// The exception this layer raises where the document model itself fails
// (no document can be made, a file cannot be written).
#pragma once

#include <stdexcept>

namespace skx::xml {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace skx::xml
