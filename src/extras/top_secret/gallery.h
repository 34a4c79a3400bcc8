#pragma once

#include "src/extras/top_secret/points_counter.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// A gallery of pictures that unlock with charm points. The points are only compared, never spent.
class TopSecretGallery {
public:
    struct Layout;

    void Do();

protected:
    explicit TopSecretGallery(const Layout& layout);

private:
    struct Item {
        oButtonObject button;
        int pointsNeeded = 0;
    };

    void DrawAll();
    void Open(int index);

    const Layout& layout_;
    MenuScene scene_;
    TopSecretCoinObject counter_;
    oButtonObject backButton_;
    FixedVector<Item, 14> items_;
    int costShown_ = 0;  // of the locked item tapped last
};

struct TopSecretCharaObject final : TopSecretGallery {
    TopSecretCharaObject();
};

struct TopSecretExplainObject final : TopSecretGallery {
    TopSecretExplainObject();
};

struct TopSecretConfigObject final : TopSecretGallery {
    TopSecretConfigObject();
};
