#include "host/text_overlay.h"

#include <algorithm>
#include <string>

#include "host/overlay/panel_painter.h"
#include "host/overlay/picture_blitter.h"

namespace {

constexpr int kSmallestFont = 12;  // pixels
constexpr int kFontsAcross = 22;   // the window's shorter side, in font sizes

constexpr std::string_view kEditorPrompt = "Type, then press Enter\n";
constexpr std::string_view kCaret = "_";

struct Panel {
    std::string text;  // empty while hidden

    // The picture is painted again only when these no longer match.
    std::string paintedText;
    int paintedFontSize = 0;
    int paintedWidth = 0;
    png::Picture picture;
};

}  // namespace

struct TextOverlay::State {
    void Paint(Panel& panel, int fontSize, int widest);

    Panel editor;
    Panel toast;
    int toastFramesLeft = 0;
    std::optional<PanelPainter> painter;
    PictureBlitter blitter;
};

void TextOverlay::State::Paint(Panel& panel, int fontSize, int widest) {
    if (panel.paintedText == panel.text && panel.paintedFontSize == fontSize &&
        panel.paintedWidth == widest) {
        return;
    }
    if (!painter) painter.emplace();
    panel = {panel.text, panel.text, fontSize, widest, painter->Paint(panel.text, fontSize, widest)};
}

TextOverlay::TextOverlay() : state_(std::make_unique<State>()) {}

TextOverlay::~TextOverlay() = default;

void TextOverlay::ShowToast(std::string_view text) {
    state_->toast.text = text;
    state_->toastFramesLeft = kToastFrames;
}

void TextOverlay::SetEditorLine(std::optional<std::string_view> text) {
    state_->editor.text.clear();
    if (text) state_->editor.text.append(kEditorPrompt).append(*text).append(kCaret);
}

void TextOverlay::Advance() {
    if (state_->toastFramesLeft > 0 && --state_->toastFramesLeft == 0) state_->toast.text.clear();
}

void TextOverlay::Draw(int windowWidth, int windowHeight) {
    const int fontSize = std::max(std::min(windowWidth, windowHeight) / kFontsAcross, kSmallestFont);

    // The panels stack up from the window's lower edge.
    int bottom = fontSize;
    for (Panel* panel : {&state_->editor, &state_->toast}) {
        if (panel->text.empty()) continue;
        state_->Paint(*panel, fontSize, windowWidth - fontSize);
        state_->blitter.Draw(panel->picture, (windowWidth - panel->picture.width) / 2, bottom);
        bottom += panel->picture.height + fontSize / 2;
    }
}

void TextOverlay::ForgetContext() { state_->blitter.ForgetContext(); }
