// The maker's account service. A request is started (true when it was), K7iD_IsEndRequest is polled once
// a frame, and then its status and results are read. Texts are cut to their destination.
#pragma once

#include <span>
#include <string_view>

void K7iD_Init(std::string_view authUrl, std::string_view apiUrl, std::string_view saveUrl,
               std::string_view applicationKey, std::string_view clientVersion);
void K7iD_SetUdkey(std::string_view deviceKey);
void K7iD_NeedSignature(bool sign);
void K7iD_SetWebViewCloseButtonText(std::string_view caption);

// Requests. A "udkey" names a device, a "gdkey" one game's data.
bool K7iD_Login();
bool K7iD_StartAutoLinkDevice();
bool K7iD_CreateGdkey(bool option);
bool K7iD_K7iDStatus(std::string_view gdkey);
bool K7iD_UploadCloudSave(std::string_view gdkey, std::string_view saveText);
bool K7iD_DownloadCloudSave(std::string_view gdkey);

bool K7iD_IsEndRequest();
int K7iD_GetLastStatusCode();

// Results.
void K7iD_GetUdkey(std::span<char> deviceKey);
int K7iD_GetUdkeyCount();
int K7iD_GetGdkeysCount(int device);
void K7iD_GetGdkey(std::span<char> gdkey, int device, int index);
bool K7iD_IsLinkedAccount();
int K7iD_GetK7iDStatusCode();
void K7iD_GetCloudSaveData(std::span<char> saveText);
void K7iD_GetRequestVersion(std::span<char> version);
