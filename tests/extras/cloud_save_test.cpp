/*
 * Checks the text encoding of cloud saves, then plays whole uploads and downloads through the
 * game's own dialogs. Device joins a harness to an account folder that stands for the cloud, so a
 * test can read, cut or alter the uploaded text between two steps. A transfer runs through Open,
 * Confirm and then ExpectDone or ExpectFailure, in that order, because each waits for the box that
 * the step before brings up. The game's state sits in the global systemData, so the test with two
 * devices puts the first in a process of its own.
 */
#include "src/extras/account/cloud_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/bridges/account.h"
#include "platform/files/card.h"
#include "src/core.h"
#include "src/extras/account/account.h"
#include "src/extras/account/cloud_text.h"
#include "src/flow/runners.h"
#include "tests/fixtures/disk.h"
#include "tests/fixtures/full_disk.h"
#include "tests/harness/harness.h"
#include "tests/harness/temporary_directory.h"
#include "tests/story/start_menu_play.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// DecodeCloudText returns how many bytes it wrote and the buffer shrinks to that, so comparisons
// cover the length as well as the content.
Bytes Decode(std::string_view text, size_t room = 16) {
    Bytes bytes(room);
    bytes.resize(DecodeCloudText(text, bytes));
    return bytes;
}

TEST(CloudText, PacksTheLowestBitsFirst) {
    // The first character takes the low six bits of the first byte. 'a' is 97, or 01100001: the
    // low six bits make 33, which is 'h', and the two left over make 1, which is 'B'. Ordinary
    // Base64 starts from the high bits and gives "YWJj" for "abc".
    const std::pair<Bytes, std::string_view> known[] = {{{'a', 'b', 'c'}, "hJ2Y"},
                                                        {{'a'}, "hB=="},
                                                        {{'a', 'b'}, "hJG="},
                                                        {{0, 0, 0}, "AAAA"},
                                                        {{255, 255, 255}, "____"}};
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(EncodeCloudText(bytes), text);
        EXPECT_EQ(Decode(text), bytes);
    }
    const std::string whole = EncodeCloudText(Bytes(kBackupSize));
    // 349528 characters are 87382 groups of four, or 262146 bytes less the two that "==" stands
    // for. That makes 262144, one byte more than a multiple of three.
    EXPECT_EQ(whole.size(), 349528u);
    EXPECT_TRUE(whole.ends_with("=="));
}

