// Plays an event of the test's own.
#pragma once

#include <string>

#include "src/core.h"
#include "src/flow/main_loop.h"
#include "tests/harness/harness.h"
#include "tests/harness/text_file.h"

struct EventTest : testing::Test {
    static constexpr int kEvent = 400;  // none of the sample's

    void Play(const std::string& script, int event = kEvent) {
        game.WriteScript(Format("/script/event/e%i.gds", event), script);
        systemData->StartEvent(event);
        game.Start(MainLoop);
    }

    // Dovric is sprite 0, on the left, and Pia sprite 1, on the right.
    void PlayInScene(const std::string& script, int event = kEvent) {
        Play(
            "LoadBG ebg_2.bgx 3\nLoadSubBG ebg_2_sub.bgx 3\n"
            "AddSprite 54 158 dovric.spr *calm\nAddSprite 384 158 pia.spr *calm\n"
            "SetSpriteFlip 1 true\nFadeIn\n" +
                script + "\nFadeOut\n",
            event);
    }

    void WriteText(int number, std::string_view text) {
        game.WriteFile(Format("/etext/e%i_t%i.txt", kEvent, number), text);
    }

    // Gives the test a sheet of this name, whatever the sample holds.
    void WriteSheet(const std::string& name) {
        for (const std::string extension : {".spr", ".png"}) {
            game.WriteFile("/ani/" + name + extension,
                           ReadTextFile(game.Package() / ("data/ani/prize" + extension)));
        }
    }

    // Waits until a window shows this and wants a tap.
    void Await(std::string_view text) {
        game.WaitForText(text);
        game.WaitUntil([&] { return !game.Sprites("/ani/cursor_wait.png").empty(); });
    }

    void Dismiss(std::string_view text, std::string_view screenshot = {}) {
        Await(text);
        game.Frames(30);
        if (!screenshot.empty()) game.Screenshot(screenshot);
        game.Tap({384, 100});
        game.Frames(1);
    }

    Harness game;
};
