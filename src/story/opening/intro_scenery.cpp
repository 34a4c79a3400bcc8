/*
 * Keeps the animations that belong to the current background and draws them each frame.
 * SetTamoDovricFacePosition must come first for a new picture: it stores picture_, which then
 * decides the faces' animation names and which of the passing things are drawn. IntroWindow
 * switches the mouths between talking and resting, and DrawAll plays whatever is selected.
 */
#include "src/story/opening/intro_scenery.h"

#include "src/core.h"
#include "src/widgets/band.h"

namespace {

struct MovingPicture {
    std::string_view sheet;
    Point2D at;
    IntroPicture shownWith;
};

// Entry and sheet share an index with pictures_, which holds eight. A ninth entry needs a larger
// vector in the header.
constexpr MovingPicture kMovingPictures[] = {
    {"intro1_wani1_new.spr", {120, 82}, kIntroSide},  {"intro2_wani1_new.spr", {618, 22}, kIntroFront},
    {"intro2_wani2_new.spr", {306, 76}, kIntroFront}, {"intro3_wani1_new.spr", {0, 67}, kIntroRoad},
    {"intro3_wani2_new.spr", {633, 67}, kIntroRoad},  {"intro3_wani3_new.spr", {306, 151}, kIntroRoad},
    {"intro4_wani1_new.spr", {0, 0}, kIntroDriver},   {"intro4_wani2_new.spr", {396, 40}, kIntroDriver},
};

struct FacePlaces {
    std::optional<Point2D> tamo;
    std::optional<Point2D> dovric;
};

// The faces stand on a grid of three pixels.
constexpr Point2D OnGrid(int x, int y) { return {x * 3, y * 3 + 22}; }

FacePlaces FacesOf(IntroPicture picture) {
    switch (picture) {
        // Tamo stands at (175 * 3, 71 * 3 + 22) = (525, 235), Dovric at (171, 151).
        case kIntroSide: return {.tamo = OnGrid(175, 71), .dovric = OnGrid(57, 43)};
        case kIntroFront: return {.tamo = OnGrid(167, 38), .dovric = OnGrid(43, 25)};
        // A face left out stays empty and is switched off for this picture.
        case kIntroDriver: return {.dovric = OnGrid(169, 63)};
        default: return {};
    }
}

}  // namespace

IntroScenery::IntroScenery() {
    tamoFace_.sheet.Load("tamo_face_new.spr");
    dovricFace_.sheet.Load("dovric_face_new.spr");
    for (const MovingPicture& picture : kMovingPictures) pictures_.Add(picture.sheet, picture.at);
}

void IntroScenery::SetTamoDovricFacePosition(IntroPicture picture) {
    const auto place = [](Face& face, std::optional<Point2D> at) {
        // A face that is off keeps its old position, which does no harm as DrawAll passes it over.
        face.on = at.has_value();
        if (at) face.sheet.position = *at;
    };
    const FacePlaces places = FacesOf(picture);
    picture_ = picture;
    place(tamoFace_, places.tamo);
    place(dovricFace_, places.dovric);
    // Has to follow the lines above, because Animate reads picture_ and each face's on.
    SetTamoDovricNoTalk();
}

void IntroScenery::SetTamoDovricAnimation(IntroSpeaker speaker) {
    Animate(tamoFace_, speaker == IntroSpeaker::Tamo);
    Animate(dovricFace_, speaker == IntroSpeaker::Dovric);
}

void IntroScenery::SetTamoDovricNoTalk() {
    Animate(tamoFace_, false);
    Animate(dovricFace_, false);
}

void IntroScenery::Animate(Face& face, bool talking) const {
    // In picture 2 this selects "bg2talk" or "bg2notalk". Hidden faces are passed over, so a sheet
    // is not asked for a view in which its face does not appear.
    if (face.on) face.sheet.Select(Format(talking ? "bg%italk" : "bg%inotalk", picture_));
}

void IntroScenery::DrawAll() {
    for (Face* face : {&tamoFace_, &dovricFace_}) {
        if (face->on) face->sheet.Play();
    }
    for (int index = 0; index < pictures_.size(); ++index) {
        if (kMovingPictures[index].shownWith == picture_) pictures_[index].Play();
    }
    bgManager.mainBG3Offset = {};
    extraBand->Process();
}
