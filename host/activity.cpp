#include "host/activity.h"

#include "device/asset_manager.h"
#include "host/png.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPermissionGranted = 0;

int64_t AvailableBytes(const fs::path& directory) {
    std::error_code error;
    const fs::space_info space = fs::space(directory, error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

}  // namespace

Activity::Activity(const Library& library, const ActivitySettings& settings)
    : library_(library),
      settings_(settings),
      browser_(settings.package, settings.headless),
      download_(settings.store, settings.files / kPackName),
      movies_(settings.package),
      account_(settings.cloud) {
    BindStorage();
    BindUserInterface();
    editor_.Bind(methods_);
    download_.Bind(methods_);
    movies_.Bind(methods_);
    tags_.Bind(methods_);
    account_.Bind(methods_);

    // The game thread attaches itself anew for each game frame.
    machine_.SetAttachListener([this] { BeginGameFrame(); });

    DeviceMountPackage(settings.package.c_str());
    library_.onLoad(&machine_, nullptr);
}

void Activity::BindStorage() {
    methods_.Bind("getAssets", [] { return AssetManagerObject(); });
    methods_.BindStatic("GL_LoadPNG",
                        [](const std::vector<uint8_t>& file) { return png::DecodeToArgb(file); });

    methods_.Bind("CARD_GetFilesDirName", [this] { return settings_.files.string(); });
    methods_.Bind("CARD_GetAvailableBytes", [this] { return AvailableBytes(settings_.files); });
    methods_.Bind("CARD_CreateDirectory", [](const std::string& path) {
        std::error_code ignored;
        fs::create_directories(path, ignored);
    });

    methods_.Bind("PERMISSION_StartCheck", [] {});
    methods_.Bind("PERMISSION_GetState", [] { return kPermissionGranted; });
}

void Activity::BindUserInterface() {
    methods_.Bind("OS_GetAppVersion", [] { return std::string(DIPTYCH_VERSION); });
    methods_.Bind("UI_ExitApp", [this] { exitRequested_ = true; });
    methods_.Bind("UI_SetIdleTimerDisabled", [this](bool disabled) { keepsScreenOn_ = disabled; });
    methods_.Bind("UI_ShowToast", [this](const std::string& text) { overlay_.ShowToast(text); });

    methods_.Bind("UI_OpenBrowser", [this](const std::string& url) {
        if (!browser_.OpenLink(url)) overlay_.ShowToast("The link could not be opened.");
    });

    // A null page closes the view, which here is the browser's own window. A page in the data pack arrives
    // as the bare path of the pack, and so cannot be shown.
    methods_.Bind("UI_WebView", [this](const std::optional<std::string>& page, int, int, int, int) {
        if (!page) return;
        overlay_.ShowToast(browser_.OpenPage(*page) ? "The page opens in your browser."
                                                    : "The page could not be opened.");
    });
}

template <typename Entry, typename... Arguments>
auto Activity::CallNative(Entry entry, Arguments... arguments) {
    const JavaMachine::NativeCall call(machine_);
    return entry(call.Env(), call.This(), arguments...);
}

void Activity::SetViewSize(Point2D size) {
    viewSize_ = size;
    CallNative(library_.setViewSize, size.x, size.y);
}

void Activity::Suspend() { CallNative(library_.suspend); }

void Activity::Resume(bool contextLost) {
    if (contextLost) overlay_.ForgetContext();
    CallNative(library_.resume);
    movies_.RenewTexture();
}

void Activity::Render(int frames, const HostInput& input) {
    RenderGame(frames, input);
    overlay_.SetEditorLine(editor_.IsOpen() ? std::optional<std::string_view>(editor_.Text()) : std::nullopt);
    overlay_.Draw(viewSize_.x, viewSize_.y);
}

void Activity::RenderGame(int frames, const HostInput& input) {
    movies_.PrepareTexture(
        [this](int width, int height) { return CallNative(library_.createMovieTexture, width, height); });

    realFramesLeft_ = frames;
    const auto& [first, second] = input.fingers;
    CallNative(library_.render, frames, input.keys, input.touchCount, first.x, first.y, second.x, second.y);
}

void Activity::BeginGameFrame() {
    // Fast mode hurries the game, not the world around it: a movie must keep step with its sound.
    if (!settings_.headless && realFramesLeft_-- <= 0) return;

    overlay_.Advance();
    download_.Advance();
    movies_.Advance();
    account_.Advance();
}
