/*
 * Turns an element code into its short, canonical or long form by splitting it at '+' or '/',
 * looking parts up in the lists and joining the answers again. A '*' is normally taken off before
 * the lookup and put back behind the answer. Unknown parts get a substitute text such as "***", so
 * the result still shows where they stood. Results pass through one static buffer, and
 * ElementNameOfCode chains the canonical form into the long one.
 */
#include "scoring/elements/element_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/element_code_text.h"
#include "core/util/text_copy.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/lookup_text.h"
#include "scoring/elements/synchro_levels.h"

namespace skx::scoring {
namespace {

char SharedResult[ELEMENT_CODE_SIZE];

char* Result(const std::string& text) { return CopyText(SharedResult, text.c_str()); }

// Id 0 counts as not found too: an empty part can match an empty slot of the list, which is not
// NotFoundElement but holds no element.
bool Found(const store::ElmRecord* e) { return e != &NotFoundElement && e->ELM_ID != 0; }

// The part with a trailing '*' dropped; marked tells whether there was one.
std::string DropTrailingMark(std::string part, bool* marked) {
  *marked = !part.empty() && part.back() == '*';
  if (*marked) part.pop_back();
  return part;
}

// The difficulty group of a feature: by name and level code, then by name.
const store::DgrRecord* FeatureGroup(int16_t categoryType, int16_t segmentType,
                                     const std::string& feature) {
  // The feature serves as both name and level code first; the second search takes the row whose
  // level code is empty.
  const store::DgrRecord* g =
      FindDifficultyGroup(categoryType, segmentType, feature.c_str(), feature.c_str());
  if (g->DGR_ID == 0) g = FindDifficultyGroup(categoryType, segmentType, feature.c_str(), "");
  return g;
}

// Works in two levels: '/' separates elements, and inside an element the first '+' ends the name
// and begins the features. "A*+x/B" gives the short name of A with "*", then '+' and the DGR_NAME
// of x, then '/' and the short name of B.
std::string ShortCodeOfSynchro(int16_t categoryType, int16_t segmentType, const std::string& code,
                               int16_t calcGroup) {
  std::string result;
  size_t start = 0;
  bool first = true;
  while (start < code.size()) {
    size_t end = code.find('/', start);
    if (end == std::string::npos) end = code.size();
    const std::string element = code.substr(start, end - start);
    start = end + 1;
    const size_t plus = element.find('+');
    bool marked = false;
    const std::string name = DropTrailingMark(element.substr(0, plus), &marked);
    if (!first) result += '/';
    first = false;
    const store::ElmRecord* e = FindElement(categoryType, segmentType, name.c_str(), calcGroup);
    result += Found(e) ? std::string(e->ELM_SNAME) + (marked ? "*" : "") : "***";
    if (plus == std::string::npos) continue;
    size_t f = plus + 1;
    // The <= lets a trailing '+' yield one empty feature, whereas the outer loop's < drops a
    // trailing '/'.
    while (f <= element.size()) {
      size_t next = element.find('+', f);
      if (next == std::string::npos) next = element.size();
      const store::DgrRecord* g =
          FeatureGroup(categoryType, segmentType, element.substr(f, next - f));
      result += '+';
      result += g->DGR_ID >= 1 ? g->DGR_NAME : "***";
      f = next + 1;
    }
  }
  return result;
}

}  // namespace

char* ElementShortCode(int16_t categoryType, int16_t segmentType, const char* code,
                       int16_t calcGroup) {
  if (code == nullptr || code[0] == '\0') return Result("");
  const std::string text(code, strnlen(code, ELEMENT_CODE_SIZE - 1));
  if (categoryType == 'T') {
    return Result(ShortCodeOfSynchro(categoryType, segmentType, text, calcGroup));
  }
  std::string result;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('+', start);
    if (end == std::string::npos) end = text.size();
    bool marked = false;
    const std::string part = DropTrailingMark(text.substr(start, end - start), &marked);
    // start still points at this part here and is 0 for the first one alone, so the test has to
    // come before start moves on.
    if (start > 0) result += '+';
    start = end + 1;
    const store::ElmRecord* e = FindElement(categoryType, segmentType, part.c_str(), calcGroup);
    result += Found(e) ? e->ELM_SNAME : "***";
    if (marked) result += '*';
  }
  return Result(result);
}

