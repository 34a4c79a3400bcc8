#pragma once

#include <optional>
#include <string_view>

#include "src/graphics/playhead.h"

// A sheet that its holder owns, so that no reset of aniMaster frees it, and a place in it. Without a sheet,
// finding and selecting answer 0 and change nothing.
class OwnedSheet {
public:
    const SpriteSheet* Sheet() const { return sheet_ ? &*sheet_ : nullptr; }

    int Find(std::string_view animation) const;
    void Select(int animation);
    // Answers the animation's number, or 0.
    int Select(std::string_view animation);

protected:
    // Replaces the sheet, and puts the playhead at `start`. False when the sheet cannot be loaded.
    bool Load(std::string_view name, SpriteSheet::Kind kind, Playhead start = {});

    const Playhead& Head() const { return playhead_; }
    Playhead& Head() { return playhead_; }

private:
    std::optional<SpriteSheet> sheet_;
    Playhead playhead_;
};
