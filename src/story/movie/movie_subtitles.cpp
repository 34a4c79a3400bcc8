/*
 * Finds the subtitle for a movie frame, loads its text when its number is higher than the loaded
 * one, and writes it below an upright picture or over a rotated one. The caller clears the canvas,
 * since each Draw writes the text again.
 */
#include "src/story/movie/movie_subtitles.h"

#include "src/core.h"

namespace {

constexpr int kWrapWidth = 640;

// In the rotated view.
constexpr Point2D kOverPictureAt = {568, 600};
constexpr Point2D kOutlineOffsets[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};

int FrameAt(float seconds) { return ToInt(seconds * MovieCues::kFramesPerSecond); }

}  // namespace

void MovieSubtitles::Draw(int frame, const ViewportInfo& view) {
    const std::optional<int> number = TextAt(frame);
    if (!number) return;
    if (*number > number_) Load(*number);

    const ScopedValue wrap(font.wrapWidth, kWrapWidth);
    const ScopedValue color(font.colorIndex, kTextWhite);
    const ScopedValue rubyColor(font.rubyColorIndex, kTextHeadingRuby);
    if (view.rotated) {
        DrawOverPicture();
    } else {
        DrawBelowPicture(view);
    }
}

// Of several that overlap, the last.
std::optional<int> MovieSubtitles::TextAt(int frame) const {
    std::optional<int> number;
    for (const MovieCues::Subtitle& subtitle : list_) {
        if (subtitle.text == MovieCues::kNone) break;
        // A subtitle from 10 to 12.5 seconds covers frames 240 to 300.
        if (InRange(frame, FrameAt(subtitle.start), FrameAt(subtitle.end))) number = subtitle.text;
    }
    return number;
}

void MovieSubtitles::Load(int number) {
    FixedText<kTextSize> text;
    // Read into a local first: if loading fails, the text and number on hand stay, and the next
    // Draw tries again.
    if (!systemDS.LoadText(Format("/etext/m%i_%i.txt", movie_, number), text)) return;
    text_ = text;
    number_ = number;
}

// The picture is as wide as the view and lies in the middle of the frame.
void MovieSubtitles::DrawBelowPicture(const ViewportInfo& view) {
    // At a width of 640 this is 200 below the middle, where a 16:9 picture would end at 180.
    font.StringCenter(text_, {.y = view.parameters.midHeight / 2 + view.logical.w * 5 / 16, .rubi = &rubi_});
}

void MovieSubtitles::DrawOverPicture() {
    const auto write = [this](Point2D at, int color, int rubyColor) {
        font.colorIndex = color;
        font.rubyColorIndex = rubyColor;
        font.StringScreenCenter(text_, {.x = at.x, .y = at.y, .rubi = &rubi_});
    };
    // Four black copies, each two units off, make the outline. The white text must come last to
    // lie on top.
    for (const Point2D offset : kOutlineOffsets) write(kOverPictureAt + offset, kTextBlack, kTextBlack);
    write(kOverPictureAt, kTextWhite, kTextHeadingRuby);
}
