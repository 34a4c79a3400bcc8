/*
 * Renders scores to Ogg Vorbis and packs them behind a table with one cue per sound. Table and
 * sound data grow side by side in two writers, which are joined at the end, or returned as two
 * files for a streamed bank.
 */
#include "tools/sound/bank_file.h"

#include "device/sound_bank.h"
#include "tools/sound/synthesiser.h"
#include "tools/sound/vorbis_encoder.h"

using namespace sound_bank;

std::vector<Bytes> EncodeBank(std::span<const Score> scores, bool streamed) {
    ByteWriter table;
    table.Append(ToBytes(kBankMagic));
    table.U32(scores.size());

    ByteWriter sounds;
    // Offsets count from the start of the file that holds the sounds. Streamed sounds of 100 and
    // 50 bytes lie at 0 and 100; otherwise the header and all the cues come before them.
    const size_t firstOffset = streamed ? 0 : kHeaderSize + kCueSize * scores.size();
    for (const Score& score : scores) {
        const std::vector<float> samples = Synthesise(score);
        const Bytes sound = EncodeVorbis(samples);
        table.Text(score.name, kNameSize);
        table.U32((score.loops ? kLoops : 0) | (streamed ? kStreamed : 0));
        table.U32(samples.size());
        table.U32(firstOffset + sounds.Size());
        table.U32(sound.size());
        sounds.Append(sound);
    }

    if (streamed) return {table.Take(), sounds.Take()};
    table.Append(sounds.Take());
    return {table.Take()};
}

Bytes EncodeSoundProject() {
    ByteWriter file;
    file.Append(ToBytes(kProjectMagic));
    file.U32(kSampleRate);
    return file.Take();
}
