/*
 * Forwards storage, permission and download requests to the activity; no answer is kept here, so
 * each query asks Java anew. The result type given to CallActivity must agree with the end of the
 * signature: int64_t with J, int with I. Texts are copied out before their Java string is
 * released.
 */
#include "platform/bridges/storage.h"

#include <string>

#include "platform/bridges/activity_call.h"

Path CARD_GetFileName(std::string_view name) {
    const std::string directory = JNI_ReadString(AskActivityForText("CARD_GetFilesDirName"));
    // Without the check, a failed call would yield "/" and the name, a path in the root directory.
    return directory.empty() ? Path() : JoinPath({directory, "/", name});
}

void CARD_CreateDirectory(std::string_view fullPath) {
    CallActivity("CARD_CreateDirectory", "(Ljava/lang/String;)V", fullPath);
}

int64_t CARD_GetAvailableBytes() { return CallActivity<int64_t>("CARD_GetAvailableBytes", "()J"); }

void PERMISSION_StartCheck() { CallActivity("PERMISSION_StartCheck", "()V"); }

int PERMISSION_GetState() { return CallActivity<int>("PERMISSION_GetState", "()I"); }

void DL_Start(std::string_view storeKey, std::span<const uint8_t, 20> salt) {
    CallActivity("DL_Start", "(Ljava/lang/String;[B)V", storeKey, salt);
}

void DL_End() { CallActivity("DL_End", "()V"); }

int DL_GetState() { return CallActivity<int>("DL_GetState", "()I"); }

int DL_GetTotalSize() { return CallActivity<int>("DL_GetTotalSize", "()I"); }

int DL_GetDownloadSize() { return CallActivity<int>("DL_GetDownloadSize", "()I"); }

Path DL_GetFileName() { return JoinPath({JNI_ReadString(AskActivityForText("DL_GetFileName"))}); }
