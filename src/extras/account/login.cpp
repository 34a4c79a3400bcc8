// The static half of oK7IDObject: the set-up and the login.
#include <optional>

#include "platform/bridges/account.h"
#include "platform/bridges/ui.h"
#include "platform/settings.h"
#include "src/core.h"
#include "src/extras/account/account.h"
#include "src/extras/account/connecting_notice.h"

namespace {

constexpr std::string_view kClientVersion = "1.0.0";
constexpr int kLeastNoticeFrames = 30;  // so that it does not merely flash

// The waits of one login, behind the notice or behind whatever the screen shows.
class LoginWait {
public:
    explicit LoginWait(bool show) {
        if (show) notice_.emplace();
    }
    ~LoginWait() {
        while (notice_ && framesOwed_ > 0) EndFrame();
    }

    // Answers whether the pending request has succeeded.
    bool Await() {
        return AwaitRequest([this] { EndFrame(); });
    }

private:
    void EndFrame() {
        if (notice_) {
            notice_->ShowFrame();
        } else {
            video.VSyncProcess();
        }
        if (framesOwed_ > 0) --framesOwed_;
    }

    std::optional<ConnectingNotice> notice_;
    int framesOwed_ = kLeastNoticeFrames;
};

bool LogDeviceIn(LoginWait& wait) {
    SRAMIndexObject& index = systemData->saveIndex;
    if (!index.udkey.empty()) K7iD_SetUdkey(index.udkey);
    K7iD_NeedSignature(true);
    K7iD_Login();
    if (!wait.Await()) return false;

    if (index.udkey.empty()) K7iD_GetUdkey(index.udkey);
    K7iD_GetRequestVersion(index.requestVersion);
    index.Save();
    return true;
}

// The service holds its features back from the one version of the application that it names.
bool AccountOffered() {
    const SaveHeader& index = systemData->saveIndex;
    AccountText appVersion;
    OS_GetAppVersion(appVersion);
    return appVersion.view() != index.requestVersion.view() && !index.udkey.empty();
}

void StoreFirstGdkey() {
    for (int device = 0; device < K7iD_GetUdkeyCount(); ++device) {
        if (K7iD_GetGdkeysCount(device) > 0) return K7iD_GetGdkey(systemData->gdkey, device, 0);
    }
}

bool FetchGameKey(LoginWait& wait) {
    StoreFirstGdkey();
    if (!systemData->gdkey.empty()) return true;
    K7iD_CreateGdkey(true);
    if (!wait.Await()) return false;
    StoreFirstGdkey();
    return true;
}

bool FetchRank(LoginWait& wait) {
    K7iD_K7iDStatus(systemData->gdkey);
    if (!wait.Await()) return false;
    systemData->saveIndex.loginStatus = static_cast<int8_t>(Clamp(K7iD_GetK7iDStatusCode(), 0, INT8_MAX));
    return true;
}

}  // namespace

void oK7IDObject::Init() {
    K7iD_Init(settings::kAccountAuthUrl, settings::kAccountApiUrl, settings::kAccountSaveUrl,
              settings::kApplicationKey, kClientVersion);
}

// A failed step does not end the login: a device that is offline still offers what it knew before.
bool oK7IDObject::DoLogin(bool show) {
    if (IsChinese()) {
        systemData->accountLoggedIn = false;
        return false;
    }
    LoginWait wait(show);
    bool succeeded = LogDeviceIn(wait);
    systemData->accountLoggedIn = AccountOffered();
    if (K7iD_IsLinkedAccount() && !FetchGameKey(wait)) succeeded = false;
    if (!systemData->gdkey.empty() && !FetchRank(wait)) succeeded = false;
    return succeeded;
}
