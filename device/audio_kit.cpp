#include "device/audio_kit.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "device/audio/bank.h"
#include "device/audio/mixer.h"
#include "device/audio_output.h"
#include "device/package.h"

struct AudioPlayer {
    const AudioBank* bank = nullptr;
    int cueId = 0;
    float volume = 1;
    PlaybackId playback = kNoPlayback;
};

namespace {

struct Kit {
    void (*onError)(AudioError) = nullptr;
    audio_output::CueListener listener;
    BankAllocator allocator;
    AAssetManager* package = nullptr;
    uint32_t framesPerServerCall = 0;  // 0 until the kit is initialised
    std::vector<std::unique_ptr<AudioBank>> banks;
    std::deque<AudioPlayer> players;
    Mixer mixer;
};

// Never destroyed: the sound card's thread may outlive the statics.
Kit& kit = *std::make_unique<Kit>().release();

// Answers `ok`, after reporting the error if it is false.
bool Check(bool ok, AudioError error) {
    if (!ok && kit.onError) kit.onError(error);
    return ok;
}

void AddVoicePool(const VoicePoolSettings& pool) {
    const bool playable =
        pool.channels == audio_output::kChannels && pool.sampleRate == audio_output::kSampleRate;
    if (Check(playable, AudioError::BadSettings)) kit.mixer.AddVoices(pool.voices);
}

}  // namespace

void criErr_SetCallback(void (*callback)(AudioError)) { kit.onError = callback; }

const char* criErr_ConvertIdToMessage(AudioError error) {
    switch (error) {
        case AudioError::BadSettings: return "The output cannot play with these settings.";
        case AudioError::NotInitialized: return "The audio kit is not initialised.";
        case AudioError::BadProject: return "The sound project is missing or damaged.";
        case AudioError::BadBank: return "A sound bank is missing or damaged.";
        case AudioError::NoCue: return "The player has no cue.";
        case AudioError::NoVoice: return "No voice is free.";
    }
    return "Unknown audio error.";
}

void criAtom_SetUserMallocFunction(void* (*allocate)(size_t)) { kit.allocator.allocate = allocate; }
void criAtom_SetUserFreeFunction(void (*release)(void*)) { kit.allocator.release = release; }

void criAtomEx_Initialize_ANDROID(const AudioSettings* settings) {
    const bool playable = settings->sampleRate == audio_output::kSampleRate && settings->serverFrequency > 0;
    if (!Check(playable, AudioError::BadSettings)) return;
    kit.framesPerServerCall = settings->sampleRate / settings->serverFrequency;
}

int criAtomDbas_Create() { return Check(kit.framesPerServerCall > 0, AudioError::NotInitialized) ? 0 : -1; }

void criFs_EnableAssetsAccess_ANDROID(JavaVM* /*vm*/, jobject /*activity*/) {
    kit.package = MountedPackage();
}

bool criAtomEx_RegisterAcfFile(const char* name) {
    return Check(IsProjectFile(kit.package, name), AudioError::BadProject);
}

void criAtomExVoicePool_AllocateHcaVoicePool(const VoicePoolSettings* settings) { AddVoicePool(*settings); }
void criAtomExVoicePool_AllocateHcaMxVoicePool(const VoicePoolSettings* settings) { AddVoicePool(*settings); }

void criAtomEx_ExecuteMain() { kit.mixer.Skip(kit.framesPerServerCall); }

void criAtomEx_StopSound_ANDROID() { kit.mixer.SetSuspended(true); }
void criAtomEx_StartSound_ANDROID() { kit.mixer.SetSuspended(false); }

AudioBank* criAtomExAcb_LoadAcbFile(const char* name, const char* streamName) {
    auto bank = AudioBank::Load(kit.package, name, streamName, kit.allocator);
    if (!Check(bank != nullptr, AudioError::BadBank)) return nullptr;
    return kit.banks.emplace_back(std::move(bank)).get();
}

void criAtomExAcb_Release(AudioBank* bank) {
    if (!bank) return;
    kit.mixer.StopAllOf(*bank);
    for (AudioPlayer& player : kit.players) {
        if (player.bank == bank) player.bank = nullptr;
    }
    std::erase_if(kit.banks, [&](const auto& loaded) { return loaded.get() == bank; });
}

bool criAtomExAcb_GetCueInfoByName(const AudioBank* bank, const char* name, CueInfo* info) {
    const std::optional<int> id = bank ? bank->FindCue(name) : std::nullopt;
    if (!id) {
        if (kit.listener.missing) kit.listener.missing(name);
        return false;
    }
    info->id = *id;
    return true;
}

AudioPlayer* criAtomExPlayer_Create() { return &kit.players.emplace_back(); }

void criAtomExPlayer_SetCueId(AudioPlayer* player, const AudioBank* bank, int id) {
    player->bank = bank;
    player->cueId = id;
}

void criAtomExPlayer_SetVolume(AudioPlayer* player, float volume) {
    player->volume = std::clamp(volume, 0.0f, 1.0f);
}

void criAtomExPlayer_Update(AudioPlayer* player, PlaybackId playback) {
    kit.mixer.SetVolume(playback, player->volume);
}

PlaybackId criAtomExPlayer_Start(AudioPlayer* player) {
    criAtomExPlayer_Stop(player);
    const Cue* cue = player->bank ? player->bank->GetCue(player->cueId) : nullptr;
    if (!Check(cue != nullptr, AudioError::NoCue)) return kNoPlayback;
    player->playback = kit.mixer.Start(*player->bank, *cue, player->volume);
    if (!Check(player->playback != kNoPlayback, AudioError::NoVoice)) return kNoPlayback;
    if (kit.listener.started) kit.listener.started(cue->name);
    return player->playback;
}

void criAtomExPlayer_Stop(AudioPlayer* player) {
    kit.mixer.Stop(std::exchange(player->playback, kNoPlayback));
}

void criAtomExPlayer_Pause(AudioPlayer* player, bool pause) { kit.mixer.SetPaused(player->playback, pause); }

PlaybackStatus criAtomExPlayback_GetStatus(PlaybackId playback) {
    return kit.mixer.IsPlaying(playback) ? PlaybackStatus::Playing : PlaybackStatus::Removed;
}

void audio_output::SetAttached(bool attached) { kit.mixer.SetAttached(attached); }
void audio_output::Mix(std::span<int16_t> samples) { kit.mixer.Mix(samples); }
void audio_output::SetCueListener(CueListener listener) { kit.listener = std::move(listener); }
