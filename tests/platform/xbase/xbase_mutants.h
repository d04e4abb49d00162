// Damaged copies of the reference tables for the mutation test: each
// mutant is one table (DBF and CDX bytes) with one kind of damage, drawn
// from a seeded generator so that a mutant number always gives the same
// bytes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace skx::xbase::testing {

struct Mutant {
  std::string table;  // base name, e.g. "CATS"
  std::string dbf;
  std::string cdx;
  std::string what;  // the damage, for the failure message
  std::string tag;   // a tag to seek in (of the undamaged index)
};

class Mutator {
 public:
  // Reads every table of the reference folder that has an index.
  explicit Mutator(const std::string& reference_folder);
  bool empty() const { return tables_.empty(); }
  // The undamaged tables, for a first run that must pass.
  std::vector<Mutant> Originals() const;
  // Mutant number n of the seed.
  Mutant Make(uint32_t seed, uint32_t n) const;

 private:
  struct Source {
    Mutant original;
    std::vector<uint32_t> headers;   // tag header offsets
    std::vector<uint32_t> roots;     // tag roots
    std::vector<uint32_t> interior;  // interior pages of the tags
    std::vector<uint32_t> leaves;    // leaf pages of the tags and the directory
    uint32_t directory = 0;
  };
  void Damage(const Source& s, std::mt19937& rng, Mutant& m) const;

  std::vector<Source> tables_;
};

}  // namespace skx::xbase::testing
