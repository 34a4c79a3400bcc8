// The tables of the side stories and the bonus points, and the commands without an effect.
#pragma once

#include "src/flow/commands/handler.h"

// The hotel.
constexpr Handler SCRIPT_CMD_AddDovricFurniture = Forward<&MasterObject::AddDovricFurniture>;
// The furniture, text and hint tables are filled in a dry run too, since Forward acts there. The
// tokens and their order follow from the parameters of the MasterObject method, so a change to
// those also changes what the scripts have to supply.
constexpr Handler SCRIPT_CMD_AddTamoFurniture = Forward<&MasterObject::AddTamoFurniture>;
constexpr Handler SCRIPT_CMD_AddDovricItemText = Forward<&MasterObject::AddDovricItemText>;
constexpr Handler SCRIPT_CMD_AddTamoItemText = Forward<&MasterObject::AddTamoItemText>;
constexpr Handler SCRIPT_CMD_AddDovricItemTextParent = Forward<&MasterObject::AddDovricItemTextParent>;
constexpr Handler SCRIPT_CMD_AddTamoItemTextParent = Forward<&MasterObject::AddTamoItemTextParent>;
constexpr Handler SCRIPT_CMD_AddDovricHint = Forward<&MasterObject::AddDovricHint>;
constexpr Handler SCRIPT_CMD_AddTamoHint = Forward<&MasterObject::AddTamoHint>;
// Differs from its neighbours: a dry run reads the arguments but sets no name.
constexpr Handler SCRIPT_CMD_SetItemName = ForwardUnlessDryRun<&MasterObject::SetItemName>;

// The robot dog.
constexpr Handler SCRIPT_CMD_AddDogPart = Forward<&MasterObject::AddDogPart>;

// The point tables.
constexpr Handler SCRIPT_CMD_SetCharmPoint = Forward<&MasterObject::SetCharmPoint>;
constexpr Handler SCRIPT_CMD_SetK7iDPoint = Forward<&MasterObject::SetK7iDPoint>;
constexpr Handler SCRIPT_CMD_SetTopSecretPoint = Forward<&MasterObject::SetTopSecretPoint>;

// Without an effect.
constexpr Handler SCRIPT_CMD_AddStoryScript = Ignore<ShortText, Text>;
// Ignore<> takes no token, so an argument written after one of these would be left for the next
// read.
constexpr Handler SCRIPT_CMD_SaveTextureMemoryState = Ignore<>;
constexpr Handler SCRIPT_CMD_SetButtonAnswerWifi = Ignore<>;
constexpr Handler SCRIPT_CMD_SetNumberAnswerWifi = Ignore<>;
constexpr Handler SCRIPT_CMD_SetLetterAnswerWifi = Ignore<>;
constexpr Handler SCRIPT_CMD_SetHiraganaAnswerWifi = Ignore<>;
constexpr Handler SCRIPT_CMD_SetKatakanaAnswerWifi = Ignore<>;
// A text or a float also moves the run on by one token; intArg then just keeps its old value,
// which is dropped.
constexpr Handler SCRIPT_CMD_Reserved256 = Ignore<int>;  // one token, of any type
