/*
 * Keeps a person's id and a display caption on a dialog button as two heap blocks held in window
 * properties, and paints the button from them. Attaching creates the blocks and then refreshes the
 * caption; the refresh turns the stored id into text, and painting only reads that text. The
 * properties own the blocks, so a dialog must detach its links before it ends or the memory stays
 * allocated.
 */
#include "setup/person_links/person_link.h"

#include <cstring>
#include <memory>
#include <new>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/ui/draw.h"
#include "platform/ui/window.h"

namespace skx::setup {
namespace {

constexpr const char* kIdProperty = "PCT_ID";
constexpr const char* kCaptionProperty = "CAPTION";
constexpr const char* kUndefined = "Undefined";
constexpr uint32_t kButtonFace = 0xF0F0F0;
constexpr uint32_t kButtonText = 0x000000;
constexpr int kTextBaselineGap = 3;

struct LinkBlocks {
  int32_t* id = nullptr;
  char* caption = nullptr;
};

// Both properties, or nothing when the button is no link.
bool Blocks(ui::Window* button, LinkBlocks* blocks) {
  blocks->id = reinterpret_cast<int32_t*>(ui::GetProp(button, kIdProperty));
  blocks->caption = reinterpret_cast<char*>(ui::GetProp(button, kCaptionProperty));
  return button != nullptr && blocks->id != nullptr && blocks->caption != nullptr;
}

// RemoveProp hands back the stored pointer, so removing the property and freeing its block are one
// step and no property is left pointing at freed memory. The id comes from new and the caption
// from new[], hence the two forms of delete.
void FreeBlocks(ui::Window* button) {
  delete reinterpret_cast<int32_t*>(ui::RemoveProp(button, kIdProperty));
  delete[] reinterpret_cast<char*>(ui::RemoveProp(button, kCaptionProperty));
}

}  // namespace

// The old blocks go before the new ones are made, so attaching again replaces the link. personId
// is passed by value and therefore survives that release.
int AttachPersonLink(ui::Window* dialog, int id, int32_t personId) {
  ui::Window* button = ui::GetItem(dialog, id);
  if (button == nullptr) return -1;
  LinkBlocks old;
  if (Blocks(button, &old)) FreeBlocks(button);
  auto* idBlock = new (std::nothrow) int32_t(personId);
  auto* caption = new (std::nothrow) char[PERSON_LINK_CAPTION_CHARS + 1]();
  if (idBlock == nullptr || caption == nullptr) {
    // One of the two may have succeeded; delete on a null pointer does nothing, so both can be
    // freed without a test.
    delete idBlock;
    delete[] caption;
    return -1;
  }
  ui::SetProp(button, kIdProperty, reinterpret_cast<intptr_t>(idBlock));
  ui::SetProp(button, kCaptionProperty, reinterpret_cast<intptr_t>(caption));
  RefreshPersonLink(dialog, id);
  return 0;
}

int DetachPersonLink(ui::Window* dialog, int id) {
  ui::Window* button = ui::GetItem(dialog, id);
  LinkBlocks blocks;
  if (Blocks(button, &blocks)) FreeBlocks(button);
  return 0;
}

int32_t GetPersonLink(ui::Window* dialog, int id) {
  LinkBlocks blocks;
  return Blocks(ui::GetItem(dialog, id), &blocks) ? *blocks.id : 0;
}

int RefreshPersonLink(ui::Window* dialog, int id) {
  LinkBlocks blocks;
  if (!Blocks(ui::GetItem(dialog, id), &blocks)) return -1;
  if (*blocks.id != 0) {
    // A person that is gone reads with the names "Not availiable".
    auto person = std::make_unique<store::PctRecord>();
    (void)store::PctAccess(*blocks.id, store::ACCESS_READ, person.get());
    CopyText(blocks.caption, PERSON_LINK_CAPTION_CHARS + 1, person->PCT_CNAME);
  } else {
    CopyText(blocks.caption, PERSON_LINK_CAPTION_CHARS + 1, kUndefined);
  }
  ui::RedrawWindow(dialog);
  return 0;
}

// The pointer leads into the button's own caption block and goes stale with the next attach or
// detach.
const char* PersonLinkCaption(ui::Window* dialog, int id) {
  LinkBlocks blocks;
  return Blocks(ui::GetItem(dialog, id), &blocks) ? blocks.caption : kUndefined;
}

bool PersonLinkEdgeEtched(bool focused, bool pressed, bool disabled) {
  // This kit draws the whole button on every paint; a focused button that is
  // neither pressed nor disabled is the drawing of its focus alone.
  return focused && !pressed && !disabled;
}

int PaintPersonLink(const ui::DrawItemInfo* item) {
  LinkBlocks blocks;
  const char* caption = Blocks(item->control, &blocks) ? blocks.caption : kUndefined;
  ui::FillRect(item->canvas, item->rect, kButtonFace);
  ui::DrawEdge(item->canvas, item->rect,
               PersonLinkEdgeEtched(item->focused, item->pressed, item->disabled)
                   ? ui::Edge::Etched
                   : ui::Edge::Raised);
  ui::Rect text = item->rect;
  // Bottom-aligned text needs a gap to the edge: a button whose rectangle ends at 40 gets its text
  // drawn as if it ended at 37.
  text.bottom -= kTextBaselineGap;
  ui::DrawText(item->canvas, text, caption, ui::kTextCenter | ui::kTextBottom, kButtonText);
  return 1;
}

}  // namespace skx::setup
