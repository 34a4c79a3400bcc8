/*
 * Shows a localized page in a web view over a modal window until the close button is clicked. The
 * web view is started after the window has opened and ended before it closes.
 */
#include "src/extras/options/help.h"

#include "platform/bridges/ui.h"
#include "platform/files/file_system.h"
#include "src/core.h"

namespace {

constexpr Rect kPageArea = {86, 192, 596, 864};

// The page for the language and its region, or else for the language alone.
Path FindPage(std::string_view pageFormat) {
    const Locale& locale = FS_GetLocale();
    const auto find = [&](std::string_view name) {
        return FS_GetLocalizedFileName(Format(pageFormat, name)).path;
    };
    // For language "fr" and region "CA", "/html/help/%s/index.html" is tried with "fr-CA" and then
    // with "fr". An empty path means not found, and the second result is returned as it comes.
    const Path regional = find(Format("%s-%s", locale.language, locale.regionWithLanguage));
    return regional.empty() ? find(locale.language) : regional;
}

}  // namespace

void oHelpObject::DoHelp(std::string_view titleText, std::string_view pageFormat) {
    window_.Open(LAYER_DIALOG);
    window_.Heading(titleText);
    UI_StartWebView(FindPage(pageFormat), kPageArea);
    window_.Run([this] { closeButton_.Process(); }, [this] { return closeButton_.Clicked(); });
    UI_EndWebView();
    window_.Close();
}
