// Names of the elements of the program's own exchange documents.
#pragma once

namespace skx::exchange {

inline constexpr const char* ROOT_ELEMENT = "QEVSkorix";
// Attributes the root of an element list document may carry.
inline constexpr const char* ELEMENT_VERSION_ATTRIBUTE = "elm_version";
inline constexpr const char* SYSTEM_ELEMENT_VERSION_ATTRIBUTE = "syselm_version";

// List elements: they group record elements and carry no attributes.
inline constexpr const char* CATEGORIES_LIST = "Categories_List";
inline constexpr const char* SEGMENTS_LIST = "Segments_List";
inline constexpr const char* JUDGES_LIST = "Judges_List";
inline constexpr const char* PARTICIPANTS_LIST = "Participants_List";
inline constexpr const char* TEAM_MEMBERS = "Team_Members";
inline constexpr const char* PERFORMANCE_LIST = "Performance_List";
inline constexpr const char* ATHLETE_LIST = "Athlete_List";
inline constexpr const char* OFFICIAL_LIST = "Official_List";
inline constexpr const char* CLUB_LIST = "Club_List";
inline constexpr const char* COUPLE_LIST = "Couple_List";
inline constexpr const char* TEAM_LIST = "Team_List";
inline constexpr const char* NATION_LIST = "Nation_List";
inline constexpr const char* ELEMENT_LIST = "Element_List";
inline constexpr const char* ELEMENT_LEVEL_LIST = "ElmLevel_List";
inline constexpr const char* FEATURES_LIST = "Features_List";
inline constexpr const char* VERIFICATION_GROUP_LIST = "Verification_Group_List";
inline constexpr const char* VERIFICATION_RULE_LIST = "Verification_Rule_List";

// Record elements, each carrying one row of a table.
inline constexpr const char* EVENT_ELEMENT = "Event";                            // EVT
inline constexpr const char* CATEGORY_ELEMENT = "Category";                      // CAT
inline constexpr const char* SEGMENT_ELEMENT = "Segment";                        // SCP
inline constexpr const char* TIME_SCHEDULE_ELEMENT = "TimeSchedule";             // TIM
inline constexpr const char* PERSON_ELEMENT = "Person";                          // PCT
inline constexpr const char* PARTICIPANT_ELEMENT = "Participant";                // PAR
inline constexpr const char* ENTRY_PERSON_ELEMENT = "Person_Couple_Team";        // PCT
inline constexpr const char* CLUB_ELEMENT = "Club";                              // PCT
inline constexpr const char* PLANNED_ELEMENTS_ELEMENT = "PlannedElements";       // PEL
inline constexpr const char* PERFORMANCE_ELEMENT = "Performance";                // PRF
inline constexpr const char* NATION_ELEMENT = "Nation";                          // NAT
inline constexpr const char* ELEMENT_ELEMENT = "Element";                        // ELM
inline constexpr const char* ELEMENT_LEVEL_ELEMENT = "ElmLevel";                 // ELL
inline constexpr const char* FEATURE_ELEMENT = "Feature";                        // DGR
inline constexpr const char* VERIFICATION_GROUP_ELEMENT = "Verification_Group";  // WBG
inline constexpr const char* VERIFICATION_RULE_ELEMENT = "Verification_Rule";    // WBP

}  // namespace skx::exchange
