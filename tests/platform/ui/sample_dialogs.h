// Templates the ui tests open: a sample with every kind of control and two
// small dialogs for nesting and routing.
#pragma once

namespace skx::ui::testing {

// Adds the sample templates once.
void AddSampleTemplates();

enum SampleIds {
  kSampleName = 1001,    // edit, upper case, limit set at init
  kSampleNumber = 1002,  // number edit
  kSampleNote = 1003,    // multi-line edit
  kSampleCheck = 1010,
  kSampleCheck3 = 1011,
  kSampleRadioA = 1020,
  kSampleRadioB = 1021,
  kSampleRadioC = 1022,
  kSampleList = 1030,
  kSampleCombo = 1031,  // drop-down list
  kSampleEditCombo = 1032,
  kSampleSorted = 1033,  // sorted combo
  kSampleView = 1040,
  kSampleTabs = 1050,
  kSampleProgress = 1060,
  kSamplePicture = 1070,
  kSampleLabel = 1080,
  kSampleLink = 1090,    // owner-drawn button
  kSampleHidden = 1095,  // hidden check box
  kSampleApply = 1100,
};

}  // namespace skx::ui::testing
