/*
 * Plays cues from three banks (music, effects, voices) through eight slots, each with its own
 * player, volume and fade. SND_HandleInit ties a handle to a slot, the start calls look a cue up
 * by name and play it there, and SND_Main steps the fades and clears the slots whose sound has
 * ended. SND_Init has to run before handles are bound: a slot bound while sound is off gets no
 * player and ignores every later call. What a player hears as its volume is the slot's own volume
 * times the setting for its VolumeType.
 */
#include "platform/sound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "device/audio_kit.h"
#include "platform/bridges/java.h"
#include "platform/files/file_system.h"
#include "platform/fixed_text.h"
#include "platform/game_thread.h"
#include "platform/os.h"

namespace {

constexpr int kNone = -1;
constexpr int kSlotCount = 8;
constexpr int kSampleRate = 48000;
constexpr AudioSettings kAudioSettings = {.serverFrequency = kTicksPerSecond, .sampleRate = kSampleRate};
constexpr VoicePoolSettings kVoicePool = {.voices = 8, .channels = 2, .sampleRate = kSampleRate};

// The id from criAtomDbas_Create. While it is kNone, sound counts as off.
int soundDbasId = kNone;
AudioBank* bgmBank = nullptr;
AudioBank* seBank = nullptr;
AudioBank* spBank = nullptr;
// Indexed by VolumeType, each entry from 0 to kFullVolume.
std::array<int, kVolumeTypeCount> soundTypeVolume{};

// A linear change of volume. The counter runs from 0 up to length, and a default Fade is an idle
// one.
struct Fade {
    int counter = 0;
    int length = 0;  // in frames; 0 while there is no fade
    int startVolume = 0;
    int endVolume = 0;
    bool stopsAtEnd = false;
};

}  // namespace

// The state of one player. Stopping clears the sound but keeps player and inUse, so the slot stays
// with its handle. The fields music, group and effect say what is playing, for the count queries,
// and are kNone where they do not apply.
struct SoundSlot {
    // Stays true after a sound runs out, until SND_Main notices and calls Stop.
    bool Playing() const { return player && playback != kNoPlayback; }

    bool Start(const AudioBank* bank, std::string_view cueName, VolumeType type);
    void Stop();
    void StopOver(int frames);
    void MoveVolume(int target, int frames);
    void ApplyVolume() const;
    void StepFade();

    AudioPlayer* player = nullptr;  // null while sound is off
    PlaybackId playback = kNoPlayback;
    bool inUse = false;
    int music = kNone;
    int group = kNone;
    int effect = kNone;
    int volume = 0;
    VolumeType volumeType = kMusicVolume;
    Fade fade;
};

// Stops the old sound before looking the cue up, so an unknown cue leaves the slot silent. The
// volume goes back to full, so nothing of an earlier fade carries over.
bool SoundSlot::Start(const AudioBank* bank, std::string_view cueName, VolumeType type) {
    Stop();
    CueInfo cue;
    if (!criAtomExAcb_GetCueInfoByName(bank, Path(cueName).c_str(), &cue)) return false;
    volumeType = type;
    volume = kFullVolume;
    criAtomExPlayer_SetCueId(player, bank, cue.id);
    // Comes before the start, so that the sound begins at the right volume. With no playback yet,
    // this only sets the player.
    ApplyVolume();
    playback = criAtomExPlayer_Start(player);
    return true;
}

// Needs a player, which callers check first. The volume is left alone, since Start sets it anew.
void SoundSlot::Stop() {
    criAtomExPlayer_Stop(player);
    playback = kNoPlayback;
    music = group = effect = kNone;
    fade = {};
}

// The fade sets out from the present volume, so one that interrupts another does not jump.
void SoundSlot::StopOver(int frames) {
    if (frames > 0) {
        fade = {.length = frames, .startVolume = volume, .endVolume = 0, .stopsAtEnd = true};
    } else {
        Stop();
    }
}

