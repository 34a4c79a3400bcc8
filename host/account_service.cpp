#include "host/account_service.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <utility>

#include "host/java/method_table.h"
#include "host/small_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRequestFrames = 4;
constexpr size_t kKeyLength = 32;
constexpr std::string_view kKeyDigits = "0123456789abcdef";
constexpr size_t kLargestSave = (1 << 20) - 1;
constexpr size_t kLargestRankFile = 64;

// The game offers the account only while this differs from the application's version.
constexpr std::string_view kRequestVersion = "folder-1";

constexpr std::string_view kDevices = "devices";
constexpr std::string_view kSaves = "saves";
constexpr std::string_view kRank = "rank";

// Keys become file names, and a device key comes out of a save file.
bool IsKey(std::string_view text) {
    return text.size() == kKeyLength && text.find_first_not_of(kKeyDigits) == std::string_view::npos;
}

std::string NewKey() {
    std::random_device random;
    std::string key(kKeyLength, '\0');
    std::ranges::generate(key, [&] { return kKeyDigits[random() % kKeyDigits.size()]; });
    return key;
}

// The game keeps the key it has for good, so one that another service issued must go on working.
std::string FileNameOfDevice(std::string_view deviceKey) {
    if (IsKey(deviceKey)) return std::string(deviceKey);
    std::string name;
    for (const unsigned char byte : deviceKey) name += {kKeyDigits[byte >> 4], kKeyDigits[byte & 0xF]};
    return name;
}

}  // namespace

AccountService::AccountService(fs::path folder) : folder_(std::move(folder)) {}

void AccountService::Bind(MethodTable& methods) {
    using Text = const std::string&;

    // A folder has no endpoints, signatures or web view.
    methods.Bind("K7iD_Init", [](Text, Text, Text, Text, Text) {});
    methods.Bind("K7iD_NeedSignature", [](bool) {});
    methods.Bind("K7iD_SetWebViewCloseButtonText", [](Text) {});
    methods.Bind("K7iD_SetUdkey", [this](Text key) { SetDeviceKey(key); });

    methods.Bind("K7iD_Login", [this] { return Start([this] { return Login(); }); });
    methods.Bind("K7iD_StartAutoLinkDevice", [this] { return Start([this] { return Link(); }); });
    methods.Bind("K7iD_CreateGdkey", [this](bool) { return Start([this] { return CreateGameKey(); }); });
    methods.Bind("K7iD_K7iDStatus", [this](Text key) { return Start([=, this] { return ReadRank(key); }); });
    methods.Bind("K7iD_UploadCloudSave",
                 [this](Text key, Text text) { return Start([=, this] { return Upload(key, text); }); });
    methods.Bind("K7iD_DownloadCloudSave",
                 [this](Text key) { return Start([=, this] { return Download(key); }); });

    methods.Bind("K7iD_IsEndRequest", [this] { return !request_; });
    methods.Bind("K7iD_GetLastStatusCode", [this] { return static_cast<int>(status_); });
    methods.Bind("K7iD_GetUdkey", [this] { return deviceKey_; });
    methods.Bind("K7iD_GetRequestVersion", [] { return std::string(kRequestVersion); });
    methods.Bind("K7iD_IsLinkedAccount", [this] { return linked_; });
    methods.Bind("K7iD_GetK7iDStatusCode", [this] { return rank_; });
    methods.Bind("K7iD_GetCloudSaveData", [this] { return downloaded_; });

    // The account's keys are all listed under this device.
    const auto keyCount = [this](int device) { return device == 0 ? static_cast<int>(gameKeys_.size()) : 0; };
    methods.Bind("K7iD_GetUdkeyCount", [this] { return loggedIn_ ? 1 : 0; });
    methods.Bind("K7iD_GetGdkeysCount", keyCount);
    methods.Bind("K7iD_GetGdkey", [=, this](int device, int index) -> std::optional<std::string> {
        if (index < 0 || index >= keyCount(device)) return std::nullopt;
        return gameKeys_[index];
    });
}

void AccountService::Advance() {
    if (request_ && --framesLeft_ == 0) status_ = std::exchange(request_, nullptr)();
}

void AccountService::SetDeviceKey(const std::string& key) {
    if (key == deviceKey_) return;
    deviceKey_ = key;
    loggedIn_ = linked_ = false;
    gameKeys_.clear();
}

bool AccountService::Start(std::function<Status()> request) {
    if (request_) return false;
    request_ = std::move(request);
    framesLeft_ = kRequestFrames;
    status_ = Status::Pending;
    return true;
}

AccountService::Status AccountService::Login() {
    if (deviceKey_.empty()) deviceKey_ = NewKey();

    std::error_code error;
    linked_ = fs::exists(folder_ / kDevices / FileNameOfDevice(deviceKey_), error);
    loggedIn_ = !error;
    return loggedIn_ ? ListGameKeys() : Status::StorageFailed;
}

AccountService::Status AccountService::Link() {
    if (!loggedIn_) return Status::NotLoggedIn;
    if (!ReplaceSmallFile(folder_ / kDevices / FileNameOfDevice(deviceKey_), "")) {
        return Status::StorageFailed;
    }
    linked_ = true;
    return ListGameKeys();
}

AccountService::Status AccountService::CreateGameKey() {
    if (!linked_) return Status::NotLoggedIn;

    // Another device may have been quicker, and a second key would split the account's saves.
    const Status listed = ListGameKeys();
    if (listed != Status::Ok || !gameKeys_.empty()) return listed;
    return ReplaceSmallFile(folder_ / kSaves / NewKey(), "") ? ListGameKeys() : Status::StorageFailed;
}

AccountService::Status AccountService::ReadRank(const std::string& gameKey) {
    if (const Status access = CheckAccess(gameKey); access != Status::Ok) return access;

    const std::string text = ReadSmallFile(folder_ / kRank, kLargestRankFile).value_or("");
    uint8_t rank = kDefaultRank;
    std::from_chars(text.data(), text.data() + text.size(), rank);
    rank_ = rank;
    return Status::Ok;
}

AccountService::Status AccountService::Upload(const std::string& gameKey, const std::string& text) {
    if (const Status access = CheckAccess(gameKey); access != Status::Ok) return access;

    const bool stored = text.size() <= kLargestSave && ReplaceSmallFile(folder_ / kSaves / gameKey, text);
    return stored ? Status::Ok : Status::StorageFailed;
}

AccountService::Status AccountService::Download(const std::string& gameKey) {
    downloaded_.clear();
    if (const Status access = CheckAccess(gameKey); access != Status::Ok) return access;

    std::optional<std::string> text = ReadSmallFile(folder_ / kSaves / gameKey, kLargestSave);
    if (!text) return Status::StorageFailed;
    downloaded_ = std::move(*text);
    return Status::Ok;
}

AccountService::Status AccountService::ListGameKeys() {
    gameKeys_.clear();
    if (!linked_) return Status::Ok;

    std::error_code error;
    for (fs::directory_iterator file(folder_ / kSaves, error); file != end(file); file.increment(error)) {
        if (std::string name = file->path().filename(); IsKey(name)) gameKeys_.push_back(std::move(name));
    }
    std::ranges::sort(gameKeys_);
    return !error || error == std::errc::no_such_file_or_directory ? Status::Ok : Status::StorageFailed;
}

AccountService::Status AccountService::CheckAccess(const std::string& gameKey) const {
    if (!linked_) return Status::NotLoggedIn;
    return std::ranges::binary_search(gameKeys_, gameKey) ? Status::Ok : Status::UnknownKey;
}
