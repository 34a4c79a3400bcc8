/*
 * Applies each cue once its frame is reached or passed, so a frame number that jumps ahead loses
 * none, and then resets it to kNone.
 */
#include "src/story/movie/movie_cues.h"

#include "src/sound/sound.h"

void MovieCues::PlayDue(int frame) {
    const auto due = [frame](int cueFrame) { return cueFrame != kNone && cueFrame <= frame; };
    for (MusicCue& cue : music) {
        if (!due(cue.frame)) continue;
        if (cue.sequence >= 0) sound.PlaySeq(cue.sequence);
        sound.FadeToVolumeBGM(cue.volume, cue.fadeFrames);
        cue = {};
        // One music cue per call: of two due at frame 48, the second waits for the next call.
        break;
    }
    if (due(soundCue.frame)) {
        soundCue.frame = kNone;
        sound.PlaySound(soundCue.sound);
    }
}

void MovieCues::ClearSounds() {
    music.clear();
    soundCue = {};
}

void MovieCues::Clear() {
    ClearSounds();
    subtitles.clear();
}
