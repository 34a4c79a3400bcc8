/*
 * Plays the weighing puzzle: Play offers the judge button while a weight lies in the answer place,
 * and handles a weighing or an emptied balance. Beam movements run inside Swing, which runs its
 * own frames and returns only when they are over, so a movement is finished before the steps after
 * it go on.
 */
#include "src/puzzle/scale/scale_puzzle.h"

#include "src/core.h"

namespace {

using Where = WeightSet::Where;

constexpr Point2D kAnswerPlaceAt = {576, 280};

constexpr int kFramesBeforeWeighing = 10;
// Enough for the longest way, from -16 to 16 at one step a frame; a shorter swing rests at its end
// for the remaining frames.
constexpr int kSwingFrames = 32;
constexpr int kSwingCreakFrame = 2;
constexpr int kSwayFrames = 8;
constexpr int kSwayCreakFrame = 4;

constexpr int kSoundCreak = 159;

}  // namespace

qScaleObject::qScaleObject() : answerPlace_("q11_answer.spr", kAnswerPlaceAt) {
    SetUpBoard("q11");
    SetJudgeButtonEnable(false);
}

void qScaleObject::AddWeights(int count) {
    for (int weight = 0; weight < std::min(count, WeightSet::kMostWeights); ++weight) {
        scale_.Weights().AddWeight();
    }
}

void qScaleObject::RandomLightOrHeavyWeight() {
    constexpr long kHeavyBit = 0x4000;
    lrand48() & kHeavyBit ? RandomHeavyWeight() : RandomLightWeight();
}

void qScaleObject::Do() {
    const auto offerJudge = [this] { SetJudgeButtonEnable(scale_.Weights().Count(Where::Answer) > 0); };
    const auto noteLoad = [this] { wasLoaded_ = scale_.WeightsOnPlates() > 0; };

    DoProblemIntro();
    // noteLoad comes last, so that LevelWhenEmptied compares with the load at the end of the
    // previous round.
    Play(
        offerJudge, When(Command::Judge, [this] { OnJudge(); }), [this] { LevelWhenEmptied(); },
        Command::Retry, Command::Hint, Command::Tutorial, Command::Memo, Command::Later, [this] { Weigh(); },
        noteLoad);
    draw.FadeOutOnly();
}

void qScaleObject::DrawAll(bool process) {
    BaseDrawAll(process);
    answerPlace_.Play();
    scale_.Process(process);
}

void qScaleObject::OnRetry() {
    scale_.Reset();
    SetJudgeButtonEnable(false);
}

void qScaleObject::OnJudge() {
    sound.PlaySound(kSoundDecide);
    Answer(scale_.Weights().Check());
}

template <typename Move>
void qScaleObject::Swing(int frames, Move move) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame([&] {
            DrawAll(false);
            move(frame);
            // The board's DrawAll has already let a held weight follow the pen, so this second
            // drawing must not.
            scale_.DrawAll(false);
        });
    }
}

void qScaleObject::LevelWhenEmptied() {
    if (!wasLoaded_ || scale_.WeightsOnPlates() > 0 || !scale_.WillMove()) return;
    sound.PlaySound(kSoundCreak);
    Swing(kSwingFrames, [this](int) { scale_.DoBalanceMiddle(); });
}

void qScaleObject::Weigh() {
    if (!scale_.WeighClicked()) return;
    // The weighing is spent even if the beam has nowhere to go.
    scale_.SetTouch();
    video.WaitVSync(kFramesBeforeWeighing);
    if (scale_.WillMove()) {
        Swing(kSwingFrames, [this](int frame) {
            if (frame == kSwingCreakFrame && scale_.WillMove()) sound.PlaySound(kSoundCreak);
            scale_.DoBalance();
        });
    } else if (scale_.BothPlatesLoaded()) {
        DoFakeBalance();
    }
}

void qScaleObject::DoFakeBalance() {
    // From level the beam goes to -8, then to 8, then back to 0. From 16 it goes to 8 and back to
    // 16.
    const bool level = scale_.Tilt() == 0;
    const int away = scale_.Tilt() < 0 ? 1 : -1;
    Swing(kSwayFrames, [&](int frame) {
        if (frame == kSwayCreakFrame) sound.PlaySound(kSoundCreak);
        scale_.Push(away);
    });
    // A level beam sways to both sides.
    Swing(level ? 2 * kSwayFrames : kSwayFrames, [&](int) { scale_.Push(-away); });
    if (level) Swing(kSwayFrames, [this](int) { scale_.DoBalanceMiddle(); });
}
