// Music, effects, and the cues of the next movie.
#pragma once

#include <array>

#include "src/flow/commands/handler.h"
#include "src/sound/sound.h"
#include "src/state/system_data.h"
#include "src/story/movie/movie_player.h"

// An effect number that goes straight to the player, not a key into kKeyedSounds.
inline constexpr int kSoundBridge = 700;

// The effects of PlaySound, by its key.
inline constexpr std::array<int, 56> kKeyedSounds = {
    -1,  0,   11,  9,   54,  55,  0,   710, 711, 715, 716, 717, 718, 720, 721, 722, 50,  34,  35,
    737, 732, 742, 743, 744, 745, 746, 741, 747, 748, 735, 749, 738, 750, 740, 754, 755, 756, 751,
    752, -1,  58,  59,  50,  51,  45,  3,   762, 758, 763, 759, 760, 762, 736, 757, 764, 752,
};
// A key, not an effect. Keys 1 and 6 both stand for effect 0 in kKeyedSounds, so the need for the
// extra load can't be told from the effect number.
inline constexpr int kVoiceKey = 6;
inline constexpr int kVoiceKeyGroup = 2;

// Effects.

constexpr Handler SCRIPT_CMD_PlaySound = ActUnlessDryRun([](int key) {
    // The index test comes first because it guards the table read after it. Key 2 gives effect 11;
    // key 56 is one past the end and is ignored, as is an entry equal to kNoSound.
    if (!IsIndex(key, kKeyedSounds) || kKeyedSounds[key] == kNoSound) return;
    // Loaded before the play call below, so that the group is there when the effect starts.
    if (key == kVoiceKey) sound.LoadSP(kVoiceKeyGroup);
    sound.PlaySound(kKeyedSounds[key]);
});

// Takes the effect number itself, without the table or its range test.
constexpr Handler SCRIPT_CMD_PlaySoundDirect = ActUnlessDryRun([](int effect) { sound.PlaySound(effect); });
constexpr Handler SCRIPT_CMD_PlayBridgeSound = ActUnlessDryRun([] { sound.PlaySound(kSoundBridge); });

// Music.
constexpr Handler SCRIPT_CMD_PlayBGM = ActUnlessDryRun([](int music) { sound.PlaySeq(music); });
// The second script value is accepted and dropped, so the parameter has to stay.
constexpr Handler SCRIPT_CMD_LoadPlayBGM = ActUnlessDryRun([](int music, int) { sound.PlayBGM(music); });
// The script still passes a number to this fade and the next, but neither sound call takes one.
constexpr Handler SCRIPT_CMD_FadeOutBGM = ActUnlessDryRun([](int) { sound.FadeOutBGM(); });
constexpr Handler SCRIPT_CMD_FadeInBGM = ActUnlessDryRun([](int) { sound.FadeInBGM(); });
constexpr Handler SCRIPT_CMD_FadeOutBGMScript = ActUnlessDryRun([] { sound.FadeOutBGMScript(); });
constexpr Handler SCRIPT_CMD_FadeInBGMScript = ActUnlessDryRun([] { sound.FadeInBGMScript(); });
constexpr Handler SCRIPT_CMD_FadeOutBGMQuick = ActUnlessDryRun([] { sound.FadeOutBGMQuick(); });
constexpr Handler SCRIPT_CMD_FadeToVolumeBGM =
    ActUnlessDryRun([](int volume, int frames) { sound.FadeToVolumeBGM(volume, frames); });

// Groups.

constexpr Handler SCRIPT_CMD_LoadOtherSoundGroup =
    ActUnlessDryRun([](int group) { sound.LoadOtherGroup(group); });

// LoadEventGroup takes no event number, so the wanted event is made current just for the call.
constexpr Handler SCRIPT_CMD_LoadEventSoundGroup = ActUnlessDryRun([](int event) {
    const int current = systemData->currentEvent;
    systemData->SetCurrentEvent(event);
    sound.LoadEventGroup();
    // Put back before the script goes on, since other commands read the current event:
    // SetEventFinished, for one, would otherwise finish the wrong event.
    systemData->SetCurrentEvent(current);
});

// Movies.

constexpr Handler SCRIPT_CMD_SetMovie = ForwardUnlessDryRun<&MasterObject::SetMovie>;
// Notes the number without touching the game mode, so no movie is started by this alone.
constexpr Handler SCRIPT_CMD_SetMovieNum =
    ActUnlessDryRun([](int movie) { systemData->movieNumber = movie; });

// Nothing plays inside the command. The movie starts once MainLoop finds this mode and calls
// DoMovieDual.
constexpr Handler SCRIPT_CMD_PlayMovieDual = ActUnlessDryRun([](int movie) {
    systemData->GameMode = Mode::MovieDual;
    systemData->movieNumber = movie;
});

// The movie cues from here on are handed to moviePlayer with their frame or start time as data;
// the command itself does not wait for that moment.
constexpr Handler SCRIPT_CMD_PlayBGMWait =
    ActUnlessDryRun([](int frame, int fadeFrames, int volume, int music) {
        moviePlayer.PlayBGMWait(frame, fadeFrames, volume, music);
    });
constexpr Handler SCRIPT_CMD_FadeBGMWait = ActUnlessDryRun(
    [](int frame, int fadeFrames, int volume) { moviePlayer.FadeBGMWait(frame, fadeFrames, volume); });
constexpr Handler SCRIPT_CMD_PlayMovieSound =
    ActUnlessDryRun([](int frame, int effect) { moviePlayer.PlayMovieSound(frame, effect); });
constexpr Handler SCRIPT_CMD_SetSubTitle = ActUnlessDryRun(
    [](int text, float start, float length) { moviePlayer.SetSubTitle(text, start, length); });
