// The handheld's sound players, over the audio kit. Without a working kit, every call does nothing.
#pragma once

#include <string_view>

inline constexpr int kFullVolume = 127;

enum VolumeType : int { kMusicVolume, kEffectVolume, kVolumeTypeCount };

// Plays one sound at a time.
struct SndHandle {
    struct SoundSlot* slot = nullptr;
};

void SND_Init();

// Loads the banks; called again after a change of language, for the voices.
void SND_LoadFile();

// Once a game frame: steps the fades and notices the sounds that have ended.
void SND_Main();

// Binds the handle to one of the eight slots, for good.
void SND_HandleInit(SndHandle* handle);

// True while the handle is playing.
bool SND_HandleIsValid(const SndHandle* handle);

// Each stops what the handle was playing, and answers whether the cue exists.
bool SND_ArcPlayerStartSeq(SndHandle* handle, int music);
bool SND_ArcPlayerStartSeqArc(SndHandle* handle, int group, std::string_view cue);
bool SND_ArcPlayerStartSeqArc(SndHandle* handle, int group, int effect);

// With 0 frames these act at once; otherwise they fade.
void SND_PlayerStopSeq(SndHandle* handle, int frames);
void SND_PlayerStopSeqBySeqArcNo(int group, int frames);
void SND_PlayerMoveVolume(SndHandle* handle, int volume, int frames);

void SND_PlayerPause(SndHandle* handle, bool pause);

// The player's own volume setting, 0 to kFullVolume.
void SND_PlayerSetPlayerVolume(VolumeType type, int volume);

int SND_PlayerCountPlayingSeqBySeqNo(int music);
int SND_PlayerCountPlayingSeqBySeqArcNo(int group);
int SND_PlayerCountPlayingSeqBySeqArcIdx(int group, int effect);

inline void SND_CaptureStopOutputEffect() {}
