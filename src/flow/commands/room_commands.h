// What a room contains.
#pragma once

#include "src/flow/commands/handler.h"

// Picking the wrapper is the decision that matters for each command here: Forward hands the
// script's arguments straight to the member function, while ForwardUnlessDryRun is for calls that
// must leave nothing behind in a dry run.
constexpr Handler SCRIPT_CMD_SetMap = Forward<&MasterObject::SetMap>;
constexpr Handler SCRIPT_CMD_AddChr = Forward<&MasterObject::AddChr>;
constexpr Handler SCRIPT_CMD_AddBGObject = Forward<&MasterObject::AddBGObject>;
constexpr Handler SCRIPT_CMD_AddExit = Forward<&MasterObject::AddExit>;
constexpr Handler SCRIPT_CMD_SetExitSound = ForwardUnlessDryRun<&MasterObject::SetExitSound>;
constexpr Handler SCRIPT_CMD_AddTextObj = Forward<&MasterObject::AddTextObj>;
constexpr Handler SCRIPT_CMD_AddEvent = Forward<&MasterObject::AddEvent>;
constexpr Handler SCRIPT_CMD_SetQuestionEvent = ForwardUnlessDryRun<&MasterObject::SetQuestionEvent>;
constexpr Handler SCRIPT_CMD_AddBabaQuestion = Forward<&MasterObject::AddBabaQuestion>;
constexpr Handler SCRIPT_CMD_AddHintCoin = Forward<&MasterObject::AddHintCoin>;
constexpr Handler SCRIPT_CMD_OnHintMedal = Forward<&MasterObject::OnHintMedal>;
constexpr Handler SCRIPT_CMD_AddSecretCoin = Forward<&MasterObject::AddSecretCoin>;
constexpr Handler SCRIPT_CMD_OnSecretMedal = Forward<&MasterObject::OnSecretMedal>;

// The robot dog's chance is the same everywhere, whatever the script gives.
inline constexpr int kDogChance = 30;

// The unnamed int is the chance the script gives, and it is dropped. Event 5 with chance 80 and
// pose 2 reaches AddDogEvent as 5, kDogChance (30) and 2. The parameter must stay in the list, or
// pose would receive the chance.
constexpr Handler SCRIPT_CMD_AddDogEvent =
    Act([](MasterObject& target, int event, Point2D at, bool mirror, int, int pose) {
        target.AddDogEvent(event, at, mirror, kDogChance, pose);
    });
// Drops the script's chance just as AddDogEvent does.
constexpr Handler SCRIPT_CMD_AddDogCoin =
    Act([](MasterObject& target, int coin, Point2D at, bool mirror, int, int pose) {
        target.AddDogCoin(coin, at, mirror, kDogChance, pose);
    });

// No object takes this.
constexpr Handler SCRIPT_CMD_AddQuestionButton = Ignore<Rect, Text, Text, int>;
