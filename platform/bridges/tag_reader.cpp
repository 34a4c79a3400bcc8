/*
 * Passes the calls for both readers to the activity and keeps no state here. They need a thread
 * that has entered the bridges. If a call fails, a start answers false, a state 0 and a data fetch
 * no bytes.
 */
#include "platform/bridges/tag_reader.h"

#include "platform/bridges/activity_call.h"

void NFC_Init() { CallActivity("NFC_Init", "()V"); }

void NFC_Release() { CallActivity("NFC_Release", "()V"); }

bool NFC_CheckSupported() { return CallActivity<bool>("NFC_CheckSupported", "()Z"); }

bool NFC_Start(std::string_view /*prompt*/) { return CallActivity<bool>("NFC_Start", "()Z"); }

int NFC_GetState() { return CallActivity<int>("NFC_GetState", "()I"); }

int NFC_GetData(std::span<uint8_t> data) {
    // The temporary LocalRef lives until the statement ends, so the array outlasts the copy.
    return JNI_CopyArray(data, CallActivity<LocalRef>("NFC_GetData", "()[B"));
}

void NFC_End() { CallActivity("NFC_End", "()V"); }

bool K7TOUCH_Start() { return CallActivity<bool>("K7TOUCH_Start", "()Z"); }

int K7TOUCH_GetState() { return CallActivity<int>("K7TOUCH_GetState", "()I"); }

int K7TOUCH_GetData(std::span<uint8_t> data) {
    return JNI_CopyArray(data, CallActivity<LocalRef>("K7TOUCH_GetData", "()[B"));
}

void K7TOUCH_End() { CallActivity("K7TOUCH_End", "()V"); }
