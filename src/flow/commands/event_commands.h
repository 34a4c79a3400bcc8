// Text windows, choices, and the screens that an event opens.
#pragma once

#include "src/flow/commands/handler.h"
#include "src/graphics/object_manager.h"

// Text windows. K names the speaker. R chooses the left frame, L the right one and M the central one.

constexpr Handler SCRIPT_CMD_TextWindowK = ForwardLive<&MasterObject::TextWindow>;
constexpr Handler SCRIPT_CMD_SetTextWindowLeft = ForwardLive<&MasterObject::SetTextWindowLeft>;
constexpr Handler SCRIPT_CMD_SetTextWindowRight = ForwardLive<&MasterObject::SetTextWindowRight>;
constexpr Handler SCRIPT_CMD_SetTextWindowCenter = ForwardLive<&MasterObject::SetTextWindowCenter>;
constexpr Handler SCRIPT_CMD_SetWinNum = ForwardLive<&MasterObject::SetWinNum>;
constexpr Handler SCRIPT_CMD_TextWindow =
    ActLive([](MasterObject& target, int text) { target.TextWindow(text, kNoSpeaker); });

constexpr Handler SCRIPT_CMD_TextWindowR = Act([](MasterObject& target, int text) {
    target.SetTextWindowLeft();
    target.TextWindow(text, kNoSpeaker);
});

constexpr Handler SCRIPT_CMD_TextWindowL = Act([](MasterObject& target, int text) {
    target.SetTextWindowRight();
    target.TextWindow(text, kNoSpeaker);
});

constexpr Handler SCRIPT_CMD_TextWindowM = Act([](MasterObject& target, int text) {
    target.SetTextWindowCenter();
    target.TextWindow(text, kNoSpeaker);
});

constexpr Handler SCRIPT_CMD_TextWindowKR = ActLive([](MasterObject& target, int text, int speaker) {
    target.SetTextWindowLeft();
    target.TextWindow(text, speaker);
});

constexpr Handler SCRIPT_CMD_TextWindowKL = ActLive([](MasterObject& target, int text, int speaker) {
    target.SetTextWindowRight();
    target.TextWindow(text, speaker);
});

constexpr Handler SCRIPT_CMD_TextWindowKM = ActLive([](MasterObject& target, int text, int speaker) {
    target.SetTextWindowCenter();
    target.TextWindow(text, speaker);
});

// Choices.
constexpr Handler SCRIPT_CMD_SetChoiceQuestion = ForwardLive<&MasterObject::SetChoiceQuestion>;
constexpr Handler SCRIPT_CMD_SetChoiceText1 = ForwardLive<&MasterObject::SetChoiceText1>;
constexpr Handler SCRIPT_CMD_SetChoiceText2 = ForwardLive<&MasterObject::SetChoiceText2>;
constexpr Handler SCRIPT_CMD_SetChoiceText3 = ForwardLive<&MasterObject::SetChoiceText3>;
constexpr Handler SCRIPT_CMD_ChoiceWindow2 = ForwardLive<&MasterObject::ChoiceWindow2>;
constexpr Handler SCRIPT_CMD_ChoiceWindow3 = ForwardLive<&MasterObject::ChoiceWindow3>;

// Rewards and other screens.
constexpr Handler SCRIPT_CMD_DoPrizeScreen = ForwardLive<&MasterObject::DoPrizeScreen>;
constexpr Handler SCRIPT_CMD_DoStockScreen = ForwardLive<&MasterObject::DoStockScreen>;
constexpr Handler SCRIPT_CMD_DoDogItemScreen = ForwardLive<&MasterObject::DoDogItemScreen>;
constexpr Handler SCRIPT_CMD_DoJigsawScreen = ForwardLive<&MasterObject::DoJigsawScreen>;
constexpr Handler SCRIPT_CMD_DoFurnitureScreen = ForwardLive<&MasterObject::DoFurnitureScreen>;
constexpr Handler SCRIPT_CMD_DoSaveScreen = ForwardLive<&MasterObject::DoSaveScreen>;
constexpr Handler SCRIPT_CMD_SetDovricChallenge = ForwardLive<&MasterObject::SetDovricChallenge>;
constexpr Handler SCRIPT_CMD_DoHukamaruAddScreen = Forward<&MasterObject::DoHukamaruAddScreen>;
constexpr Handler SCRIPT_CMD_DoDownload = Forward<&MasterObject::DoDownload>;

// The puzzle keeper.
constexpr Handler SCRIPT_CMD_SetBabaParam = Forward<&MasterObject::SetBabaParam>;
constexpr Handler SCRIPT_CMD_LoadBabaData = Forward<&MasterObject::LoadBabaData>;
constexpr Handler SCRIPT_CMD_DoBabaAddScreen = Forward<&MasterObject::DoBabaAddScreen>;