TEST(CloudText, DecodingStopsWhereTheTextOrTheRoomEnds) {
    const std::string_view text = "hJ2YhJ2Y";
    // Five characters are a full group and six stray bits, too few for a byte. Seven leave 18 bits
    // after the group, enough for two more bytes.
    EXPECT_EQ(Decode(text.substr(0, 5)), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(Decode(text.substr(0, 7)), (Bytes{'a', 'b', 'c', 'a', 'b'}));
    // The room ends inside the second group, so the rest of that group must be dropped.
    EXPECT_EQ(Decode(text, 4), (Bytes{'a', 'b', 'c', 'a'}));
    // A character outside the alphabet counts as zero bits, like 'A', and does not end the
    // decoding.
    EXPECT_EQ(Decode("h\xFF*Y"), Decode("hAAY"));
}

constexpr bool kDownload = true;
constexpr bool kUpload = false;
constexpr std::string_view kFailed = "did not work";

// A device with a files directory of its own, linked to the account in a folder.
struct Device {
    // The link request runs across frames, so the loop keeps them coming until it ends, and the
    // second login comes after that.
    explicit Device(const fs::path& account) : cloud(account), game({.cloud = account}) {
        game.Run([] {
            oK7IDObject::DoLogin(false);
            K7iD_StartAutoLinkDevice();
            while (!K7iD_IsEndRequest()) video.VSyncProcess();
            oK7IDObject::DoLogin(false);
        });
    }

    void Play(std::string_view name, int slot, int carots = 0) {
        systemData->SetName(name);
        systemData->slotInfo = kSlotInfoBeforeOpening;
        systemData->carotTotal = carots;
        // A failed ASSERT_TRUE returns from Play alone; the calling test goes on.
        ASSERT_TRUE(systemData->DoSave(slot, true));
    }

    void Start(bool download, bool fromStart = false) {
        video.SetGameSelectMode();
        game.Start([=] { oSaveDataUploadObject(download, fromStart).Process(); });
    }
    // Taps where OK and Yes overlap; each size of box has them at its own height.
    void Answer(std::string_view message, int buttonY) {
        game.WaitForText(message);
        game.Tap({450, GetDialogY() + buttonY});
        game.Frames(22);
    }
    void Open(bool download) {
        Start(download);
        Answer("replaces all games", 160);
    }
    // The transfer follows this call, so a test that wants it to fail must have the fault in place
    // before.
    void Confirm() {
        game.Tap({kCenterX, 990});
        Answer("cannot be undone", 160);
    }
    void Close() {
        game.Key(KEY_B);
        game.Finish();
    }
    void ExpectDone(std::string_view message) {
        Answer(message, 60);
        Close();
    }
    // The transfer screen is still open behind the box, hence the Close. A failure reported
    // straight after Start has no such screen, and those tests call Finish alone.
    void ExpectFailure() {
        Answer(kFailed, 110);
        Close();
    }
    void Upload() {
        Open(kUpload);
        Confirm();
        ExpectDone("safe in the cloud");
    }

    fs::path SaveFile() const { return game.Files() / "save.bin"; }
    fs::path CloudFile() const { return cloud / "saves" / systemData->gdkey.view(); }
    // Every login writes the index anew.
    std::string Games() const { return FileContent(SaveFile()).substr(kSaveIndexSize); }
    void ChangeCloudImage(const std::function<void(std::span<uint8_t>)>& change) {
        Bytes image = Decode(FileContent(CloudFile()), kBackupSize);
        change(image);
        PutFile(CloudFile(), EncodeCloudText(image));
    }
    // Load and Save touch just the index at the front of the image; the games behind it stay as
    // uploaded.
    void ChangeCloudIndex(const std::function<void(SaveHeader&)>& change) {
        ChangeCloudImage([&](std::span<uint8_t> image) {
            SaveHeader header;
            header.Load(image.first(kSaveIndexSize));
            change(header);
            header.Save(image.first(kSaveIndexSize));
        });
    }

    fs::path cloud;
    Harness game;
    // Members are initialised in the order of their declaration, so systemData is dereferenced
    // after the harness has been built.
    SRAMIndexObject& index = systemData->saveIndex;
};

// Runs in a child process, where failed expectations reach the parent only through the exit code
// made from HasFailure. The 77 carots in slot 1 must arrive on the other device; the language must
// not.
void UploadFromFirstDevice(const fs::path& account) {
    Device first(account);
    first.Play("Orla", 1, 77);
    first.index.volumeLevels = {2, 8};
    first.index.language = kGerman;
    first.Upload();
    EXPECT_NE(first.index.uploadDate[0], 0);
}

TEST(CloudSaveOnTwoDevices, AGameGoesOnOnTheSecondWhichKeepsItsOwnSettings) {
    // Made before the child starts, so that both processes work on the same folder.
    const TemporaryDirectory account;
    // A device is a process.
    ASSERT_EXIT((UploadFromFirstDevice(account.Path()), _exit(HasFailure())), testing::ExitedWithCode(0), "");

    Device second(account.Path());
    const AccountText deviceKey = second.index.udkey;
    second.Start(kDownload, true);
    second.game.Screenshot("connecting");
    second.Answer("has games in the cloud", 160);
    second.Answer("replaces all games", 160);
    second.game.Screenshot("cloud_download");
    second.Confirm();
    second.ExpectDone("have arrived");
    EXPECT_TRUE(second.index.used[1]);

    // Init empties the index in memory, so what is checked from here on has to come from the save
    // file.
    second.index.Init();
    ASSERT_TRUE(second.index.CheckCRC() && systemData->DoLoad(1));
    EXPECT_EQ(systemData->carotTotal, 77);
    EXPECT_EQ(systemData->playerName, "Orla");
    EXPECT_EQ(second.index.volumeLevels[1], 8);
    EXPECT_EQ(second.index.language, 0);
    EXPECT_EQ(second.index.udkey.view(), deviceKey.view());
}

// Bases are built in this order and destroyed in reverse: the folder exists before Device receives
// its path and outlasts the device.
struct CloudSave : testing::Test, private TemporaryDirectory, Device {
    CloudSave() : Device(Path()) {}
};

TEST_F(CloudSave, TheOfferAtTheStartIsSilentUnlessOnlyTheCloudHasGames) {
    Start(kDownload, true);
    game.Finish();
    Play("Orla", 2);
    Upload();
    // Upload has made calls of its own, which must not count towards the offer that follows.
    game.Activity().ForgetCalls();
    Start(kDownload, true);
    game.Finish();
    EXPECT_EQ(game.Activity().CallCount("K7iD_DownloadCloudSave"), 0);
}

TEST_F(CloudSave, TheTitlesOptionsSendTheGamesAndBringThemBack) {
    const auto transfer = [&](Point2D command, std::string_view done) {
        game.Tap(start_menu::kOptions);
        game.Frames(10);
        game.Tap(command);
        Answer("replaces all games", 160);
        Confirm();
        Answer(done, 60);
        game.Key(KEY_B);
        start_menu::WaitForMenu(game);
    };
    index.termsAccepted = true;
    index.savedLoginStatus = index.loginStatus;
    Play("Orla", 0);
    game.Start(DoTitle);
    start_menu::TouchTitle(game);
    start_menu::WaitForMenu(game);
    transfer({kCenterX, 680}, "safe in the cloud");

    // With the slot emptied here, the name shown after Continue can only come from the download.
    index.ResetFile(0);
    transfer({kCenterX, 800}, "have arrived");
    game.Screenshot("menu_after_download");
    game.Tap(start_menu::kContinue);
    game.WaitForText("Orla");
}

TEST_F(CloudSave, ACutDamagedOrEmptyCopyReplacesNoGame) {
    Play("Orla", 0);
    Play("Wick", 1);
    Upload();
    Play("Newer", 0);
    const std::string text = FileContent(CloudFile());
    const std::string games = Games();
    // Four characters stand for three bytes, so byte 100 lies near character 400 / 3 = 133. Eight
    // characters replace eight, which keeps the length, so the damage has to be found in the
    // content.
    const auto damagedAt = [&](size_t offset) {
        return std::string(text).replace(offset * 4 / 3, 8, "damaged!");
    };

    // The 101 characters decode to 75 bytes. The copy with slot 1 damaged comes last on purpose:
    // it is still in the cloud when the loop ends, and the download below takes Orla from it
    // without Wick.
    for (const std::string& bad : {std::string(), text.substr(0, 101), text.substr(0, text.size() / 2 + 1),
                                   damagedAt(100), damagedAt(SaveSlotOffset(1) + 100)}) {
        PutFile(CloudFile(), bad);
        Open(kDownload);
        Confirm();
        ExpectFailure();
        EXPECT_TRUE(Games() == games);
        EXPECT_EQ(index.playerNames[0], "Newer");
    }

    // With nothing to lose, a device takes the game that is left.
    for (int slot = 0; slot < kSaveSlots; ++slot) index.ResetFile(slot);
    Open(kDownload);
    EXPECT_TRUE(game.Shows("Orla") && !game.Shows("Wick"));
    Confirm();
    ExpectDone("have arrived");
    EXPECT_TRUE(index.used[0] && !index.used[1] && index.CheckCRC());
}

TEST_F(CloudSave, AFailedWriteLeavesTheFileAndTheIndexAlone) {
    Play("Orla", 0);
    Upload();
    Play("Newer", 0);
    Open(kDownload);
    // Read after Open, because the whole file is compared here, with the index that a login would
    // rewrite.
    const std::string file = FileContent(SaveFile());
    {
        // Half a backup of room lets a write begin but not finish. The limit ends with the block,
        // before the results are read.
        const FullDisk full(kBackupSize / 2, SIG_IGN);
        Confirm();
    }
    ExpectFailure();
    EXPECT_TRUE(FileContent(SaveFile()) == file);
    EXPECT_EQ(index.playerNames[0], "Newer");
}

TEST_F(CloudSave, AnUnreadableSaveIsNeitherSentNorReplaced) {
    Play("Orla", 0);
    Open(kUpload);
    fs::rename(SaveFile(), cloud / "aside");
    // A directory under the file's name can be neither read nor overwritten as a file. It has to
    // be removed again before the rename can bring the save back.
    fs::create_directory(SaveFile());
    Confirm();
    ExpectFailure();
    EXPECT_EQ(game.Activity().CallCount("K7iD_UploadCloudSave"), 0);

    // The file is back, but the index in memory knows nothing of it.
    index.Init();
    fs::remove(SaveFile());
    fs::rename(cloud / "aside", SaveFile());
    ASSERT_TRUE(index.Unread());
    for (const bool download : {kDownload, kUpload}) {
        Start(download);
        Answer(kFailed, 110);
        game.Finish();
    }
}

TEST_F(CloudSave, AFailingServiceIsReportedAndChangesNothing) {
    Play("Orla", 0);
    const std::string games = Games();
    Open(kUpload);
    // Set after Open, so that the screen opens normally and the upload itself is what fails.
    game.Activity().Answer("K7iD_GetLastStatusCode", 1);
    Confirm();
    ExpectFailure();
    EXPECT_EQ(index.uploadDate[0], 0);

    // A request that fails, and one that never starts.
    for (const int status : {1, 0}) {
        game.Activity().Answer("K7iD_GetLastStatusCode", status);
        // With status 1 the request starts and then fails; with status 0 it returns false and
        // never starts, so the status alone would look like success.
        game.Activity().Script("K7iD_DownloadCloudSave", [=](const std::string&) { return status != 0; });
        Start(kDownload);
        Answer(kFailed, 110);
        game.Finish();
    }
    EXPECT_TRUE(Games() == games);
}

TEST_F(CloudSave, TheDateFollowsTheLanguageAndWildNumbersAreTamed) {
    Play("Orla", 0);
    Upload();
    // Day 9 and month 6 differ, so a swapped order shows in the dates below. The name holds format
    // specifiers, which must be treated as plain text.
    ChangeCloudIndex([](SaveHeader& header) {
        header.uploadDate = {2013, 6, 9, 14, 5};
        header.playHours[0] = INT32_MIN;
        header.volumeLevels[0] = 200;
        header.playerNames[0] = "%s%n[#";
    });
    const std::pair<Language, std::string_view> dates[] = {{kEnglishUS, "06/09/2013 14:05"},
                                                           {kJapanese, "2013.06.09 14:05"},
                                                           {kFrench, "09-06-2013 14:05"},
                                                           {kEnglish, "09/06/2013 14:05"}};
    for (const auto& [language, date] : dates) {
        OS_SetLanguage(language);
        Start(kUpload);
        game.WaitForText(date);
        // The upload screen is closed without Confirm, so the altered copy stays in the cloud for
        // the next language and for the download at the end.
        Answer(language == kFrench ? "remplace" : "replaces", 160);
        game.Screenshot(Format("cloud_upload_%d", language));
        Close();
    }
    Open(kDownload);
    Confirm();
    ExpectDone("have arrived");
    EXPECT_EQ(index.playHours[0], 0);
    EXPECT_EQ(index.volumeLevels[0], kDefaultVolumeLevel);
}

}  // namespace
