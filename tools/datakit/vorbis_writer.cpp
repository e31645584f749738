/*
 * Encodes mono float samples into a complete Ogg Vorbis stream held in a string. The encoder cuts
 * the samples into blocks, each block becomes packets, and the Ogg stream gathers packets into
 * pages that are appended to the result. Header packets must go in before audio, and a write of
 * zero samples must come last.
 */
#include "tools/datakit/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace datakit {

std::string EncodeVorbis(const std::vector<float>& samples, int rate, int serial)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel at a variable bit rate; 0.1 is a quality on libvorbis's scale from -0.1 to 1,
    // not a bit rate.
    vorbis_encode_init_vbr(&info, 1, rate, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string out;
    ogg_page page;
    auto putPage = [&] { out.append(reinterpret_cast<char*>(page.header), size_t(page.header_len));
                          out.append(reinterpret_cast<char*>(page.body), size_t(page.body_len)); };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flush, unlike pageout, does not wait for a full page: Vorbis wants the first audio packet to
    // start on a fresh page.
    while (ogg_stream_flush(&stream, &page))
        putPage();

    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    putPage();
            }
        }
    };
    const size_t chunk = 4096;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        size_t n = std::min(chunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        std::copy(samples.begin() + long(at), samples.begin() + long(at + n), buffer[0]);
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0); // the end of the stream: the last samples go out too
    drain();
    while (ogg_stream_flush(&stream, &page))
        putPage();
    // Torn down in reverse order of set-up: the block and the encoder state point into info, so
    // info goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace datakit
