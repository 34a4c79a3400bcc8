// The two ways of reading a charm tag: the device's near-field reader, and the maker's touch accessory.
// A read is started, its state polled once a frame, its data fetched, and then it is ended.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

void NFC_Init();
void NFC_Release();
bool NFC_CheckSupported();

// The prompt is not shown on this platform.
bool NFC_Start(std::string_view prompt);
int NFC_GetState();

// Answers the number of bytes copied.
int NFC_GetData(std::span<uint8_t> data);
void NFC_End();

bool K7TOUCH_Start();
int K7TOUCH_GetState();
int K7TOUCH_GetData(std::span<uint8_t> data);
void K7TOUCH_End();
