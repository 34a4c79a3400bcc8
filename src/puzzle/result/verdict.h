// How the one who gave the answer thinks it over and takes the verdict, in pictures and voice.
#pragma once

// One of three takes of "here is my answer".
void PlayAnswerVoice();
// The pictures that lead up to the verdict, on the whole display. Leaves it black.
void PlayJudgeAnimation();
// Fades both screens in with the verdict on the sub screen, and holds it while the solver speaks.
void ShowVerdict();
