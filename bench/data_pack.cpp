// Checking a large pack, and finding a file in a pack of many.
#include "platform/files/data_pack.h"

#include <array>
#include <fstream>
#include <random>

#include "bench/bench.h"
#include "platform/files/crc32.h"
#include "platform/files/disk_file.h"
#include "platform/files/file_system.h"
#include "tests/harness/temporary_directory.h"
#include "tests/memory/heap_watch.h"
#include "tools/formats/pack_file.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kHeaderSize = 20;
constexpr size_t kMebibyte = 1 << 20;
constexpr size_t kLargePackSize = 467 * kMebibyte;
constexpr size_t kBlockSize = 16384;  // as the engine reads it

constexpr int kFewEntries = 20;
constexpr int kManyEntries = 20000;
constexpr size_t kEntrySize = 1024;
constexpr int kReadsPerSample = 500;

void Write(std::ofstream& file, const Bytes& bytes) { file << std::string(bytes.begin(), bytes.end()); }

// Sets the path that the engine is told when it asks for its pack, so this comes before checking
// or opening one.
void UsePack(const fs::path& pack) { Game().Activity().Answer("DL_GetFileName", pack.string()); }

// A header and noise, since the check reads no index. Answers the noise's CRC.
uint32_t WriteLargePack(const fs::path& pack) {
    std::ofstream file(pack, std::ios::binary);
    // The header holds the CRC, which is known only after the noise is written, so its place is
    // skipped now and filled in last.
    file.seekp(kHeaderSize);
    Bytes noise(kMebibyte);
    Crc32 crc;
    for (size_t size = kHeaderSize; size < kLargePackSize; size += noise.size()) {
        // The last block is shorter: after 466 whole ones, 1,048,556 bytes remain, which is a
        // mebibyte less the header. The loop then adds this reduced size and ends exactly at the
        // pack's size.
        noise.resize(std::min(noise.size(), kLargePackSize - size));
        ScrambleStream(size).Apply(noise);
        crc.Update(noise);
        Write(file, noise);
    }

    ByteWriter writer;
    writer.Append(ToBytes("ARC1"));
    // Four bytes of magic and these four fields make up the 20 bytes of kHeaderSize.
    for (const uint32_t field : {uint32_t{kLargePackSize}, uint32_t{kHeaderSize}, 0u, crc.Value()}) {
        writer.U32(field);
    }
    Bytes header = writer.Take();
    ScrambleStream(kPackScrambleSeed).Apply(header);
    file.seekp(0);
    Write(file, header);
    return crc.Value();
}

// The plain table-driven CRC-32, one lookup per byte. It starts from all ones and is inverted at
// the end, and it skips the header as the writer's CRC does.
uint32_t BytewiseCrc(const fs::path& pack) {
    constexpr uint32_t kPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t& entry = table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? kPolynomial : 0);
    }

    const DiskFile file(pack.c_str(), DiskFile::Access::Read);
    std::array<uint8_t, kBlockSize> block{};
    uint32_t crc = ~0u;
    // Ends when a read yields nothing. Only the first `count` bytes are used, since a short last
    // block leaves older bytes behind it.
    for (size_t at = kHeaderSize; const size_t count = file.Read(at, block); at += count) {
        for (const uint8_t byte : std::span(block).first(count)) {
            crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF];
        }
    }
    return ~crc;
}

// The first peak is dropped, and the second is taken relative to the bytes in use just before the
// check, so memory that was already held does not count.
int64_t HeapTakenByCheck() {
    TakeHeapPeak();
    const int64_t before = HeapBytesInUse();
    EXPECT_TRUE(FS_CheckPackFile());
    return TakeHeapPeak() - before;
}

void CheckPack(benchmark::State& state) {
    const TemporaryDirectory directory;
    const fs::path pack = directory / "large.pack";
    const uint32_t crc = WriteLargePack(pack);
    UsePack(pack);

    // The heap figure is an argument, so that check runs once before the first timed sample. The
    // reference also compares its CRC with the one computed while writing, which shows that it
    // read the whole file.
    Compare(state,
            {.work = [] { return TimeEach(1, [] { EXPECT_TRUE(FS_CheckPackFile()); }); },
             .referenceName = "a byte-at-a-time CRC of the 467 MiB",
             .reference = [&] { return TimeEach(1, [&] { EXPECT_EQ(BytewiseCrc(pack), crc); }); },
             .target = 1.0 / 4},
            ", with " + std::to_string(HeapTakenByCheck()) + " bytes of heap");
}

// A pack of equal files, which are read in no order.
class PackOfFiles {
public:
    explicit PackOfFiles(int count) {
        std::vector<PackEntry> entries;
        for (int i = 0; i < count; ++i) {
            // The engine asks for "/bench/file_7.txt", while the pack lists it as
            // "data/bench/file_7.txt".
            paths_.push_back("/bench/file_" + std::to_string(i) + ".txt");
            entries.push_back({"data" + paths_.back(), Bytes(kEntrySize)});
        }
        std::ofstream file(pack_, std::ios::binary);
        Write(file, EncodePack(std::move(entries)));
    }

    // Selects and opens its pack on every call, because the two instances take turns with the one
    // engine. That happens before the clock starts, so only the reads are timed.
    double TimeReads() {
        UsePack(pack_);
        EXPECT_TRUE(FS_OpenPackFile());
        // The generator keeps its default seed, so each run of the program reads the same sequence
        // of files.
        return TimeEach(kReadsPerSample, [this] { Read(paths_[random_() % paths_.size()]); });
    }

private:
    static void Read(std::string_view path) {
        FSFile file;
        std::array<uint8_t, kEntrySize> content{};
        EXPECT_TRUE(FS_OpenFile(&file, path));
        EXPECT_EQ(FS_ReadFile(&file, content), std::ssize(content));
        FS_CloseFile(&file);
    }

    // Declared before pack_, whose initializer uses it.
    TemporaryDirectory directory_;
    fs::path pack_ = directory_ / "files.pack";
    std::vector<std::string> paths_;
    std::minstd_rand random_;
};

void ReadFromPack(benchmark::State& state) {
    PackOfFiles few(kFewEntries);
    PackOfFiles many(kManyEntries);
    Compare(state, {.work = [&] { return many.TimeReads(); },
                    .referenceName = "a pack of 20 entries, not 20,000",
                    .reference = [&] { return few.TimeReads(); },
                    .target = 1.5});
}

BENCHMARK(CheckPack)->Name("Pack/Check")->Iterations(7);
BENCHMARK(ReadFromPack)->Name("Pack/Read")->Iterations(51);

}  // namespace
