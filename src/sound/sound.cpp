/*
 * Plays music, effects and voices, with a handle for each kind, and switches sound groups as the
 * game changes screens. The group loaders look up numbers in soundGroupTable and pass them to
 * LoadGroups, which stops the looping sounds and waits for the old groups to fall silent before
 * the new numbers are recorded. Of the three music numbers, currentBGM_ is the music chosen,
 * loadedBGM_ is what the next load is compared with, and playingBGM_ is what AutoPlayBGM takes to
 * be audible. Init has to run first, since it sets up the handles.
 */
#include "src/sound/sound.h"

#include <algorithm>

#include "platform/game_thread.h"
#include "platform/os.h"
#include "src/graphics/video.h"
#include "src/sound/sound_groups.h"
#include "src/state/system_data.h"
#include "src/text/format.h"

namespace {

// Fades, in frames.
constexpr int kAtOnce = 0;
constexpr int kShortFade = 5;
constexpr int SND_FADEOUTBGM_QUICK = 10;
constexpr int kSystemFade = 30;
constexpr int kStreamFade = 60;
constexpr int SND_FADEOUTBGM_B = 100;
constexpr int SND_FADEINBGM_A = 100;

// Longer than any effect or spoken line. What still plays after this is a loop that nobody will stop.
constexpr int kLongestWait = 30 * kTicksPerSecond;

// The ending's two pieces share a group.
constexpr int kMusicEndingFirst = 18;
constexpr int kMusicEndingSecond = 19;

constexpr int kSoundWalking = 15;
constexpr int kSoundCar = 701;

// Downloaded puzzles borrow the groups of a built-in one, by their kind.
constexpr int kKindWithOwnSounds = 3;
// A puzzle number, not a kind, although both happen to be 3.
constexpr int kPuzzleOfThatKind = 3;
constexpr int kPuzzleOfOtherKinds = 30;

}  // namespace

SoundObject sound;

void SoundObject::Init() {
    OS_Printf("Sound Init\n");
    loadedBGM_ = seGroup1_ = seGroup2_ = spGroup_ = kNone;
    SND_Init();
    for (SndHandle* handle :
         {&music_, &effect_, &groupVoice_, &voice_, &car_.handle, &text_, &walking_.handle, &loop_.handle}) {
        SND_HandleInit(handle);
    }
}

// Music.

void SoundObject::LoadBGMDirect(int music) {
    // Marked as playing, so that a following AutoPlayBGM does not start it over.
    if (music == loadedBGM_) {
        playingBGM_ = currentBGM_;
        return;
    }
    StopSeq(kSystemFade);
    // Going from 18 to 19 needs no wait. loadedBGM_ stays 18, and only the current number changes.
    if (music == kMusicEndingSecond && loadedBGM_ == kMusicEndingFirst) {
        currentBGM_ = music;
        return;
    }
    StopLoopSound();
    StopMoveSound();
    // currentBGM_ still names the old music here, so the wait has to come before the assignment
    // below.
    WaitForSilence({seGroup1_, seGroup2_, spGroup_}, currentBGM_);
    loadedBGM_ = currentBGM_ = music;
}

void SoundObject::AutoPlayBGM() {
    if (systemData->GameMode == Mode::Reset) return;
    // The first call always starts the current music. Later ones skip number 0 and music already
    // marked as playing; after a fade-out playingBGM_ is kNone, so the same music starts again.
    if (started_ && (currentBGM_ == 0 || currentBGM_ == playingBGM_)) return;
    started_ = true;
    StartCurrentBGM();
}

void SoundObject::PlayBGM(int music) {
    LoadBGMDirect(music);
    StartCurrentBGM();
}

void SoundObject::StartCurrentBGM() {
    PlaySeq(currentBGM_);
    // Comes after PlaySeq because the volume is set through music_, which now belongs to the new
    // sequence.
    FadeInBGM();
}

void SoundObject::PlaySeq(int music) {
    // Records the current music, not `music`. If 7 is played while 3 is current, AutoPlayBGM
    // compares 3 with 3 and leaves 7 alone.
    playingBGM_ = currentBGM_;
    SND_PlayerStopSeq(&music_, kAtOnce);
    SND_ArcPlayerStartSeq(&music_, music);
}

void SoundObject::StopSeq(int frames) {
    SND_PlayerStopSeq(&music_, frames);
    playingBGM_ = kNone;
}

void SoundObject::PauseBGM(bool pause) { SND_PlayerPause(&music_, pause); }
void SoundObject::SaveBGM() { savedBGM = loadedBGM_; }
void SoundObject::ForceBGMLoad() { loadedBGM_ = kNone; }
bool SoundObject::PlayingBGM() const { return SND_PlayerCountPlayingSeqBySeqNo(kMusicEndingSecond) > 0; }

void SoundObject::FadeInBGM() { FadeIn(kAtOnce); }
void SoundObject::FadeInStream() { FadeIn(kStreamFade); }
void SoundObject::FadeInBGMScript() { FadeIn(SND_FADEINBGM_A); }
void SoundObject::FadeOutBGMQuick() { FadeOut(SND_FADEOUTBGM_QUICK); }
void SoundObject::FadeOutBGMSystem() { FadeOut(kSystemFade); }
void SoundObject::FadeOutStream() { FadeOut(kStreamFade); }
void SoundObject::FadeOutBGM() { FadeOut(SND_FADEOUTBGM_B); }
void SoundObject::FadeOutBGMScript() { FadeOut(SND_FADEOUTBGM_B); }
void SoundObject::FadeToVolumeBGM(int volume, int frames) { SND_PlayerMoveVolume(&music_, volume, frames); }

