/*
 * Holds files up to a TagReader as if they were tags. Read goes through one whole read under
 * either family of method names: start, state 1 while waiting, Present, state 2 once done, then
 * the data and the end. K7TOUCH gives the memory as it is, and NFC only the text record in it.
 */
#include "host/tag_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/small_file.h"
#include "tests/harness/temporary_directory.h"
#include "tests/host/caller.h"

namespace {

class TagReaderTest : public testing::Test, public Caller {
protected:
    TagReaderTest() { reader_.Bind(Methods()); }

    std::string Read(const std::string& method, const std::string& memory) {
        ReplaceSmallFile(tag_, memory);
        EXPECT_TRUE(Call<bool>(method + "_Start"));
        EXPECT_EQ(Call<int>(method + "_GetState"), 1);
        EXPECT_TRUE(reader_.Present(tag_));
        EXPECT_EQ(Call<int>(method + "_GetState"), 2);
        const auto data = Call<std::vector<uint8_t>>(method + "_GetData");
        Call(method + "_End");
        return {data.begin(), data.end()};
    }

    TemporaryDirectory folder_;
    std::filesystem::path tag_ = folder_.Path() / "a.tag";
    TagReader reader_;
};

TEST_F(TagReaderTest, OneFileServesBothMethods) {
    // The literal is split because an "e" right after \x02 would be taken as another hexadecimal
    // digit.
    const std::string memory =
        "\x03\x09\xD1\x01\x05T\x02"
        "enhi\xFE";
    EXPECT_EQ(Read("K7TOUCH", memory), memory);
    EXPECT_EQ(Read("NFC", memory),
              "\x02"
              "enhi");
}

TEST_F(TagReaderTest, ForeignAndCutTagsGiveWhatTheyHold) {
    EXPECT_EQ(Read("NFC", ""), "");
    EXPECT_EQ(Read("NFC", "a shopping list"), "");
    EXPECT_EQ(Read("NFC", "\x03\x19\xD1\xFF\x15T"), "");
    // The record announces more than the tag holds, and the two letters that are there still come
    // back.
    EXPECT_EQ(Read("NFC", "\x03\x19\xD1\x01\x15Tab"), "ab");
}

TEST_F(TagReaderTest, OnlyAWaitingReadTakesATagAndAMissingFileFailsIt) {
    EXPECT_FALSE(reader_.Present(tag_));
    Call<bool>("NFC_Start");
    // No test step has written the file here. Present still takes it, since a read is waiting, but
    // the read ends in state 3 and no longer waits.
    EXPECT_TRUE(reader_.Present(tag_));
    EXPECT_EQ(Call<int>("NFC_GetState"), 3);
    EXPECT_FALSE(reader_.Present(tag_));
}

}  // namespace