char* CanonicalElementCodeEx(int16_t categoryType, int16_t segmentType, const char* code,
                             int16_t calcGroup, int32_t* noValue) {
  if (code == nullptr) code = "";
  const bool synchro = categoryType == 'T';
  const char separator = synchro ? '/' : '+';
  const std::string text(code, strnlen(code, ELEMENT_CODE_SIZE - 1));
  std::string result;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    bool marked = false;
    std::string part = DropTrailingMark(text.substr(start, end - start), &marked);
    if (start > 0) result += separator;
    start = end + 1;
    if (synchro) {
      // DropTrailingMark sees a star at the very end only; one before a feature, as in "A*+x", is
      // taken out here, so that the element search gets the code without it.
      const size_t star = part.find('*');
      if (star != std::string::npos) {
        part.erase(star, 1);
        marked = true;
      }
      store::ElmRecord element;
      SynchroElementOfCode(&element, categoryType, segmentType, part.c_str(), nullptr, nullptr);
      part = element.ELM_SNAME;
    }
    const store::ElmRecord* e = FindElement(categoryType, segmentType, part.c_str(), calcGroup);
    // A caller sets *noValue to 1 first, as CanonicalElementCode does, and a 0 afterwards tells
    // that some part has a value. The not-found record has 0 here and changes nothing.
    if (e->ELM_VAL[5] > 0 && noValue != nullptr) *noValue = 0;
    result += Found(e) ? e->ELM_SNAMWL : "***";
    if (marked) result += '*';
    if (synchro) {
      if (Contains(code, "/")) result += "+SEQ";
      if (Contains(code, "+CE")) result += "+CE";
      if (Contains(code, "+SEQ")) result += "+SEQ";
      break;
    }
  }
  // The loaded category decides here, not the categoryType argument; without a loaded one nothing
  // is removed.
  const char loadedType = block::LoadedCategory != nullptr ? block::LoadedCategory->CAT_TYPE : 0;
  if (loadedType == 'S' || loadedType == 'P') {
    // "V1" and "V2" go before "V": "FCSp4V1" becomes "FCSp4", while removing "V" first would leave
    // "FCSp41".
    for (const char* mark : {"2p", "3p", "V1", "V2", "V"}) result = RemoveAll(result, mark);
  }
  return Result(result);
}

char* CanonicalElementCode(int16_t categoryType, int16_t segmentType, const char* code,
                           int16_t calcGroup) {
  int32_t ignored = 1;
  return CanonicalElementCodeEx(categoryType, segmentType, code, calcGroup, &ignored);
}

char* ElementLongName(int16_t categoryType, int16_t segmentType, const char* code,
                      int16_t calcGroup, char keepMarks) {
  char copy[ELEMENT_CODE_SIZE];
  char work[ELEMENT_CODE_SIZE];
  char suffix[ELEMENT_PART_CHARS + 1] = "";
  CopyText(work, code);
  // The suffix is read from work before the next step cuts it off there, or it would be lost.
  TailFromMarker(copy, work, suffix, "kp");
  CutBeforeMarker(copy, work, "kp");

  const bool synchro = categoryType == 'T';
  // The added '+' ends the last part too, so the search for plus in the loop always succeeds.
  const std::string text = std::string(work) + "+";
  std::string result;
  size_t start = 0;
  bool stop = false;
  bool elementsOnly = true;  // every earlier part was followed by a '/'
  char previousSeparator = 0;
  // A synchronized code with '/' names its elements alone: in "A+x/B+y" the first pass names A and
  // jumps behind the '/', the second names B and leaves through last. Without a '/', "A+x+y" with
  // a known A names A as an element, then x and y as features.
  while (start < text.size()) {
    const size_t plus = text.find('+', start);
    const size_t slash = synchro ? text.find('/', start) : std::string::npos;
    const bool last = synchro && slash == std::string::npos && stop;
    size_t end = plus;
    size_t next = plus + 1;
    char separator = '+';
    if (slash != std::string::npos) {
      end = std::min(plus, slash);
      next = slash + 1;
      separator = '/';
      stop = true;
    }
    std::string part = text.substr(start, end - start);
    if (previousSeparator != 0) result += previousSeparator;
    if (part.empty()) {
      // nothing to name: a code of separators only ends up empty
    } else if (elementsOnly) {
      bool marked = false;
      const size_t star = part.find('*');
      if (star != std::string::npos && keepMarks == 0) {
        part.resize(star);
        marked = true;
      }
      const store::ElmRecord* e = FindElement(categoryType, segmentType, part.c_str(), calcGroup);
      if (Found(e)) {
        result += e->ELM_NAME;
        if (marked) result += " *";
      } else {
        result += "Non valid Elm.";
        stop = true;
      }
    } else {
      const store::DgrRecord* g = FeatureGroup(categoryType, segmentType, part);
      result += g->DGR_ID >= 1 ? std::string(g->DGR_NAME) : part + "*";
    }
    if (synchro && separator != '/') elementsOnly = false;
    if (last) break;
    previousSeparator = separator;
    start = next;
  }
  // Full names can outgrow the code-sized buffers below, so the text is cut to fit them first.
  if (result.size() > ELEMENT_CODE_SIZE - 1) result.resize(ELEMENT_CODE_SIZE - 1);

  char pair[2][ELEMENT_CODE_SIZE];
  char joined[ELEMENT_CODE_SIZE];
  JoinCodes(pair, result.c_str(), suffix, joined, sizeof joined);
  // Empty parts leave their separators behind; a result of '+' signs alone counts as empty.
  if (std::strspn(joined, "+") == std::strlen(joined)) joined[0] = '\0';
  return Result(joined);
}

char* ElementNameOfCode(int16_t categoryType, int16_t segmentType, const char* code,
                        int16_t calcGroup, char keepMarks) {
  char canonical[ELEMENT_CODE_SIZE];
  // The canonical code lies in the shared buffer that ElementLongName also writes, so it is copied
  // out first.
  CopyText(canonical, CanonicalElementCode(categoryType, segmentType, code, calcGroup));
  return ElementLongName(categoryType, segmentType, canonical, calcGroup, keepMarks);
}

}  // namespace skx::scoring