// Replaces any running fade when frames is positive, and with it a stop that was due at its end.
void SoundSlot::MoveVolume(int target, int frames) {
    if (frames > 0) {
        fade = {.length = frames, .startVolume = volume, .endVolume = target};
    } else {
        volume = target;
        ApplyVolume();
    }
}

// Scales both volumes to a factor from 0 to 1: a slot at 64 with its type at 127 gives 8128 /
// 16129, about 0.5. A sound already playing takes the new value only through
// criAtomExPlayer_Update.
void SoundSlot::ApplyVolume() const {
    const float product = static_cast<float>(volume * soundTypeVolume[volumeType]);
    criAtomExPlayer_SetVolume(player, product / (kFullVolume * kFullVolume));
    if (Playing()) criAtomExPlayer_Update(player, playback);
}

// Counts first and computes after, so the last step lands exactly on endVolume. From 127 to 0 over
// 4 frames the volume goes 95, 63, 31, 0. The 64-bit `done` keeps the products from overflowing.
void SoundSlot::StepFade() {
    if (fade.length == 0) return;
    const int64_t done = ++fade.counter;
    volume =
        static_cast<int>((fade.startVolume * (fade.length - done) + fade.endVolume * done) / fade.length);
    ApplyVolume();
    if (done < fade.length) return;
    if (fade.stopsAtEnd) Stop();
    fade = {};
}

namespace {

std::array<SoundSlot, kSlotCount> soundSlots;

bool SoundIsOn() { return soundDbasId != kNone; }

// Null for a handle that cannot play.
SoundSlot* SlotOf(const SndHandle* handle) {
    return handle->slot && handle->slot->player ? handle->slot : nullptr;
}

// Goes through the localized lookup, which is why loading a bank again after a change of language
// can find another file. The kit needs the Java VM and the activity to read from the app's assets.
Path SoundFile(std::string_view name) {
    Path path("/sound/");
    path += name;
    criFs_EnableAssetsAccess_ANDROID(javaVM, activityRef);
    return FS_GetLocalizedFileName(path).path;
}

// Pads to three digits: "BGM" and 7 give "BGM_007". Larger numbers simply take more digits.
Path NumberedCue(const char* prefix, int number) {
    Path name;
    const std::span<char> bytes = name;
    std::snprintf(bytes.data(), bytes.size(), "%s_%03d", prefix, number);
    return name;
}

template <typename Predicate>
int CountPlaying(Predicate matches) {
    const auto counts = [&](const SoundSlot& slot) { return slot.Playing() && matches(slot); };
    return static_cast<int>(std::ranges::count_if(soundSlots, counts));
}

}  // namespace

void SND_Init() {
    soundDbasId = kNone;
    // Set before the kit is initialized, so that errors during start-up are reported too.
    criErr_SetCallback([](AudioError error) { OS_Printf("%s\n", criErr_ConvertIdToMessage(error)); });
    criAtom_SetUserMallocFunction(std::malloc);
    criAtom_SetUserFreeFunction(std::free);
    criAtomEx_Initialize_ANDROID(&kAudioSettings);
    soundDbasId = criAtomDbas_Create();
    if (!criAtomEx_RegisterAcfFile(SoundFile("QZ7.acf").c_str())) return;
    criAtomExVoicePool_AllocateHcaVoicePool(&kVoicePool);
    criAtomExVoicePool_AllocateHcaMxVoicePool(&kVoicePool);
    SND_LoadFile();
    soundTypeVolume.fill(kFullVolume);
}

// The music and effect banks are loaded once and kept; the voice bank is replaced on each call.
void SND_LoadFile() {
    if (!SoundIsOn()) return;
    if (spBank) criAtomExAcb_Release(spBank);
    if (!bgmBank) {
        bgmBank = criAtomExAcb_LoadAcbFile(SoundFile("bgm.acb").c_str(), SoundFile("bgm.awb").c_str());
    }
    if (!seBank) seBank = criAtomExAcb_LoadAcbFile(SoundFile("se.acb").c_str(), nullptr);
    spBank = criAtomExAcb_LoadAcbFile(SoundFile("sp.acb").c_str(), nullptr);
}

