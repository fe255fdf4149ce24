/*
 * Converts between float samples and Ogg Vorbis streams held in memory. Encoding feeds the samples
 * to libvorbis in chunks, moves the finished packets into an Ogg stream and collects its pages in
 * a byte vector. Decoding goes through vorbisfile, with callbacks that read from a byte vector as
 * if it were a file.
 */
#include "tools/sound/OggVorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace sound {

namespace {

// Any fixed number will do; it only has to be the same on every run.
constexpr int kStreamSerial = 0x50657461;

// The page points into memory of the Ogg stream that later calls reuse, so both parts are copied
// out at once, header first.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Stands in for a file. It borrows the bytes, so the vector must outlive the OggVorbis_File that
// reads them. Both read and seek keep pos between 0 and the size, so the subtraction in read
// cannot wrap below zero.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t pos = 0;

    static size_t read(void* dst, size_t size, size_t count, void* self)
    {
        auto* r = static_cast<MemoryReader*>(self);
        const size_t want = size * count;
        const size_t have = std::min(want, r->bytes->size() - r->pos);
        std::memcpy(dst, r->bytes->data() + r->pos, have);
        r->pos += have;
        // Like fread, the result counts items and not bytes; the test avoids a division by zero.
        return size ? have / size : 0;
    }
    static int seek(void* self, ogg_int64_t offset, int whence)
    {
        auto* r = static_cast<MemoryReader*>(self);
        ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                                                       : static_cast<ogg_int64_t>(r->bytes->size());
        const ogg_int64_t to = base + offset;
        // A position equal to the size is allowed: vorbisfile seeks to the end and asks for the
        // position to learn the length.
        if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes->size()))
            return -1;
        r->pos = static_cast<size_t>(to);
        return 0;
    }
    static long tell(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->pos); }
};

}  // namespace

std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& samples, int rate, float quality,
                                     const std::string& title, std::string& error)
{
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // At this point only info is set up, so it is all that needs clearing.
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refuses rate " + std::to_string(rate) + " at quality " + std::to_string(quality);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());

    vorbis_dsp_state dsp;
    vorbis_block block;
    // Each state builds on the one before: dsp on info, block on dsp. They are cleared in the
    // opposite order at the end.
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);

    ogg_packet header, headerComment, headerCodebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCodebooks);
    // A Vorbis stream has to begin with these three packets in this order.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCodebooks);
    ogg_page page;
    // The headers end their own page, so that audio starts on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    // Moves all that is ready from the analysis to out: blocks become packets, and packets become
    // pages. ogg_stream_pageout hands over a page only when enough data has gathered, so a
    // remainder can stay in the stream until the final flush.
    auto drain = [&]() {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    appendPage(out, page);
            }
        }
    };

    constexpr size_t kChunk = 1024;
    for (size_t pos = 0; pos < samples.size(); pos += kChunk) {
        const size_t n = std::min(kChunk, samples.size() - pos);
        // Asks for room for n samples, which vorbis_analysis_wrote then confirms. For 2500 samples
        // the chunks are 1024, 1024 and 452. Mono sound uses buffer[0] alone.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        std::copy(samples.begin() + static_cast<std::ptrdiff_t>(pos),
                  samples.begin() + static_cast<std::ptrdiff_t>(pos + n), buffer[0]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Writing zero samples marks the end of the stream. The encoder then releases its last blocks,
    // which drain collects before the flush writes out the unfinished page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Fills out as it goes, so after damaged data it still holds the samples decoded up to that point,
// although the result is false.
bool decodeOggVorbis(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error)
{
    MemoryReader reader{&bytes};
    // No close callback, because the bytes belong to the caller.
    ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr, &MemoryReader::tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = static_cast<int>(info->rate);
    out.frames = ov_pcm_total(&file, -1);
    out.interleaved.clear();
    bool ok = true;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // May return fewer than 4096 frames, so only 0 means the end; negative values are errors.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0) {
            error = "damaged audio data";
            ok = false;
            break;
        }
        // The decoder gives one array per channel. Stereo is stored as left 0, right 0, left 1,
        // right 1.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c)
                out.interleaved.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return ok;
}

}  // namespace sound
