// The commands of the context menus of the team and team-member lists, and
// the positions a category takes in a team competition.
#pragma once

namespace skx::setup {

// A team category's position (TCC_NWTEC) on the team standing report.
inline constexpr int FIRST_TEAM_CATEGORY_POSITION = 1;
inline constexpr int LAST_TEAM_CATEGORY_POSITION = 8;

// "CTE_BROWSE"
inline constexpr int CMD_SET_FINAL_NOT_REACHED = 40274;
inline constexpr int CMD_SET_ACTIVE = 40275;
inline constexpr int CMD_SET_ALL_FNR = 40375;
inline constexpr int CMD_SET_QUALIFICATION_MARK = 40379;
inline constexpr int CMD_RESET_QUALIFICATION_MARK = 40380;
inline constexpr int CMD_AUTO_QUALIFICATION_MARK = 40382;
inline constexpr int CMD_SORT_TEAM_ENTRIES = 40004;

// "TEM_BROWSE"
inline constexpr int CMD_SET_QUALI_MEMBER = 40278;
inline constexpr int CMD_RESET_QUALI_MEMBER = 40282;
inline constexpr int CMD_SET_FINAL_MEMBER = 40279;
inline constexpr int CMD_RESET_FINAL_MEMBER = 40283;
inline constexpr int CMD_SET_ALL_QUALI_MEMBERS = 40290;
inline constexpr int CMD_RESET_ALL_QUALI_MEMBERS = 40291;
inline constexpr int CMD_SET_ALL_FINAL_MEMBERS = 40288;
inline constexpr int CMD_RESET_ALL_FINAL_MEMBERS = 40289;

}  // namespace skx::setup
