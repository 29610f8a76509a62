/*
 * Plays clips through JavaScript functions that C++ calls by way of `EM_JS`, passing channel
 * numbers and integer buffer ids. `Load` reads a WAV file, has its samples copied into a page
 * buffer and keeps that buffer's id in a `WebSound`; `Play` sends the id to a channel, and
 * destroying the sound drops it from the page's map. `Open` has to succeed first, because the
 * calls other than close and free use `Module.wbAudio` without checking that it is there.
 */
#include "platform/audio/web/WebAudioBackend.h"

#include "platform/audio/WavFormat.h"
#include "platform/core/FileRead.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace wb {

namespace {

// The bodies are JavaScript.
// clang-format off
// The page's side lives in Module.wbAudio: the context, the channels' gain nodes and the decoded
// buffers by id. Busy and pause times are kept on performance.now(), which runs while the context
// is still suspended, so the device's channel bookkeeping never waits on the player's first touch.
EM_JS(int, wb_audio_open, (int channels), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context)
        return 0;
    const ctx = new Context();
    const a = Module.wbAudio = {ctx : ctx, buffers : new Map(), next : 1, channels : []};
    for (let i = 0; i < channels; ++i) {
        // The gain node stays for the life of the context while sources come and go, so a volume
        // outlasts the clip it was set for.
        const gain = ctx.createGain();
        gain.connect(ctx.destination);
        // Times are in seconds; a `pausedAt` below 0 means not paused.
        a.channels.push({
            gain : gain,
            source : null,
            buffer : null,
            loop : false,
            startedAt : 0,
            pausedAt : -1,
            active : false
        });
    }
    const unlock = () => {
        if (ctx.state !== 'running')
            ctx.resume();
    };
    for (const type of ['pointerdown', 'touchend', 'keydown'])
        document.addEventListener(type, unlock, {capture : true});
    return 1;
});

// With `Module.wbAudio` null, a sound destroyed after the backend finds nothing to free and
// returns quietly.
EM_JS(void, wb_audio_close, (), {
    const a = Module.wbAudio;
    if (!a)
        return;
    for (const c of a.channels)
        if (c.source)
            c.source.stop();
    a.ctx.close();
    Module.wbAudio = null;
});

// Decodes 8-, 16- or 24-bit integer or 32-bit float PCM; 0 when the format is not one of those.
EM_JS(int, wb_audio_load, (const unsigned char* pcm, int bytes, int channels, int rate, int bits), {
    const a = Module.wbAudio;
    const width = bits / 8;
    const frames = Math.floor(bytes / (width * channels));
    if (![ 8, 16, 24, 32 ].includes(bits) || frames <= 0)
        return 0;
    const buffer = a.ctx.createBuffer(channels, frames, rate);
    const view = new DataView(HEAPU8.buffer, pcm, frames * width * channels);
    for (let ch = 0; ch < channels; ++ch) {
        // Samples are copied out of the program's memory here, so the file's bytes may go as soon
        // as the load returns.
        const out = buffer.getChannelData(ch);
        for (let i = 0; i < frames; ++i) {
            // Channels are interleaved frame by frame: in 16-bit stereo, frame 3 of channel 1 lies
            // at (3 * 2 + 1) * 2 = byte 14.
            const at = (i * channels + ch) * width;
            // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0; wider ones
            // are signed and little-endian. For 24 bits the top byte is read signed to carry the
            // sign: 00 00 80 gives -8388608, thus -1.
            if (bits == 8)
                out[i] = (view.getUint8(at) - 128) / 128;
            else if (bits == 16)
                out[i] = view.getInt16(at, true) / 32768;
            else if (bits == 24)
                out[i] = ((view.getInt8(at + 2) << 16) | (view.getUint8(at + 1) << 8) | view.getUint8(at)) /
                         8388608;
            else
                out[i] = view.getFloat32(at, true);
        }
    }
    const id = a.next++;
    a.buffers.set(id, buffer);
    return id;
});

// Drops just the map's reference: a channel still playing the clip holds the buffer itself, and
// can pause and resume it after this.
EM_JS(void, wb_audio_free, (int id), {
    if (Module.wbAudio)
        Module.wbAudio.buffers.delete(id);
});

// A buffer source can be started once in its life, so a new one is made for every play and the
// channel's previous one is stopped first.
EM_JS(void, wb_audio_start, (int channel, int id, int loop), {
    const a = Module.wbAudio;
    const c = a.channels[channel];
    if (c.source)
        c.source.stop();
    const buffer = a.buffers.get(id);
    const source = a.ctx.createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    source.connect(c.gain);
    source.start();
    c.source = source;
    c.buffer = buffer;
    c.loop = !!loop;
    c.startedAt = performance.now() / 1000;
    c.pausedAt = -1;
    c.active = true;
});

// Clearing `active` makes the channel report idle at once and turns a later pause or resume into a
// no-op.
EM_JS(void, wb_audio_stop, (int channel), {
    const c = Module.wbAudio.channels[channel];
    if (c.source)
        c.source.stop();
    c.source = null;
    c.active = false;
    c.pausedAt = -1;
});

// Buffer sources cannot pause: the source is stopped and the time into the clip kept.
EM_JS(void, wb_audio_pause, (int channel), {
    const c = Module.wbAudio.channels[channel];
    if (!c.active || c.pausedAt >= 0)
        return;
    c.pausedAt = performance.now() / 1000;
    if (c.source)
        c.source.stop();
    c.source = null;
});