void SoundObject::FadeIn(int frames) {
    FadeToVolumeBGM(kFullVolume, frames);
    playingBGM_ = currentBGM_;
}

// The sequence is not stopped but runs on at volume 0, so a later FadeIn makes it audible again
// without a restart.
void SoundObject::FadeOut(int frames) {
    FadeToVolumeBGM(0, frames);
    playingBGM_ = kNone;
}

// Groups.

void SoundObject::LoadRoomGroup() { LoadGroups(soundGroupTable::Room(systemData->currentRoom)); }

void SoundObject::LoadPuzzleGroup() {
    int puzzle = systemData->currentQuestion;
    // A negative number takes the groups of puzzle 3 if the kind is 3, and otherwise those of
    // puzzle 30.
    if (puzzle < 0) {
        puzzle = systemData->questionKind == kKindWithOwnSounds ? kPuzzleOfThatKind : kPuzzleOfOtherKinds;
    }
    LoadGroups(soundGroupTable::Puzzle(puzzle));
}

void SoundObject::LoadEventGroup() {
    if (systemData->currentEvent == kEventKeepSounds) return;
    SoundGroups groups = soundGroupTable::Event(systemData->currentEvent);
    if (!groups.music) groups.music = savedBGM;
    LoadGroups(groups);
}

void SoundObject::LoadOtherGroup(int screen) { LoadGroups(soundGroupTable::OtherScreen(screen)); }

void SoundObject::LoadGroups(const SoundGroups& groups) {
    // Without a music number the present music stays. With one, its load already waits for the old
    // effect groups, so LoadSEGroup seldom has to wait again.
    if (groups.music) LoadBGMDirect(*groups.music);
    LoadSEGroup(groups.seGroup1, groups.seGroup2);
}

void SoundObject::LoadSEGroup(int group1, int group2) {
    // The order counts: changing from groups 5 and 6 to 6 and 5 is a new load.
    if (group1 == seGroup1_ && group2 == seGroup2_) return;
    StopLoopSound();
    StopMoveSound();
    WaitForSilence({seGroup1_, seGroup2_});
    seGroup1_ = group1;
    seGroup2_ = group2;
}

void SoundObject::LoadSP(int group) {
    SND_PlayerStopSeq(&groupVoice_, kShortFade);
    WaitForSilence({spGroup_});
    spGroup_ = group;
}

// Returns without ending a frame if all is quiet already. After kLongestWait frames it cuts off
// the groups that still sound, but not the music.
void SoundObject::WaitForSilence(std::initializer_list<int> groups, std::optional<int> music) {
    const auto sounding = [](int group) { return SND_PlayerCountPlayingSeqBySeqArcNo(group) > 0; };
    for (int frame = 0; frame < kLongestWait; ++frame) {
        const bool musicPlays = music && SND_PlayerCountPlayingSeqBySeqNo(*music) > 0;
        if (!musicPlays && std::ranges::none_of(groups, sounding)) return;
        video.WaitVSync();
    }
    for (const int group : groups) {
        if (sounding(group)) SND_PlayerStopSeqBySeqArcNo(group, kAtOnce);
    }
    // The loaders do not stop the car sound, so the cut above may have ended it. Without this its
    // flag would stay set and StartCarSound would do nothing.
    car_.on = car_.on && SND_HandleIsValid(&car_.handle);
}

// Effects and voices.

void SoundObject::PlaySound(int effect) {
    if (effect == kSoundGroupVoice) {
        PlaySP(effect);
    } else if (effect != kNoSound) {
        SND_ArcPlayerStartSeqArc(&effect_, seGroup1_, effect);
    }
}

void SoundObject::PlaySP(int voice) {
    // The number only decides whether to play; the cue's name comes from the group, so group 7
    // plays "SP_007".
    if (voice != kNoSound) SND_ArcPlayerStartSeqArc(&groupVoice_, spGroup_, Format("SP_%03d", spGroup_));
}

void SoundObject::PlayVoice(std::string_view cue) {
    EndVoice();
    SND_ArcPlayerStartSeqArc(&voice_, spGroup_, cue);
}

void SoundObject::EndVoice() { SND_PlayerStopSeq(&voice_, kAtOnce); }
bool SoundObject::PlayingVoice() const { return SND_HandleIsValid(&voice_); }
void SoundObject::PlayTextSound() { SND_ArcPlayerStartSeqArc(&text_, seGroup1_, textSoundId); }

void SoundObject::TextSoundQueue() {
    if (textSoundOn) PlayTextSound();
}

// Sounds that run until they are stopped.

void SoundObject::StartLoopSound(int effect) { loop_.Start(seGroup1_, effect); }
void SoundObject::StopLoopSound() { loop_.Stop(kShortFade); }
void SoundObject::StartMoveSound() { walking_.Start(seGroup1_, kSoundWalking); }
void SoundObject::StopMoveSound() { walking_.Stop(kSystemFade); }
void SoundObject::StartCarSound() { car_.Start(seGroup1_, kSoundCar); }
void SoundObject::StopCarSound(int frames) { car_.Stop(frames); }

void SoundObject::RunningSound::Start(int group, int effect) {
    // While one sound is on, a second start is ignored even for another effect: StartLoopSound(4)
    // and then (9) keeps 4 until it is stopped.
    if (!on) SND_ArcPlayerStartSeqArc(&handle, group, effect);
    on = true;
}

void SoundObject::RunningSound::Stop(int frames) {
    if (on) SND_PlayerStopSeq(&handle, frames);
    // Cleared at once, though the fade may still be heard, so a new start is possible during it.
    on = false;
}
