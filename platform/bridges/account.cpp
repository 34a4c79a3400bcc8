#include "platform/bridges/account.h"

#include "platform/bridges/activity_call.h"

void K7iD_Init(std::string_view authUrl, std::string_view apiUrl, std::string_view saveUrl,
               std::string_view applicationKey, std::string_view clientVersion) {
    CallActivity(
        "K7iD_Init",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        authUrl, apiUrl, saveUrl, applicationKey, clientVersion);
}

void K7iD_SetUdkey(std::string_view deviceKey) {
    CallActivity("K7iD_SetUdkey", "(Ljava/lang/String;)V", deviceKey);
}

void K7iD_NeedSignature(bool sign) { CallActivity("K7iD_NeedSignature", "(Z)V", sign); }

void K7iD_SetWebViewCloseButtonText(std::string_view caption) {
    CallActivity("K7iD_SetWebViewCloseButtonText", "(Ljava/lang/String;)V", caption);
}

bool K7iD_Login() { return CallActivity<bool>("K7iD_Login", "()Z"); }

bool K7iD_StartAutoLinkDevice() { return CallActivity<bool>("K7iD_StartAutoLinkDevice", "()Z"); }

bool K7iD_CreateGdkey(bool option) { return CallActivity<bool>("K7iD_CreateGdkey", "(Z)Z", option); }

bool K7iD_K7iDStatus(std::string_view gdkey) {
    return CallActivity<bool>("K7iD_K7iDStatus", "(Ljava/lang/String;)Z", gdkey);
}

bool K7iD_UploadCloudSave(std::string_view gdkey, std::string_view saveText) {
    return CallActivity<bool>("K7iD_UploadCloudSave", "(Ljava/lang/String;Ljava/lang/String;)Z", gdkey,
                              saveText);
}

bool K7iD_DownloadCloudSave(std::string_view gdkey) {
    return CallActivity<bool>("K7iD_DownloadCloudSave", "(Ljava/lang/String;)Z", gdkey);
}

bool K7iD_IsEndRequest() { return CallActivity<bool>("K7iD_IsEndRequest", "()Z"); }

int K7iD_GetLastStatusCode() { return CallActivity<int>("K7iD_GetLastStatusCode", "()I"); }

void K7iD_GetUdkey(std::span<char> deviceKey) {
    JNI_CopyJavaString(deviceKey, AskActivityForText("K7iD_GetUdkey"));
}

int K7iD_GetUdkeyCount() { return CallActivity<int>("K7iD_GetUdkeyCount", "()I"); }

int K7iD_GetGdkeysCount(int device) { return CallActivity<int>("K7iD_GetGdkeysCount", "(I)I", device); }

void K7iD_GetGdkey(std::span<char> gdkey, int device, int index) {
    JNI_CopyJavaString(gdkey,
                       CallActivity<LocalRef>("K7iD_GetGdkey", "(II)Ljava/lang/String;", device, index));
}

bool K7iD_IsLinkedAccount() { return CallActivity<bool>("K7iD_IsLinkedAccount", "()Z"); }

int K7iD_GetK7iDStatusCode() { return CallActivity<int>("K7iD_GetK7iDStatusCode", "()I"); }

void K7iD_GetCloudSaveData(std::span<char> saveText) {
    JNI_CopyJavaString(saveText, AskActivityForText("K7iD_GetCloudSaveData"));
}

void K7iD_GetRequestVersion(std::span<char> version) {
    JNI_CopyJavaString(version, AskActivityForText("K7iD_GetRequestVersion"));
}
