#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/sound.h"
#include "src/sound/sound_ids.h"

struct SoundGroups;

// Music, effects and voices by number. The Load operations end frames until the sounds of the groups that
// they replace have died away.
class SoundObject {
public:
    void Init();

    // Music.

    // Makes this the current music, without starting it.
    void LoadBGMDirect(int music);
    // Starts the current music unless it is playing already.
    void AutoPlayBGM();
    // Loads and starts.
    void PlayBGM(int music);
    // Starts any music, leaving the current number as it is.
    void PlaySeq(int music);
    void StopSeq(int frames = 30);
    void PauseBGM(bool pause);
    int CurrentBGM() const { return currentBGM_; }
    // Remembers the loaded music as the one that events without their own return to.
    void SaveBGM();
    // Makes the next load restart the music even if it is the same.
    void ForceBGMLoad();
    // True while the ending's second piece plays.
    bool PlayingBGM() const;

    void FadeInBGM();         // at once
    void FadeInStream();      // 60 frames
    void FadeInBGMScript();   // 100
    void FadeOutBGMQuick();   // 10
    void FadeOutBGMSystem();  // 30
    void FadeOutStream();     // 60
    void FadeOutBGM();        // 100
    void FadeOutBGMScript();  // 100
    void FadeToVolumeBGM(int volume, int frames);

    // Groups: the music and the effects of the current room, puzzle or event, or of another screen.

    void LoadRoomGroup();
    void LoadPuzzleGroup();
    void LoadEventGroup();
    void LoadOtherGroup(int screen);
    void LoadSEGroup(int group1, int group2);
    void LoadSP(int group);

    // Effects and voices.

    void PlaySound(int effect);
    // Plays the loaded voice group's cue, whatever the number, unless that is kNoSound.
    void PlaySP(int voice);
    void PlayVoice(std::string_view cue);
    void EndVoice();
    bool PlayingVoice() const;
    void PlayTextSound();
    // The same, only while the text sound is switched on.
    void TextSoundQueue();

    // Sounds that run until they are stopped.

    void StartLoopSound(int effect);
    void StopLoopSound();
    void StartMoveSound();
    void StopMoveSound();
    void StartCarSound();
    void StopCarSound(int frames);

    // Silent on this platform.
    void StartCharSound() {}
    void StopCharSound() {}
    void StartPenSound() {}
    void StopPenSound() {}
    void RestartEffect() {}

    int savedBGM = kMusicMain;
    int textSoundId = kSoundTextMiddle;
    bool textSoundOn = false;

private:
    static constexpr int kNone = -1;

    struct RunningSound {
        SndHandle handle;
        bool on = false;

        void Start(int group, int effect);
        void Stop(int frames);
    };

    void StartCurrentBGM();
    void FadeIn(int frames);
    void FadeOut(int frames);
    void LoadGroups(const SoundGroups& groups);
    void WaitForSilence(std::initializer_list<int> groups, std::optional<int> music = {});

    SndHandle music_;
    SndHandle effect_;
    SndHandle groupVoice_;
    SndHandle voice_;
    SndHandle text_;
    RunningSound car_;
    RunningSound walking_;
    RunningSound loop_;

    int currentBGM_ = 0;
    int loadedBGM_ = kNone;
    int playingBGM_ = kNone;
    bool started_ = false;  // AutoPlayBGM has started music before
    int seGroup1_ = kNone;
    int seGroup2_ = kNone;
    int spGroup_ = kNone;
};

extern SoundObject sound;
