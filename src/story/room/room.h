#pragma once

#include <optional>

#include "src/story/room/room_contents.h"
#include "src/story/room/room_map.h"
#include "src/story/sub_sprite_host.h"

// Where the player explores. The current room's parameter script builds it; it ends by writing the next
// mode: the bag, an event, another room, the keeper's list or the title.
class RoomObject final : public SubSpriteHost {
public:
    RoomObject();
    ~RoomObject() override;

    void Do() override;

    // For the parameter script.
    void SetMap(int place, int map, Point2D icon, int iconAnimation) override;
    void AddChr(Point2D at) override;
    void AddBGObject(Point2D at, Text sheet) override;
    void AddExit(int picture, Rect area, int destination, Point2D onMap) override;
    void SetExitSound(int exit, int type) override;
    void AddTextObj(int picture, Rect area, int text, int unused) override;
    void AddEvent(Rect area, int object, int event) override;
    void AddBabaQuestion(Rect area, int object) override;
    void AddHintCoin(int coin, Rect area, int unused) override;
    void OnHintMedal(int event) override { hintCoinEvent_ = event; }
    void AddSecretCoin(int charm, Rect area, int unused) override;
    void OnSecretMedal(int event) override { secretCoinEvent_ = event; }
    void AddDogEvent(int event, Point2D at, bool mirror, int chance, int pose) override;
    void AddDogCoin(int coin, Point2D at, bool mirror, int chance, int pose) override;

private:
    static constexpr int kNoEvent = -1;
    // Levels of brightness to a frame.
    static constexpr int kSlowFade = 1;
    static constexpr int kQuickFade = 2;

    // What came of the player's input.
    enum class Outcome { Nothing, Stay, Leave };

    // Frees every shared sheet, so it comes before the members that have pictures.
    struct FreshScene {
        FreshScene();
    };

    // room_building.cpp
    void BuildRoom();
    void UnloadRoom();
    void LoadRoom();

    // room.cpp
    bool Open();
    void DrawAll(bool process);
    static void CountFrame();
    Outcome HandleInput();
    Outcome HandleOptionButton();
    Outcome HandleCoins();
    Outcome HandleEvents();
    Outcome HandleExits();
    Outcome HandleSpots();
    Outcome HandleMoveModeButton();
    void DoHintCoin(RoomContents::Coin& coin);
    void DoSecretCoin(RoomContents::Coin& coin);
    void TossCoin(RoomContents::Coin& coin);
    void AnnounceEvent(int event);
    void PlayOut(oSwingButtonObject& icon);
    static Outcome LeaveForEvent(int event);
    static void LeaveFor(uint8_t room, int fadeStep);

    // room_move_mode.cpp
    Outcome DoMoveMode();
    void DrawMoveMode();
    Outcome TakeExit(const RoomExit& exit);
    Outcome WalkThrough(RoomExit exit);

    FreshScene scene_;
    RoomMap map_;
    std::optional<RoomContents> room_;  // empty only between two rooms
    std::optional<AnimationShellObject> introPrompt_;
    // What follows the finding of a coin. Both last through a walk to the next room.
    int hintCoinEvent_ = kNoEvent;
    int secretCoinEvent_ = kNoEvent;
    bool autoSavePending_ = false;
};
