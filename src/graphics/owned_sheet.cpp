/*
 * Pairs an owned sheet with a playhead and passes finding and selecting on to them while a sheet
 * is loaded.
 */
#include "src/graphics/owned_sheet.h"

bool OwnedSheet::Load(std::string_view name, SpriteSheet::Kind kind, Playhead start) {
    // A failed load drops the former sheet too, and the playhead moves to the start either way.
    sheet_ = SpriteSheet::Load(name, kind);
    playhead_ = start;
    return sheet_.has_value();
}

int OwnedSheet::Find(std::string_view animation) const { return sheet_ ? sheet_->names.Find(animation) : 0; }

void OwnedSheet::Select(int animation) {
    if (sheet_) playhead_.Select(*sheet_, animation);
}

int OwnedSheet::Select(std::string_view animation) {
    return sheet_ ? playhead_.Select(*sheet_, animation) : 0;
}
