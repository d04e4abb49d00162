// What saving a person derives and writes beside its own row: the height in
// metres and feet, the club short name of its clubs, and the roster rows
// (MOT) of single persons and couples.
#pragma once

#include <cstdint>

namespace skx::store {
struct PctRecord;
}

namespace skx::setup {

inline constexpr int CLUB_SHORT_PART_CHARS = 5;
inline constexpr int HEIGHT_TEXT_SIZE = 6;
// A typed height above this many centimetres was typed in centimetres.
inline constexpr int HEIGHT_CENTIMETRE_LIMIT = 250;

// The height as typed ("a.b": metres and centimetres, or centimetres alone)
// into PCT_HEIGHM, and the same in feet and inches ("5'9\"") into PCT_HEIGHF;
// nothing typed gives two empty texts.
void ConvertPersonHeight(const char* typed, char meters[HEIGHT_TEXT_SIZE],
                         char feet[HEIGHT_TEXT_SIZE]);

// The first 5 characters of the club's short name; empty for id 0 or a
// club that does not exist.
void ClubShortNamePart(int32_t clubId, char part[CLUB_SHORT_PART_CHARS + 1]);

// PCT_CSNAM of a person, couple or team from its two clubs: the first club's
// part, then "/" and the second's when a second club is linked. A club keeps
// the short name typed for it.
void SetPersonClubShortName(store::PctRecord* person);

// A single person is its own roster row; a couple has one row for each
// partner (0 when none is linked) and loses the rows of former partners.
// Other kinds keep their rows. Every change goes to the peer instance.
void WritePersonRosterRows(const store::PctRecord& person);

}  // namespace skx::setup
