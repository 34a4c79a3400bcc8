// Text windows, choices, and the screens that an event opens.
#pragma once

#include "src/flow/commands/handler.h"
#include "src/graphics/object_manager.h"

// Text windows. K names the speaker. R chooses the left frame, L the right one and M the central one.

constexpr Handler SCRIPT_CMD_TextWindowK = ForwardUnlessDryRun<&MasterObject::TextWindow>;
constexpr Handler SCRIPT_CMD_SetTextWindowLeft = ForwardUnlessDryRun<&MasterObject::SetTextWindowLeft>;
constexpr Handler SCRIPT_CMD_SetTextWindowRight = ForwardUnlessDryRun<&MasterObject::SetTextWindowRight>;
constexpr Handler SCRIPT_CMD_SetTextWindowCenter = ForwardUnlessDryRun<&MasterObject::SetTextWindowCenter>;
constexpr Handler SCRIPT_CMD_SetWinNum = ForwardUnlessDryRun<&MasterObject::SetWinNum>;
constexpr Handler SCRIPT_CMD_TextWindow =
    ActUnlessDryRun([](MasterObject& target, int text) { target.TextWindow(text, kNoSpeaker); });

// The speaker of a window without K, which reads no token: no one.
struct Unspoken {};

template <>
inline Unspoken ReadArgument(ScriptRun&) {
    return {};
}

constexpr int SpeakerOf(int speaker) { return speaker; }
constexpr int SpeakerOf(Unspoken) { return kNoSpeaker; }

// Sets the frame, then shows the text, said by the speaker that `Speaker` reads. Those without K act in a
// dry run too.
template <void (MasterObject::*SetFrame)(), typename Speaker>
constexpr auto FramedTextWindow = [](MasterObject& target, int text, Speaker speaker) {
    (target.*SetFrame)();
    target.TextWindow(text, SpeakerOf(speaker));
};

constexpr Handler SCRIPT_CMD_TextWindowR = Act(FramedTextWindow<&MasterObject::SetTextWindowLeft, Unspoken>);
constexpr Handler SCRIPT_CMD_TextWindowL = Act(FramedTextWindow<&MasterObject::SetTextWindowRight, Unspoken>);
constexpr Handler SCRIPT_CMD_TextWindowM =
    Act(FramedTextWindow<&MasterObject::SetTextWindowCenter, Unspoken>);
constexpr Handler SCRIPT_CMD_TextWindowKR =
    ActUnlessDryRun(FramedTextWindow<&MasterObject::SetTextWindowLeft, int>);
constexpr Handler SCRIPT_CMD_TextWindowKL =
    ActUnlessDryRun(FramedTextWindow<&MasterObject::SetTextWindowRight, int>);
constexpr Handler SCRIPT_CMD_TextWindowKM =
    ActUnlessDryRun(FramedTextWindow<&MasterObject::SetTextWindowCenter, int>);

// Choices.
constexpr Handler SCRIPT_CMD_SetChoiceQuestion = ForwardUnlessDryRun<&MasterObject::SetChoiceQuestion>;
constexpr Handler SCRIPT_CMD_SetChoiceText1 = ForwardUnlessDryRun<&MasterObject::SetChoiceText1>;
constexpr Handler SCRIPT_CMD_SetChoiceText2 = ForwardUnlessDryRun<&MasterObject::SetChoiceText2>;
constexpr Handler SCRIPT_CMD_SetChoiceText3 = ForwardUnlessDryRun<&MasterObject::SetChoiceText3>;
constexpr Handler SCRIPT_CMD_ChoiceWindow2 = ForwardUnlessDryRun<&MasterObject::ChoiceWindow2>;
constexpr Handler SCRIPT_CMD_ChoiceWindow3 = ForwardUnlessDryRun<&MasterObject::ChoiceWindow3>;

// Rewards and other screens.
constexpr Handler SCRIPT_CMD_DoPrizeScreen = ForwardUnlessDryRun<&MasterObject::DoPrizeScreen>;
constexpr Handler SCRIPT_CMD_DoStockScreen = ForwardUnlessDryRun<&MasterObject::DoStockScreen>;
constexpr Handler SCRIPT_CMD_DoDogItemScreen = ForwardUnlessDryRun<&MasterObject::DoDogItemScreen>;
constexpr Handler SCRIPT_CMD_DoJigsawScreen = ForwardUnlessDryRun<&MasterObject::DoJigsawScreen>;
constexpr Handler SCRIPT_CMD_DoFurnitureScreen = ForwardUnlessDryRun<&MasterObject::DoFurnitureScreen>;
constexpr Handler SCRIPT_CMD_DoSaveScreen = ForwardUnlessDryRun<&MasterObject::DoSaveScreen>;
constexpr Handler SCRIPT_CMD_SetDovricChallenge = ForwardUnlessDryRun<&MasterObject::SetDovricChallenge>;
constexpr Handler SCRIPT_CMD_DoHukamaruAddScreen = Forward<&MasterObject::DoHukamaruAddScreen>;
constexpr Handler SCRIPT_CMD_DoDownload = Forward<&MasterObject::DoDownload>;

// The puzzle keeper.
constexpr Handler SCRIPT_CMD_SetBabaParam = Forward<&MasterObject::SetBabaParam>;
constexpr Handler SCRIPT_CMD_LoadBabaData = Forward<&MasterObject::LoadBabaData>;
constexpr Handler SCRIPT_CMD_DoBabaAddScreen = Forward<&MasterObject::DoBabaAddScreen>;
