/*
 * Connects the script's board setup and the player's judge button to the chessboard. The
 * constructor puts up a default background, which the one for any size the board accepts replaces.
 * During play the judge button follows whether a queen stands on the board, and a wrong verdict
 * returns to play with the attacks shown.
 */
#include "src/puzzle/queen/queen_puzzle.h"

#include "src/core.h"

namespace {

constexpr int kDefaultBoard = 4;

constexpr int kFramesBeforeVerdict = 30;
constexpr int kFramesAfterRight = 30;
constexpr int kFramesAfterWrong = 10;

constexpr int kSoundAllSafe = 215;
constexpr int kSoundAttacked = 216;

Path BackgroundName(int size) { return Format("chess_%i", size); }

}  // namespace

qQueenObject::qQueenObject() {
    SetUpBoard(BackgroundName(kDefaultBoard));
    SetJudgeButtonEnable(false);
}

void qQueenObject::SetBoard(Point2D at, int size) {
    if (board_.SetBoard(FromScript(at), size)) BaseLoadBg(BackgroundName(size));
}

void qQueenObject::SetQueenCheckMode(int mode) {
    board_.SetCheckMode(static_cast<oChessboardObject::CheckMode>(mode));
}

void qQueenObject::AddQueens(int count) {
    for (int queen = 0; queen < std::min(count, oChessboardObject::kMostQueens); ++queen) board_.AddQueen();
}

void qQueenObject::Do() {
    DoProblemIntro();
    Play([this] { SetJudgeButtonEnable(board_.OnBoardExists()); }, Command::Hint, Command::Memo,
         Command::Later, Command::Retry, When(Command::Judge, [this] { OnJudge(); }), OnResetKeys());
    draw.FadeOutOnly();
}

void qQueenObject::DrawAll(bool process) {
    BaseDrawAll(process);
    board_.Process(process);
}

void qQueenObject::OnRetry() {
    board_.Reset();
    SetJudgeButtonEnable(false);
}

void qQueenObject::OnJudge() {
    // The last verdict is still on show, and the same board need not be judged again before the
    // next touch.
    if (board_.Checking()) return;
    video.WaitVSync(kFramesBeforeVerdict);
    if (board_.DoCheck()) {
        sound.PlaySound(kSoundAllSafe);
        DrawFrame();
        video.WaitVSync(kFramesAfterRight);
        OnCorrect();
    } else {
        DrawFrame();
        // An answer can be wrong with no queen attacked, for instance when an empty square is left
        // uncovered; it then gets the all-safe sound too.
        sound.PlaySound(board_.RedExists() ? kSoundAttacked : kSoundAllSafe);
        video.WaitVSync(kFramesAfterWrong);
    }
}