// Until this has run, a sound that has just ended still counts as playing in SND_HandleIsValid and
// the count functions.
void SND_Main() {
    for (SoundSlot& slot : soundSlots) {
        slot.StepFade();
        if (slot.Playing() && criAtomExPlayback_GetStatus(slot.playback) == PlaybackStatus::Removed) {
            slot.Stop();
        }
    }
    criAtomEx_ExecuteMain();
}

// Takes the first free slot and never gives it back, so call it once per handle. When all eight
// are taken the handle is left as it was.
void SND_HandleInit(SndHandle* handle) {
    const auto slot = std::ranges::find(soundSlots, false, &SoundSlot::inUse);
    if (slot == soundSlots.end()) return;
    *slot = {.player = SoundIsOn() ? criAtomExPlayer_Create() : nullptr, .inUse = true};
    handle->slot = &*slot;
}

bool SND_HandleIsValid(const SndHandle* handle) { return handle->slot && handle->slot->Playing(); }

bool SND_ArcPlayerStartSeq(SndHandle* handle, int music) {
    SoundSlot* slot = SlotOf(handle);
    if (!slot || !slot->Start(bgmBank, NumberedCue("BGM", music), kMusicVolume)) return false;
    // Set after Start, which clears it by way of Stop.
    slot->music = music;
    return true;
}

bool SND_ArcPlayerStartSeqArc(SndHandle* handle, int group, std::string_view cue) {
    // The cue's second letter picks the bank: 'P' means voices, while "SE_004" goes to the
    // effects. The size test keeps short names from being read past their end.
    const bool isVoice = cue.size() > 1 && cue[1] == 'P';
    SoundSlot* slot = SlotOf(handle);
    if (!slot || !slot->Start(isVoice ? spBank : seBank, cue, kEffectVolume)) return false;
    slot->group = group;
    return true;
}

bool SND_ArcPlayerStartSeqArc(SndHandle* handle, int group, int effect) {
    if (!SND_ArcPlayerStartSeqArc(handle, group, NumberedCue("SE", effect))) return false;
    // The slot needs no null check here, because the call above succeeds only with a usable one.
    handle->slot->effect = effect;
    return true;
}

void SND_PlayerStopSeq(SndHandle* handle, int frames) {
    if (SoundSlot* slot = SlotOf(handle)) slot->StopOver(frames);
}

void SND_PlayerStopSeqBySeqArcNo(int group, int frames) {
    for (SoundSlot& slot : soundSlots) {
        // Slots that no handle has taken have no player to stop.
        if (slot.player && slot.group == group) slot.StopOver(frames);
    }
}

void SND_PlayerMoveVolume(SndHandle* handle, int volume, int frames) {
    if (SoundSlot* slot = SlotOf(handle)) slot->MoveVolume(std::clamp(volume, 0, kFullVolume), frames);
}

void SND_PlayerPause(SndHandle* handle, bool pause) {
    if (SoundSlot* slot = SlotOf(handle)) criAtomExPlayer_Pause(slot->player, pause);
}

// Slots that are not playing pick the setting up at their next Start.
void SND_PlayerSetPlayerVolume(VolumeType type, int volume) {
    soundTypeVolume[type] = std::clamp(volume, 0, kFullVolume);
    for (const SoundSlot& slot : soundSlots) {
        if (slot.Playing() && slot.volumeType == type) slot.ApplyVolume();
    }
}

int SND_PlayerCountPlayingSeqBySeqNo(int music) {
    return CountPlaying([&](const SoundSlot& slot) { return slot.music == music; });
}

// Music plays with kNone as its group, so without this test a query for kNone would count it.
int SND_PlayerCountPlayingSeqBySeqArcNo(int group) {
    return group == kNone ? 0 : CountPlaying([&](const SoundSlot& slot) { return slot.group == group; });
}

// An effect started by cue name keeps kNone as its number, so only the group count finds it by
// group alone.
int SND_PlayerCountPlayingSeqBySeqArcIdx(int group, int effect) {
    return CountPlaying([&](const SoundSlot& slot) { return slot.group == group && slot.effect == effect; });
}
