// The audio kit: banks of named cues (see sound_bank.h), and players that each play one cue at a time.
// It is called from one thread at a time. What goes wrong is told to the error callback.
#pragma once

#include <jni.h>

#include <cstddef>

class AudioBank;
struct AudioPlayer;

// Names one start of a cue.
using PlaybackId = int;
inline constexpr PlaybackId kNoPlayback = -1;

enum class PlaybackStatus { Playing = 2, Removed = 3 };

enum class AudioError { BadSettings, NotInitialized, BadProject, BadBank, NoCue, NoVoice };

struct AudioSettings {
    int serverFrequency = 0;  // calls of criAtomEx_ExecuteMain a second
    int sampleRate = 0;       // must be that of the output
};

struct VoicePoolSettings {
    int voices = 0;
    int channels = 0;
    int sampleRate = 0;
};

struct CueInfo {
    int id = 0;
};

extern "C" {

// Setting up.

void criErr_SetCallback(void (*callback)(AudioError error));
const char* criErr_ConvertIdToMessage(AudioError error);

// Where the memory for the banks comes from.
void criAtom_SetUserMallocFunction(void* (*allocate)(size_t size));
void criAtom_SetUserFreeFunction(void (*release)(void* block));

void criAtomEx_Initialize_ANDROID(const AudioSettings* settings);

// The streaming database's id; -1 when the kit is not initialised.
int criAtomDbas_Create();

// From now on, file names are those of the activity's package. Before, no file is found.
void criFs_EnableAssetsAccess_ANDROID(JavaVM* vm, jobject activity);

bool criAtomEx_RegisterAcfFile(const char* name);

// Each adds to the number of cues that can sound at once.
void criAtomExVoicePool_AllocateHcaVoicePool(const VoicePoolSettings* settings);
void criAtomExVoicePool_AllocateHcaMxVoicePool(const VoicePoolSettings* settings);

// Running.

// The server call, due once a frame.
void criAtomEx_ExecuteMain();

// Silences the output and holds every playback where it is, and lets them go on.
void criAtomEx_StopSound_ANDROID();
void criAtomEx_StartSound_ANDROID();

// Banks.

// Null when a file is missing or damaged. `streamName` is null for a bank that streams nothing.
AudioBank* criAtomExAcb_LoadAcbFile(const char* name, const char* streamName);

// Also ends the playbacks of the bank's cues.
void criAtomExAcb_Release(AudioBank* bank);

// A null bank has no cues.
bool criAtomExAcb_GetCueInfoByName(const AudioBank* bank, const char* name, CueInfo* info);

// Players, which last as long as the kit.

AudioPlayer* criAtomExPlayer_Create();

// The cue and the volume (0 to 1) of the next start.
void criAtomExPlayer_SetCueId(AudioPlayer* player, const AudioBank* bank, int id);
void criAtomExPlayer_SetVolume(AudioPlayer* player, float volume);

// Gives the player's volume to a playback that it has started already.
void criAtomExPlayer_Update(AudioPlayer* player, PlaybackId playback);

// Replaces whatever the player was playing, paused or not. kNoPlayback without a cue or a free voice.
PlaybackId criAtomExPlayer_Start(AudioPlayer* player);
void criAtomExPlayer_Stop(AudioPlayer* player);
void criAtomExPlayer_Pause(AudioPlayer* player, bool pause);

// A paused playback counts as playing.
PlaybackStatus criAtomExPlayback_GetStatus(PlaybackId playback);
}
