// Element and attribute names of segment setup files.
#pragma once

namespace skx::exchange {

// Ded_Majority runs from 1 to this number, and each value picks one slot of SCP_DEMJnn.
inline constexpr int MAJORITY_DEDUCTIONS = 3;

// The reader spells this name out in its own path, so a change here has to be made there too.
inline constexpr const char* SEGMENT_SETUP_LIST = "Segment_Setup_List";
// When reading, children of the list are taken whatever their name; the four attributes below
// decide whether one applies.
inline constexpr const char* SEGMENT_SETUP = "Segment_Setup";
inline constexpr const char* SEGMENT_PARAMETER = "Segment_Parameter";
inline constexpr const char* COMPONENT_LIST = "Component_List";
inline constexpr const char* COMPONENT_ELEMENT = "Component";
inline constexpr const char* DEDUCTION_LIST = "Deduction_List";
inline constexpr const char* DEDUCTION_ELEMENT = "Deduction";

// Of "Segment_Setup": what the setup is chosen by.
inline constexpr const char* CAT_TYPE_ATTRIBUTE = "Cat_Type";
// Like the other three selectors it is compared as a single character, and all four must agree.
inline constexpr const char* CAT_LEVEL_ATTRIBUTE = "Cat_Level";
inline constexpr const char* CAT_GENDER_ATTRIBUTE = "Cat_Gender";
inline constexpr const char* SCP_TYPE_ATTRIBUTE = "Scp_Type";

// Of "Segment_Parameter".
inline constexpr const char* SCP_NAME_ATTRIBUTE = "Scp_Name";
// Cut to 3 characters when read, while a component's short name may have 20.
inline constexpr const char* SCP_SHORT_NAME_ATTRIBUTE = "Scp_Short_Name";
inline constexpr const char* SCP_PRINT_NAME_ATTRIBUTE = "Scp_Print_Name";
inline constexpr const char* SCP_FACTOR_ATTRIBUTE = "Scp_Factor";
// Read in tenths, like Factor_2ndHalf; Scp_Factor and Factor_BaseValue2 are read in hundredths.
inline constexpr const char* GENERAL_COMPONENT_FACTOR_ATTRIBUTE = "General_Component_Factor";
inline constexpr const char* PRF_TIME_ATTRIBUTE = "Prf_Time";
inline constexpr const char* PRF_TIME_FINISH_ATTRIBUTE = "Prf_Time_Finish";
inline constexpr const char* PRF_TIME_SECOND_HALF_ATTRIBUTE = "Prf_Time_2ndHalf";
inline constexpr const char* FACTOR_SECOND_HALF_ATTRIBUTE = "Factor_2ndHalf";
inline constexpr const char* FACTOR_BASE_VALUE2_ATTRIBUTE = "Factor_BaseValue2";
inline constexpr const char* MARK_PRIO_ATTRIBUTE = "Mark_Prio";
inline constexpr const char* VERIFICATION_GROUP_ATTRIBUTE = "VerificationGroup";
inline constexpr const char* QCRIT_ATTRIBUTE = "QCrit";
inline constexpr const char* QNUMBER_ATTRIBUTE = "QNumber";

// Of "Component" and "Deduction".
inline constexpr const char* COM_INDEX_ATTRIBUTE = "Com_Index";
inline constexpr const char* COM_NAME_ATTRIBUTE = "Com_Name";
inline constexpr const char* COM_SHORT_NAME_ATTRIBUTE = "Com_Short_Name";
inline constexpr const char* COM_FACTOR_ATTRIBUTE = "Com_Factor";
// Counts from 1, as Com_Index does, and names the slot. An entry without a valid index is skipped,
// so its place in the list never stands in for it.
inline constexpr const char* DED_INDEX_ATTRIBUTE = "Ded_Index";
inline constexpr const char* DED_NAME_ATTRIBUTE = "Ded_Name";
inline constexpr const char* DED_FACTOR_ATTRIBUTE = "Ded_Factor";
inline constexpr const char* DED_MAJORITY_ATTRIBUTE = "Ded_Majority";
inline constexpr const char* DED_EDIT_ATTRIBUTE = "Ded_Edit";
inline constexpr const char* DED_VALCAT_ATTRIBUTE = "Ded_ValCat";

}  // namespace skx::exchange
