// The device's storage, the permission to use it, and the store's download of the data pack.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"

// The full path of `name` in the files directory; empty when that does not fit.
Path CARD_GetFileName(std::string_view name);
void CARD_CreateDirectory(std::string_view fullPath);
int64_t CARD_GetAvailableBytes();

// Any other state means that the player has yet to answer.
inline constexpr int kPermissionGranted = 0;
inline constexpr int kPermissionRefused = 1;

void PERMISSION_StartCheck();
int PERMISSION_GetState();

void DL_Start(std::string_view storeKey, std::span<const uint8_t, 20> salt);
void DL_End();
int DL_GetState();
int DL_GetTotalSize();
int DL_GetDownloadSize();

// The full path of the data pack; empty when that does not fit.
Path DL_GetFileName();
