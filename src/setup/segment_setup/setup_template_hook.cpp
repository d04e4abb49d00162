/*
 * Holds one reader hook and one writer hook in function-local statics, which are built on first
 * use, so registering works at any point of start-up. The setters swap in a new hook and hand back
 * the old one, which lets a test restore it, and the two calls forward to whatever is registered.
 */
#include "setup/segment_setup/setup_template_hook.h"

#include <utility>

namespace skx::setup {
namespace {

ImportSegmentSetupHook& Hook() {
  static ImportSegmentSetupHook hook;
  return hook;
}

ExportSegmentSetupHook& ExportHook() {
  static ExportSegmentSetupHook hook;
  return hook;
}

}  // namespace

ImportSegmentSetupHook SetImportSegmentSetupHook(ImportSegmentSetupHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int ImportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                       const store::ScpRecord& segment, store::ScpRecord& setup,
                       const char* fileName) {
  if (!Hook()) return 0;
  return Hook()(owner, category, segment, setup, fileName);
}

ExportSegmentSetupHook SetExportSegmentSetupHook(ExportSegmentSetupHook hook) {
  return std::exchange(ExportHook(), std::move(hook));
}

int ExportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                       const store::ScpRecord& segment) {
  // The result is the one for a template not written, so a missing writer cannot pass for success.
  if (!ExportHook()) return -1;
  return ExportHook()(owner, category, segment);
}

}  // namespace skx::setup