// The channel goes on with its clip from where it was paused.
EM_JS(void, wb_audio_resume, (int channel), {
    const a = Module.wbAudio;
    const c = a.channels[channel];
    if (!c.active || c.pausedAt < 0)
        return;
    const offset = c.pausedAt - c.startedAt;
    const source = a.ctx.createBufferSource();
    source.buffer = c.buffer;
    source.loop = c.loop;
    source.connect(c.gain);
    source.start(0, offset % c.buffer.duration);
    c.source = source;
    c.startedAt = performance.now() / 1000 - offset;
    c.pausedAt = -1;
});

// Acts on the gain node, so it also works on a channel that is silent or paused.
EM_JS(void, wb_audio_volume, (int channel, float volume),
      { Module.wbAudio.channels[channel].gain.gain.value = volume; });

// Worked out from the clock, not from the source. A 2 s clip started at 10 and paused at 11.5 has
// 1.5 s behind it and stays busy for as long as the pause lasts; a loop is busy until stopped.
EM_JS(int, wb_audio_busy, (int channel), {
    const c = Module.wbAudio.channels[channel];
    if (!c.active)
        return 0;
    if (c.loop)
        return 1;
    const now = c.pausedAt >= 0 ? c.pausedAt : performance.now() / 1000;
    return now - c.startedAt < c.buffer.duration ? 1 : 0;
});
// clang-format on

class WebSound final : public BackendSound {
public:
    // Owns one id in the page's buffer map; a copy would free the same id twice over, hence no
    // copying.
    explicit WebSound(int id) : id(id) {}
    ~WebSound() override { wb_audio_free(id); }
    WebSound(const WebSound&) = delete;
    WebSound& operator=(const WebSound&) = delete;
    int id;
};

/// Where the samples start: the "data" chunk after the RIFF header and the chunks before it.
std::size_t DataOffset(const std::string& bytes) {
    // Skips "RIFF", the four-byte file size and "WAVE".
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        // Little-endian size; going through unsigned char keeps bytes of 0x80 and above from being
        // sign-extended.
        const auto size = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 4])) |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 5])) << 8 |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 6])) << 16 |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 7])) << 24;
        if (bytes.compare(at, 4, "data") == 0)
            return at + 8;
        // Chunks are padded to an even length: one of 25 bytes moves on by 8 + 25 + 1 = 34.
        at += 8 + size + (size & 1);
    }
    // Without a "data" chunk the offset is the end of the file, which leaves no samples.
    return bytes.size();
}

} // namespace

std::unique_ptr<WebAudioBackend> WebAudioBackend::Open(int channels, std::string& error) {
    if (!wb_audio_open(channels)) {
        error = "the page has no Web Audio";
        return nullptr;
    }
    // The constructor is private, which rules out `std::make_unique`.
    return std::unique_ptr<WebAudioBackend>(new WebAudioBackend(channels));
}

WebAudioBackend::~WebAudioBackend() {
    wb_audio_close();
}

std::unique_ptr<BackendSound> WebAudioBackend::Load(const AudioClip& clip, std::string& error) {
    const FileRead file = ReadRegularFile(clip.path, MAX_WAV_FILE_BYTES);
    if (!file.error.empty()) {
        error = file.error;
        return nullptr;
    }
    const WavReadResult header = ParseWavFormat(file.bytes);
    if (!header.Ok()) {
        error = header.error;
        return nullptr;
    }
    const std::size_t offset = DataOffset(file.bytes);
    // The header may promise more than the file holds: with 1000 bytes stated and 600 left, 600
    // are used. The offset never passes the file's size, so the subtraction cannot wrap.
    const std::size_t bytes = std::min<std::size_t>(header.format.dataBytes, file.bytes.size() - offset);
    const int id = wb_audio_load(reinterpret_cast<const unsigned char*>(file.bytes.data()) + offset,
                                 static_cast<int>(bytes), header.format.channels, header.format.sampleRate,
                                 header.format.bitsPerSample);
    // Ids count up from 1, which leaves 0 free to mean failure.
    if (id == 0) {
        error = "samples of " + std::to_string(header.format.bitsPerSample) + " bits cannot be played";
        return nullptr;
    }
    return std::make_unique<WebSound>(id);
}

void WebAudioBackend::Play(int channel, const AudioClip& clip, bool loop) {
    // The cast is unchecked: `clip.sound` must be set and come from this class's `Load`.
    wb_audio_start(channel, static_cast<const WebSound&>(*clip.sound).id, loop ? 1 : 0);
}

void WebAudioBackend::Stop(int channel) {
    wb_audio_stop(channel);
}

void WebAudioBackend::Pause(int channel) {
    wb_audio_pause(channel);
}

// Moves the start time so that the pause does not count. A 2 s loop started at 10 and paused at 13
// has an offset of 3 and goes on from 3 % 2 = 1 s; resumed at 20, its start becomes 17.
void WebAudioBackend::Resume(int channel) {
    wb_audio_resume(channel);
}

void WebAudioBackend::SetVolume(int channel, float volume) {
    // Keeps the gain from amplifying above 1 or turning negative, which would invert the wave.
    wb_audio_volume(channel, std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudioBackend::Busy(int channel) const {
    return wb_audio_busy(channel) != 0;
}

} // namespace wb
