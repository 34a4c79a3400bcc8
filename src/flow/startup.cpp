// SystemObject::Init, which stands here because it must name every part of the game.
#include "platform/files/file_system.h"
#include "platform/game_thread.h"
#include "src/core.h"
#include "src/extras/account/account.h"
#include "src/flow/commands/command_table.h"
#include "src/graphics/object_manager.h"
#include "src/graphics/touch_effect.h"
#include "src/state/param.h"
#include "src/widgets/band.h"

namespace {

// The platform's language is fixed before OS_Init; the game's own InitLanguage has to wait until
// systemData exists.
void StartPlatform() {
    OS_SetLanguage(kEnglish);
    OS_Init();
    OS_InitTick();
    GX_Init();
    FX_Init();
}

// These must exist before the first reset of aniMaster, since Reset and ResetMain go through
// objManager and objSubManager without a null test.
void CreateSceneObjects() {
    objManager = std::make_unique<ObjectManagerObject>();
    objSubManager = std::make_unique<ObjectManagerObject>();
    overlayLayer = std::make_unique<OverlayLayer>();
    touchEffect = std::make_unique<TouchEffect>();
    extraBand = std::make_unique<oBandObject>();
}

void StartDevices() {
    input.Init();
    sound.Init();
    video.Init();
    tBlockManager.Init();
    objTileManager.Init();
    bgManager.Init();
    aniMaster.Init();
    pen.Init();
}

void CreateGameState() {
    systemData = std::make_unique<SystemDataObject>();
    // The object is already in the global when Init runs, so whatever Init calls can reach it
    // through systemData.
    systemData->Init();
    systemData->InitLanguage();
    paramManager = std::make_unique<ParamObject>();
}

}  // namespace

// Later steps use what earlier ones made.
void SystemObject::Init() {
    FrameClock = 0;
    StartPlatform();
    oK7IDObject::Init();
    FS_Init(0);
    InitBackupMemory();
    SetupScriptCommands();
    CreateSceneObjects();
    StartDevices();
    CreateGameState();
    font.Init();
    video.Start();
    // The index is a part of systemData, so this cannot come before CreateGameState. DoStaffRoll
    // makes the same call when the story is over.
    systemData->saveIndex.Init();
}
