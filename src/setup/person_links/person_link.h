// A person link: an owner-drawn push button of a dialog that stands for one
// person row (PCT). Two window properties on the button hold the link: the
// linked PCT_ID ("PCT_ID", 0 = nobody) and the caption shown ("CAPTION", the
// person's complete name, at most 30 characters). A button counts as a link
// only while it carries both. User-interface thread only.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
struct DrawItemInfo;
}  // namespace skx::ui

namespace skx::setup {

inline constexpr int PERSON_LINK_CAPTION_CHARS = 30;

// Gives the button fresh properties with the id and shows its caption.
// 0, or -1 when the memory cannot be had (the button then carries no link).
[[nodiscard]] int AttachPersonLink(ui::Window* dialog, int id, int32_t personId);
// Frees both properties when the button carries them. 0.
int DetachPersonLink(ui::Window* dialog, int id);
// The linked PCT_ID; 0 for a button that is no link.
int32_t GetPersonLink(ui::Window* dialog, int id);
// The caption from the stored id: the complete name, "Undefined" for 0, and
// "Not availiable" for a person that no longer exists; then the dialog is
// repainted. -1 (nothing changed) for a button that is no link.
int RefreshPersonLink(ui::Window* dialog, int id);
// The caption the button shows ("Undefined" without a link).
const char* PersonLinkCaption(ui::Window* dialog, int id);

// Draws the button for the dialog's kMsgDrawItem; 1.
int PaintPersonLink(const ui::DrawItemInfo* item);

// The edge is etched only while the button is drawn for its focus alone.
bool PersonLinkEdgeEtched(bool focused, bool pressed, bool disabled);

}  // namespace skx::setup
