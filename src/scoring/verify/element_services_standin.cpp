// Stand-in for the element lists and code analysis until they are built;
// small forms of the same operations, enough for verification.
#include <cctype>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "scoring/verify/element_services.h"

namespace skx::verify::elements {

// FindElement scans this table from slot 0 and takes the first match, so when two entries share
// code, group and calculation group the lower slot wins.
store::ElmRecord ElementList[ELEMENT_LIST_SLOTS];

namespace {
// ELM_ID and ELM_TYPE stay 0, and other functions rely on that: PartsWith writes *** for an ELM_ID
// of 0, and ClassifyElement turns type 0 into a space.
store::ElmRecord MakeNotFound() {
    store::ElmRecord r{};
    CopyText(r.ELM_SORT, "NONE");
    CopyText(r.ELM_SNAME, "EMPTY");
    CopyText(r.ELM_SNAMWL, "EMPTY");
    CopyText(r.ELM_NAME, "**** Element Not Found! ****");
    return r;
}
const store::ElmRecord NotFound = MakeNotFound();

std::string Up(const char* s) {
    std::string r = s ? s : "";
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// The letter returned must equal ELM_GROUP for FindElement to accept an entry, unless cat is 0.
// Category D splits by segment: C, D and O keep their letter, S becomes R, the rest I.
char GroupOf(int16_t cat, int16_t seg) {
    switch (cat) {
        case 'D':
            if (seg == 'C' || seg == 'D' || seg == 'O') return static_cast<char>(seg);
            return seg == 'S' ? 'R' : 'I';
        case 'P': return 'P';
        case 'S': return 'S';
        case 'T': return seg == 'S' ? 'U' : 'T';
        default: return ' ';
    }
}

std::string RemoveAll(std::string t, const std::string& p) {
    // Each search starts again at the front, so a match formed by an erasure goes too. p must not
    // be empty, or the loop would never end.
    for (size_t at; (at = t.find(p)) != std::string::npos;) t.erase(at, p.size());
    return t;
}

// Shared by CanonicalElementCode and ElementShortCode: the next call to either overwrites the
// text, so a caller must copy what it wants to keep.
char result[101];
}  // namespace

// Ignores case and returns a pointer into ElementList or to NotFound, never null. With cat 0 the
// code alone decides; a calcGroup of -1 accepts any calculation group.
const store::ElmRecord* FindElement(int16_t cat, int16_t seg, const char* code, int16_t calcGroup) {
    std::string s = Up(code);
    if (s.size() > 100) s.resize(100);
    char group = GroupOf(cat, seg);
    for (const auto& e : ElementList) {
        if (Up(e.ELM_SNAME) != s) continue;
        if (cat == 0) return &e;
        if (e.ELM_GROUP == group && (calcGroup == -1 || e.ELM_CALCGR == calcGroup)) return &e;
    }
    return &NotFound;
}

// The type of the first element decides, refined by what follows it. With 3F listed as type J, 3F
// gives J, 3F+3T gives C and 3F+3T+SEQ gives L; 3F+EXEL gives J, because +EXEL is dropped before
// the plus is looked for.
char ClassifyElement(int16_t cat, int16_t seg, const char* code, int16_t dance) {
    std::string work = RemoveAll(code ? code : "", "*");
    if (work.empty()) return ' ';
    std::string full = RemoveAll(work, "+EXEL");
    size_t plus = work.find('+');
    std::string first = work.substr(0, plus);
    if (cat == 'T') {
        size_t slash = work.find('/');
        if (slash != std::string::npos && (plus == std::string::npos || slash < plus))
            first = work.substr(0, slash);
    }
    char t = FindElement(cat, seg, first.c_str(), dance == ' ' ? -1 : dance)->ELM_TYPE;
    std::string uf = Up(full.c_str());
    bool hasPlus = full.find('+') != std::string::npos;
    if (t == 'J') return uf.find("SEQ") != std::string::npos ? 'L' : hasPlus ? 'C' : 'J';
    if (cat == 'D' && t == 'M') return hasPlus ? 'X' : 'M';
    if (cat == 'D' && seg == 'O' && (t == 'S' || t == 'T'))
        return hasPlus && uf.find("NTMIST") != std::string::npos ? 'Z' : t;
    if (cat == 'D' && t == 'T')
        return hasPlus && (uf.find("SQTW") != std::string::npos || uf.find("SYTW") != std::string::npos) ? 'c' : t;
    if (cat == 'D' && t == 'S')
        return hasPlus && (uf.find("OFST") != std::string::npos || uf.find("PST") != std::string::npos) ? 'j' : t;
    return t ? t : ' ';
}

static std::string PartsWith(int16_t cat, int16_t seg, const char* code, int16_t calcGroup, bool withLevel) {
    std::string out, c = code ? code : "";
    if (c.empty()) return out;
    // The added plus closes the last part like the others, so the loop needs no special case at
    // the end.
    c += '+';
    size_t start = 0;
    for (size_t p; (p = c.find('+', start)) != std::string::npos; start = p + 1) {
        std::string part = c.substr(start, p - start);
        // The star would spoil the lookup, so it comes off first and goes back on after the name.
        bool marked = !part.empty() && part.back() == '*';
        if (marked) part.pop_back();
        if (start) out += '+';
        const store::ElmRecord* e = FindElement(cat, seg, part.c_str(), calcGroup);
        out += e->ELM_ID == 0 ? "***" : (withLevel ? e->ELM_SNAME : e->ELM_SNAMWL);
        if (marked) out += '*';
    }
    return out;
}

const char* CanonicalElementCode(int16_t cat, int16_t seg, const char* code, int16_t calcGroup) {
    std::string out = PartsWith(cat, seg, code, calcGroup, false);
    char ct = block::LoadedCategory ? block::LoadedCategory->CAT_TYPE : 0;
    // V1 and V2 must go before V, or their digit would be left behind in the code.
    if (ct == 'S' || ct == 'P')
        for (const char* p : {"2p", "3p", "V1", "V2", "V"}) out = RemoveAll(out, p);
    CopyText(result, out.c_str());
    return result;
}

const char* ElementShortCode(int16_t cat, int16_t seg, const char* code, int16_t calcGroup) {
    CopyText(result, PartsWith(cat, seg, code, calcGroup, true).c_str());
    return result;
}

int16_t ElementBaseValue(int16_t cat, int16_t seg, const char* code, int16_t dance, char, int16_t,
                         int16_t) {
    std::string c = code ? code : "";
    if (c.empty()) return 0;
    // Only the first element is valued: A+B gives the value of A, and in category T so does A/B.
    size_t end = c.find_first_of(cat == 'T' ? "/+" : "+");
    return FindElement(cat, seg, c.substr(0, end).c_str(), dance == ' ' ? -1 : dance)->ELM_VAL[5];
}

int16_t DanceElementFactor(const store::CatRecord& category, const store::ScpRecord& segment,
                           char kind) {
    if (category.CAT_TYPE == 'D' && kind == 'X') return segment.SCP_ELBVF2;
    return 100;
}

int32_t FindVerificationRules(GroupRule rules[RULE_SLOTS], int32_t) {
    std::memset(rules, 0, sizeof(GroupRule) * RULE_SLOTS);
    return 1;
}

}  // namespace skx::verify::elements
