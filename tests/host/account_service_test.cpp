/*
 * Drives AccountService through its bound methods, with devices that share nothing but a cloud
 * folder. A device starts a request, advances the service until the request ends and reads the
 * status code, and linking is three such requests in a row. The tests use this to follow a save
 * from one device to another, to restart a device, and to see which keys and folders make requests
 * fail.
 */
#include "host/account_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/small_file.h"
#include "tests/harness/temporary_directory.h"
#include "tests/host/caller.h"

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// One player's device. A second one made with the same folder stands for another device or for a
// restart.
class Device : public Caller {
public:
    explicit Device(const fs::path& cloud) : service_(cloud) { service_.Bind(Methods()); }

    // True when the request ends well.
    template <typename... Arguments>
    bool Request(const std::string& name, Arguments... arguments) {
        // Starting a request answers true even for one that will fail; the failure shows only in
        // the status code at the end. Until the service is advanced the request stays open and a
        // further one is refused.
        EXPECT_TRUE(Call<bool>(name, arguments...));
        EXPECT_FALSE(Call<bool>("K7iD_IsEndRequest"));
        EXPECT_FALSE(Call<bool>("K7iD_Login")) << "one request at a time";
        for (int frame = 0; frame < 10; ++frame) service_.Advance();
        EXPECT_TRUE(Call<bool>("K7iD_IsEndRequest"));
        return Call<int>("K7iD_GetLastStatusCode") == 0;
    }

    // Answers the game-data key.
    std::string Link() {
        EXPECT_TRUE(Request("K7iD_Login"));
        EXPECT_TRUE(Request("K7iD_StartAutoLinkDevice"));
        EXPECT_TRUE(Request("K7iD_CreateGdkey", true));
        return Call<std::string>("K7iD_GetGdkey", 0, 0);
    }

private:
    AccountService service_;
};

class AccountServiceTest : public testing::Test {
protected:
    // The order matters: the device needs the folder's path when it is made, and the directory is
    // removed last, after the service is gone.
    TemporaryDirectory root_;
    fs::path cloud_ = root_.Path() / "cloud";
    Device device_{cloud_};
};

TEST_F(AccountServiceTest, ASaveGoesFromOneLinkedDeviceToAnother) {
    const std::string key = device_.Link();
    // A linked device may download before anything has been uploaded.
    ASSERT_TRUE(device_.Request("K7iD_DownloadCloudSave", key));
    EXPECT_EQ(device_.Call<std::string>("K7iD_GetCloudSaveData"), "");
    ASSERT_TRUE(device_.Request("K7iD_UploadCloudSave", key, "hJ2Y"s));

    Device other(cloud_);
    ASSERT_TRUE(other.Request("K7iD_Login"));
    EXPECT_NE(other.Call<std::string>("K7iD_GetUdkey"), device_.Call<std::string>("K7iD_GetUdkey"));
    EXPECT_FALSE(other.Call<bool>("K7iD_IsLinkedAccount"));
    EXPECT_EQ(other.Call<int>("K7iD_GetGdkeysCount", 0), 0);
    // The key is the right one, but this device has only logged in. Knowing a key is not enough
    // without a link.
    EXPECT_FALSE(other.Request("K7iD_DownloadCloudSave", key));
    EXPECT_FALSE(other.Request("K7iD_UploadCloudSave", key, "AAAA"s));

    // Linking through the same folder leads to the key that the first device was given, not to a
    // new one.
    EXPECT_EQ(other.Link(), key);
    ASSERT_TRUE(other.Request("K7iD_DownloadCloudSave", key));
    EXPECT_EQ(other.Call<std::string>("K7iD_GetCloudSaveData"), "hJ2Y");
}

TEST_F(AccountServiceTest, ADeviceIsStillLinkedAfterARestart) {
    const std::string key = device_.Link();

    Device restarted(cloud_);
    // The udkey is all that the new service receives from the old one, and it must be set before
    // the login. The link itself has to come from the folder.
    restarted.Call("K7iD_SetUdkey", device_.Call<std::string>("K7iD_GetUdkey"));
    ASSERT_TRUE(restarted.Request("K7iD_Login"));
    EXPECT_TRUE(restarted.Call<bool>("K7iD_IsLinkedAccount"));
    EXPECT_EQ(restarted.Call<std::string>("K7iD_GetGdkey", 0, 0), key);
    EXPECT_EQ(restarted.Call<std::string>("K7iD_GetGdkey", 0, 1), "");
    EXPECT_NE(restarted.Call<std::string>("K7iD_GetRequestVersion"), "1.0.0");
}

TEST_F(AccountServiceTest, TheRankComesFromItsFile) {
    const std::string key = device_.Link();
    // A line end after the number is accepted, while -1 and 999 both fall back to 3.
    const std::pair<const char*, int> cases[] = {{"7\n", 7}, {"-1", 3}, {"999", 3}, {"", 3}};
    for (const auto& [text, rank] : cases) {
        ReplaceSmallFile(cloud_ / "rank", text);
        ASSERT_TRUE(device_.Request("K7iD_K7iDStatus", key));
        EXPECT_EQ(device_.Call<int>("K7iD_GetK7iDStatusCode"), rank) << text;
    }
}

TEST_F(AccountServiceTest, NoKeyReachesOutsideTheFolder) {
    const fs::path outside = root_.Path() / "outside";
    ReplaceSmallFile(outside, "private");
    // From a folder directly inside "cloud" this leads to the file "outside". Linking must still
    // succeed with it.
    device_.Call("K7iD_SetUdkey", "../../outside"s);
    device_.Link();

    // Paths are tried both relative and absolute. The last key is a plain name and is refused too,
    // as no link has given it out.
    for (const std::string& key : {"../../outside"s, outside.string(), ""s, std::string(32, 'a')}) {
        EXPECT_FALSE(device_.Request("K7iD_UploadCloudSave", key, "AAAA"s)) << key;
        EXPECT_FALSE(device_.Request("K7iD_DownloadCloudSave", key)) << key;
    }
    EXPECT_EQ(ReadSmallFile(outside, 100), "private");
}

TEST_F(AccountServiceTest, AFolderThatHasBrokenFailsTheRequests) {
    const std::string key = device_.Link();
    // The device is linked by now, so the failures below come from the folder. With a plain file
    // in its place, no path beneath it can be opened or created.
    fs::remove_all(cloud_);
    ReplaceSmallFile(cloud_, "not a folder");
    EXPECT_FALSE(device_.Request("K7iD_UploadCloudSave", key, "AAAA"s));
    EXPECT_FALSE(device_.Request("K7iD_DownloadCloudSave", key));
    EXPECT_FALSE(device_.Request("K7iD_StartAutoLinkDevice"));
}

}  // namespace
