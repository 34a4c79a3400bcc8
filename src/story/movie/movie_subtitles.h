#pragma once

#include <optional>
#include <span>

#include "platform/display/view.h"
#include "src/story/movie/movie_cues.h"
#include "src/system.h"
#include "src/text/rubi.h"

// The subtitles of one playback. Their text numbers only rise: a lower one shows the text before it again.
class MovieSubtitles {
public:
    // The list must outlive this.
    MovieSubtitles(int movie, std::span<const MovieCues::Subtitle> list) : movie_(movie), list_(list) {}

    // Writes the subtitle of a movie frame, if it has one, on the main canvas.
    void Draw(int frame, const ViewportInfo& view);

private:
    std::optional<int> TextAt(int frame) const;
    void Load(int number);
    void DrawBelowPicture(const ViewportInfo& view);
    void DrawOverPicture();

    int movie_ = 0;
    std::span<const MovieCues::Subtitle> list_;
    int number_ = MovieCues::kNone;
    FixedText<kTextSize> text_;
    CRubi rubi_;
};
