// How the room screen is put together and taken apart.
#include "src/core.h"
#include "src/graphics/touch_effect.h"
#include "src/story/room/room.h"
#include "src/widgets/band.h"

namespace {

// The story may open in either of two rooms.
constexpr int kOtherFirstRoom = 85;
constexpr int kBehindMapTexts = 2;

// Origin and size are bounded separately, so w and h stay a size and do not become a right and
// lower edge.
Rect Bounded(Rect area) {
    const Point2D at = To16Bits(area.Origin());
    const Point2D size = To16Bits({area.w, area.h});
    return {at.x, at.y, size.x, size.y};
}

void AddCoinTo(RoomContents::Coins& coins, int number, Rect area, std::string_view sheet) {
    RoomContents::Coin* coin = coins.Add();
    // Add answers null when the list is full, and the coin is then left out of the room.
    if (!coin) return;
    coin->icon.Setup(Bounded(area), sheet, "gfx");
    coin->number = number;
}

void SetupIcon(RoomContents::EventArea& event, Rect area, int number) {
    event.icon.Setup(Bounded(area), "icon_buttons.spr", "3", number);
}

void StartRoomMusic() {
    sound.AutoPlayBGM();
    sound.SaveBGM();
}

}  // namespace

// As the first member, this runs before the map and the room load any picture, so the reset of
// aniMaster cannot take away sheets they use.
RoomObject::FreshScene::FreshScene() {
    sound.LoadRoomGroup();
    systemData->moveModeAngle = 0;
    aniMaster.Reset();
    video.SetRoomViewSize();
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 0, .bg3 = 3});
    SetPriorities(kSubScreen, {.bg1 = 0});
    bgManager.ClearMain2();
    bgManager.ClearSub();
}

RoomObject::RoomObject() {
    // The room comes first, since its script fills in the map and the contents that the rest of
    // the screen relies on. The dog is not started here: Open does that.
    BuildRoom();
    G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3, 15, 15);
    objTileManager.objPriority = kBehindMapTexts;
    StartRoomMusic();
    systemData->dsicByte = 0;

    const int room = systemData->currentRoom;
    // The prompt needs both the pending flag and one of the two opening rooms. Open clears the
    // flag after any room that it shows.
    if (systemData->roomIntroPending && (room == kFirstRoom || room == kOtherFirstRoom)) {
        introPrompt_.emplace("firsttouch.spr");
        introPrompt_->CenterX();
        introPrompt_->CenterY();
    }
    extraBand->SetBandID(kBandNone);
}

RoomObject::~RoomObject() {
    extraBand->SetBandID(kBandNone);
    video.ClearAll();
    video.SetViewSize();
    // GameMode is left alone here, because whatever ended the room has already chosen it.
    systemData->nextGameMode = Mode::Room;
    room_.reset();
    G2_SetBlendAlpha(kMaskNone, kMaskNone, 15, 15);
    systemData->eventMode = EventMode::Story;
    RunFrame();
}

void RoomObject::BuildRoom() {
    systemData->roomFrameCount = 0;
    // The contents must exist before the script runs, as its Add calls go straight into room_.
    // Their constructor and the script's path both read currentRoom, so that has to be set before
    // this call.
    room_.emplace();
    RunScript(Format("/script/rooms/room%i_param.gds", systemData->currentRoom), *this);
}

// From here until LoadRoom room_ is empty, and DrawAll must not be called, since it uses room_
// without a test. The map and the two coin events are kept.
void RoomObject::UnloadRoom() {
    extraBand->SetBandID(kBandNone);
    aniMaster.ResetMain();
    ClearSubSprites();
    room_.reset();
    bgManager.ClearMain2();
    touchEffect->Reset();
}

void RoomObject::LoadRoom() {
    extraBand->SetBandID(kBandRoom);
    BuildRoom();
    // A walk between rooms does not pass through Open, so the dog is started here instead.
    room_->dog.Startup();
    sound.LoadRoomGroup();
    StartRoomMusic();
}

void RoomObject::SetMap(int place, int map, Point2D icon, int iconAnimation) {
    map_.SetMap(place, map, icon, iconAnimation);
}

void RoomObject::AddChr(Point2D at) {
    auto& characters = room_->characters;
    // The number comes from the count before the addition: the second character of room 12 loads
    // room_12_2.spr.
    characters.Add(Format("room_%i_%i.spr", systemData->currentRoom, characters.size() + 1), at);
}

void RoomObject::AddBGObject(Point2D at, Text sheet) {
    if (AnimationShellObject* object = room_->backgroundObjects.Add(sheet, at)) object->Position("pos");
}

void RoomObject::AddExit(int picture, Rect area, int destination, Point2D onMap) {
    // The destination is cut to 8 bits, so rooms above 255 cannot be reached: 300 would become 44.
    room_->exits.Add(picture, Bounded(area), static_cast<uint8_t>(destination), To16Bits(onMap));
}

void RoomObject::SetExitSound(int exit, int type) {
    // Works only for an exit that has been added already, so the script must call AddExit first.
    // An unknown number is ignored.
    if (RoomExit* found = room_->exits.Find(exit)) found->soundType = ExitSound{static_cast<uint8_t>(type)};
}

void RoomObject::AddTextObj(int picture, Rect area, int text, int) {
    room_->spots.Add({oButtonObject(Bounded(area), kSoundClick), static_cast<uint8_t>(picture), text});
}

void RoomObject::AddEvent(Rect area, int object, int event) {
    RoomContents::EventArea* added = room_->events.Add();
    if (!added) return;
    added->button.SetupNoGfx(Bounded(area));
    // Object 0 means an event without a picture. Its button and icon work all the same.
    if (object != 0) added->picture.Load(Format("obj_%i.spr", object));
    added->picture.position = area.Origin();
    SetupIcon(*added, area, event);
}

// Takes up a place and one of the keeper's puzzles, but can be neither seen nor touched.
void RoomObject::AddBabaQuestion(Rect area, int) {
    if (systemData->GetUnsolvedNumber() == 0) return;
    RoomContents::EventArea* added = room_->events.Add();
    if (!added) return;
    added->button.visible = false;
    // The puzzle is stored as a negative number, which tells it from an event: puzzle 45 becomes
    // -45. It is fetched last, so none is asked for when the list is full.
    SetupIcon(*added, area, -systemData->GetUnsolvedQuestion());
}

void RoomObject::AddHintCoin(int coin, Rect area, int) {
    // A coin found on an earlier visit is never added, so it takes no place in the list.
    if (!systemData->FoundHintCoin(coin)) AddCoinTo(room_->hintCoins, coin, area, "hintcoin.spr");
}

void RoomObject::AddSecretCoin(int charm, Rect area, int) {
    if (systemData->secretCoinCharms.Test(charm)) return;
    AddCoinTo(room_->secretCoins, charm, area, "charm_obj.spr");
}

void RoomObject::AddDogEvent(int event, Point2D at, bool mirror, int chance, int pose) {
    room_->dog.AddDogEvent(event, {at, mirror, chance, pose});
}

void RoomObject::AddDogCoin(int coin, Point2D at, bool mirror, int chance, int pose) {
    room_->dog.AddDogCoin(coin, {at, mirror, chance, pose});
}
