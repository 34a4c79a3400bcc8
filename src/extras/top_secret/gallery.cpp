/*
 * Shows a gallery of thumbnails and, on a click, puts the item's picture on the sub screen, or a
 * lock and its price if the player has too few points. Three constant layouts feed one shared
 * class. An item's index ties everything together: it gives the cost, the button and the
 * background.
 */
#include "src/extras/top_secret/gallery.h"

#include <span>

#include "src/core.h"
#include "src/state/param.h"

// What differs between the galleries. The order of the thumbnails matters, because an item's
// position, not its picture number, selects its cost and its background.
struct TopSecretGallery::Layout {
    struct Thumbnail {
        std::string_view sheet;
        int picture = 0;
        Point2D at;
    };

    MenuScene::Look look;
    std::span<const Thumbnail> thumbnails;
    std::string_view animationFormat;   // of a thumbnail's picture number
    std::string_view backgroundFormat;  // of an item's place in the gallery, from 1
    int firstCostId = 0;
};

namespace {

using Layout = TopSecretGallery::Layout;

// Columns are 124 apart, and the last two pictures take the middle two. The seventh entry shows
// picture 16, but has cost id 6 and opens "content1_7.bgx".
constexpr Layout::Thumbnail chrwork_chara[] = {
    {"chr_file1.spr", 1, {137, 92}},   {"chr_file1.spr", 2, {261, 92}},   {"chr_file1.spr", 10, {385, 92}},
    {"chr_file1.spr", 11, {509, 92}},  {"chr_file1.spr", 12, {137, 190}}, {"chr_file1.spr", 13, {261, 190}},
    {"chr_file2.spr", 16, {385, 190}}, {"chr_file2.spr", 1, {509, 190}},  {"chr_file2.spr", 18, {137, 287}},
    {"chr_file2.spr", 19, {261, 287}}, {"chr_file2.spr", 20, {385, 287}}, {"chr_file2.spr", 15, {509, 287}},
    {"chr_file3.spr", 1, {261, 384}},  {"chr_file3.spr", 2, {385, 384}},
};

constexpr Layout::Thumbnail chrwork_explain[] = {
    {"content2s.spr", 1, {137, 190}}, {"content2s.spr", 2, {261, 190}}, {"content2s.spr", 3, {385, 190}},
    {"content2s.spr", 4, {509, 190}}, {"content2s.spr", 5, {137, 288}}, {"content2s.spr", 6, {261, 288}},
    {"content2s.spr", 7, {385, 288}}, {"content2s.spr", 8, {509, 288}},
};

// The last row has three pictures, so it begins half a column further right, at 137 + 62 = 199.
constexpr Layout::Thumbnail chrwork_config[] = {
    {"content3s.spr", 1, {137, 92}},   {"content3s.spr", 2, {261, 92}},   {"content3s.spr", 3, {385, 92}},
    {"content3s.spr", 4, {509, 92}},   {"content3s.spr", 5, {137, 190}},  {"content3s.spr", 6, {261, 190}},
    {"content3s.spr", 7, {385, 190}},  {"content3s.spr", 8, {509, 190}},  {"content3s.spr", 9, {199, 288}},
    {"content3s.spr", 10, {323, 288}}, {"content3s.spr", 11, {447, 288}},
};

constexpr Layout kCharacters = {
    .look = {kOverlayTopSecretChara, "topsec_chara.bgx", "topsec_chara_sub.bgx"},
    .thumbnails = chrwork_chara,
    .animationFormat = "%d",
    .backgroundFormat = "content1_%d.bgx",
    .firstCostId = 0,
};

// The third item plays "content2s_3", has cost id 102 and opens "content2_3.bgx".
constexpr Layout kExplanations = {
    .look = {kOverlayTopSecretExplain, "topsec_illust.bgx", "topsec_illust_sub.bgx"},
    .thumbnails = chrwork_explain,
    .animationFormat = "content2s_%d",
    .backgroundFormat = "content2_%d.bgx",
    .firstCostId = 100,
};

constexpr Layout kConfigurations = {
    .look = {kOverlayTopSecretConfig, "topsec_art.bgx", "topsec_art_sub.bgx"},
    .thumbnails = chrwork_config,
    .animationFormat = "content3s_%d",
    .backgroundFormat = "content3_%d.bgx",
    .firstCostId = 200,
};

constexpr Point2D kCostAt = {278, 420};

// Having exactly the points needed is enough.
bool Unlocked(int pointsNeeded) { return systemData->charmPoints >= pointsNeeded; }

}  // namespace

TopSecretCharaObject::TopSecretCharaObject() : TopSecretGallery(kCharacters) {}
TopSecretExplainObject::TopSecretExplainObject() : TopSecretGallery(kExplanations) {}
TopSecretConfigObject::TopSecretConfigObject() : TopSecretGallery(kConfigurations) {}

TopSecretGallery::TopSecretGallery(const Layout& layout)
    : layout_(layout), scene_(layout.look), backButton_(BackButton(BackButtonPlace())) {
    for (const Layout::Thumbnail& thumbnail : layout.thumbnails) {
        // The size before the item is added is its own index, so cost ids run on from firstCostId
        // without gaps.
        const int cost = paramManager->GetTopSecretPoint(layout.firstCostId + items_.size());
        // Has to be a named local: the button's setup takes only a view of it.
        const Path picture = Format(layout.animationFormat, thumbnail.picture);
        const oButtonObject button({.at = thumbnail.at,
                                    .sheet = Unlocked(cost) ? thumbnail.sheet : "lock_btn.spr",
                                    .animation = Unlocked(cost) ? picture.view() : "lock_btn",
                                    .alwaysDraw = true,
                                    .pressedOffset = {4, 4},
                                    .clickSound = kSoundClick});
        items_.Add({button, cost});
    }
}

void TopSecretGallery::Do() {
    const auto leave = [this] {
        for (int index = 0; index < items_.size(); ++index) {
            // Opening an item only changes the sub screen and never ends the loop; the Back button
            // alone does.
            if (items_[index].button.Clicked()) Open(index);
        }
        return backButton_.Clicked();
    };
    scene_.Run([this] { DrawAll(); }, leave);
    scene_.Close();
}

void TopSecretGallery::DrawAll() {
    backButton_.Process();
    for (Item& item : items_) item.button.Process();
    counter_.DrawAll();
    // Zero stands for no price, either before the first click or after an unlocked item was
    // opened.
    if (costShown_ > 0) counter_.DrawPointSub(kCostAt, costShown_);
}

void TopSecretGallery::Open(int index) {
    const int cost = items_[index].pointsNeeded;
    if (Unlocked(cost)) {
        // Backgrounds are numbered from 1, indexes from 0.
        bgManager.LoadSubBGXCache(Format(layout_.backgroundFormat, index + 1));
        // Takes away the price that a locked item may have left on the sub screen.
        costShown_ = 0;
    } else {
        bgManager.LoadSubBGXCache("lock_bg.bgx");
        // Only stored here; DrawAll draws it from the next frame on, until another item is opened.
        costShown_ = cost;
    }
}
