/*
 * Loads the shared sheets by name and frees them a screen at a time. A slot carries the generation
 * that its half had at loading, and freeing raises that number, so an old slot finds nothing even
 * when a new sheet has taken its index.
 */
#include "src/graphics/animation_master.h"

#include "src/common.h"
#include "src/graphics/obj_tile_manager.h"
#include "src/graphics/object_manager.h"
#include "src/graphics/texture_block_manager.h"

AnimationMasterObject aniMaster;

void AnimationMasterObject::Init() {
    Free(kMainScreen);
    Free(kSubScreen);
}

SheetSlot AnimationMasterObject::AddAnimation(std::string_view name) { return Add(kMainScreen, name); }
SheetSlot AnimationMasterObject::AddAnimationOBJ(std::string_view name) { return Add(kSubScreen, name); }

SheetSlot AnimationMasterObject::Add(Screen screen, std::string_view name) {
    auto& [sheets, generation] = halves_[screen];
    for (int index = 0; index < sheets.size(); ++index) {
        // Comes before the test for a full half, so a sheet already loaded is still found when all
        // 64 places are taken.
        if (CompareString(sheets[index].name, name)) return {screen, index, generation};
    }
    // Only the screen is filled in, which leaves the index at -1.
    if (sheets.full()) return {screen};

    auto sheet =
        SpriteSheet::Load(name, screen == kMainScreen ? SpriteSheet::Kind::Main : SpriteSheet::Kind::Sub);
    if (!sheet) return {screen};
    sheets.Add(std::move(*sheet));
    return {screen, sheets.size() - 1, generation};
}

void AnimationMasterObject::Reset() {
    ResetMain();
    Free(kSubScreen);
    objTileManager.Reset();
    objSubManager->Reset();
}

void AnimationMasterObject::ResetMain() {
    Free(kMainScreen);
    tBlockManager.Reset();
    objManager->Reset();
}

void AnimationMasterObject::Free(Screen screen) {
    halves_[screen].sheets.clear();
    ++halves_[screen].generation;
}
