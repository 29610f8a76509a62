#include "soundgen/Music.h"

#include "soundgen/Instruments.h"
#include "soundgen/Noise.h"

#include <array>
#include <cmath>
#include <optional>

namespace wb::soundgen {

namespace {

constexpr int STEPS_PER_BAR = 16;

constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};

enum class Lead { Bell, Square };

/// Levels of the parts of a track.
struct Mix {
    float kick, snare, hat, bass, pad, arp, lead;
};

/// A looping track written as step patterns: sixteen steps a bar, each pattern cycled over the loop.
/// Drums: 'x' hit, 'o' soft hit, '.' rest. Bass and arp: a digit is a chord tone counted in scale steps
/// from the bar's chord root ('1' root, '3' third, '5' fifth, '8' octave). Melody: a digit is a scale
/// degree over the tonic two octaves up. In the pitched parts '-' holds the note and '.' rests.
struct Song {
    float bpm;
    int bars;
    int tonic; ///< MIDI note of the key's root near the bass clef's middle
    const std::array<int, 7>* scale;
    std::string_view chords; ///< the root's scale degree per bar
    std::string_view kick, snare, hat, bass, arp, melody;
    Lead lead;
    Mix mix;
};

// Calm: A minor at 88 BPM, soft beat and bells over a slow pad.
constexpr Song MENU{
    .bpm = 88.0f,
    .bars = 8,
    .tonic = 45,
    .scale = &MINOR,
    .chords = "1637",
    .kick = "x.......o.......",
    .snare = "....o.......o...",
    .hat = "..o...o...o...o.",
    .bass = "1-----------5---",
    .arp = "1..5..8..5..3.5.",
    .melody = "5-------3---2---"
              "1-----------...."
              "3-------5---6---"
              "5-----------7..."
              "8-------7---5---"
              "6-------5---3---"
              "5-------3---2---"
              "2-----------....",
    .lead = Lead::Bell,
    .mix =
        {.kick = 0.7f, .snare = 0.3f, .hat = 0.3f, .bass = 0.5f, .pad = 0.35f, .arp = 0.25f, .lead = 0.65f},
};

// Driving: D minor at 140 BPM, four on the floor, pumping bass; the lead joins for the second half.
constexpr Song BATTLE{
    .bpm = 140.0f,
    .bars = 16,
    .tonic = 50,
    .scale = &MINOR,
    .chords = "1675",
    .kick = "x...x...x...x...",
    .snare = "....x.......x..."
             "....x.......x..."
             "....x.......x..."
             "....x.......x.xx",
    .hat = "xoxoxoxoxoxoxoxo",
    .bass = "1.1.8.1.1.1.8.5.",
    .arp = "1.5.8.5.1.5.8.5.",
    .melody = "................................................................"
              "................................................................"
              "5-3-5-8-----5---"
              "6-5-3-1-----3---"
              "4-2-4-7-----4---"
              "5---7---9-----8-"
              "5-3-5-8-----5---"
              "6-5-3-1-----3---"
              "4-2-4-7-9-7-4---"
              "5-------2---5---",
    .lead = Lead::Square,
    .mix =
        {.kick = 0.9f, .snare = 0.6f, .hat = 0.45f, .bass = 0.55f, .pad = 0.3f, .arp = 0.22f, .lead = 0.4f},
};

// Reflective: C major at 72 BPM, a sparse beat, a warm pad and a slow bell tune.
constexpr Song RESULTS{
    .bpm = 72.0f,
    .bars = 8,
    .tonic = 48,
    .scale = &MAJOR,
    .chords = "1364",
    .kick = "x...............",
    .snare = "........o.......",
    .hat = "o...o...o...o...",
    .bass = "1-------5-------",
    .arp = "1...5...8...5...",
    .melody = "3-------2---1---"
              "7-----------5---"
              "6-------5---3---"
              "4-----------...."
              "5-------3---8---"
              "7-------5---3---"
              "6-------8---9---"
              "8-----------....",
    .lead = Lead::Bell,
    .mix =
        {.kick = 0.5f, .snare = 0.25f, .hat = 0.2f, .bass = 0.45f, .pad = 0.6f, .arp = 0.3f, .lead = 0.55f},
};

const Song& SongOf(MusicTrack track) {
    switch (track) {
    case MusicTrack::Battle:
        return BATTLE;
    case MusicTrack::Results:
        return RESULTS;
    case MusicTrack::Menu:
        break;
    }
    return MENU;
}

char At(std::string_view pattern, int step) {
    return pattern[static_cast<std::size_t>(step) % pattern.size()];
}

bool IsDigit(char c) {
    return c >= '1' && c <= '9';
}

/// Semitones above the tonic of a scale degree counted from 0, wrapping into higher octaves.
int DegreeSemitones(const std::array<int, 7>& scale, int degree) {
    return scale[static_cast<std::size_t>(degree % 7)] + 12 * (degree / 7);
}

float MidiToHz(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

float Velocity(char c) {
    return c == 'x' ? 1.0f : c == 'o' ? 0.5f : 0.0f;
}

/// A note of a pitched pattern that starts at `step`: its digit (0-based) and length in steps.
struct NoteStart {
    int degree;
    int steps;
};

std::optional<NoteStart> NoteAt(std::string_view pattern, int step, int loopSteps) {
    const char c = At(pattern, step);
    if (!IsDigit(c))
        return std::nullopt;
    int length = 1;
    while (step + length < loopSteps && At(pattern, step + length) == '-')
        ++length;
    return NoteStart{c - '1', length};
}

class Sequencer {
public:
    Sequencer(const Song& song, std::uint64_t seed)
        : song(song), seed(seed), stepSeconds(60.0f / song.bpm / 4.0f), loopSteps(song.bars * STEPS_PER_BAR) {
    }

    Signal Render() {
        for (int step = 0; step < loopSteps; ++step) {
            PlayDrums(step);
            PlayHarmony(step);
            PlayMelody(step);
        }
        WrapTail(mix, ToSamples(Seconds(loopSteps)));
        NormalizePeak(mix, CLIP_PEAK_DB);
        return std::move(mix);
    }

private:
    void Place(const Patch& patch, int step, float gain) {
        MixInto(mix, RenderPatch(patch, DeriveSeed(seed, noteCount++)), ToSamples(Seconds(step)), gain);
    }

    [[nodiscard]] float Seconds(int steps) const { return static_cast<float>(steps) * stepSeconds; }

    [[nodiscard]] int ChordRoot(int step) const { return At(song.chords, step / STEPS_PER_BAR) - '1'; }

    [[nodiscard]] float ChordTone(int step, int degreeAboveRoot, int octave) const {
        const int semitones = DegreeSemitones(*song.scale, ChordRoot(step) + degreeAboveRoot);
        return MidiToHz(song.tonic + 12 * octave + semitones);
    }

    void PlayDrums(int step) {
        if (const float v = Velocity(At(song.kick, step)); v > 0.0f)
            Place(instruments::Kick(), step, song.mix.kick * v);
        if (const float v = Velocity(At(song.snare, step)); v > 0.0f)
            Place(instruments::Snare(), step, song.mix.snare * v);
        if (const float v = Velocity(At(song.hat, step)); v > 0.0f)
            Place(instruments::Hat(), step, song.mix.hat * v);
    }

    void PlayHarmony(int step) {
        // The pad holds the bar's triad for the whole bar.
        if (step % STEPS_PER_BAR == 0)
            for (int tone : {0, 2, 4})
                Place(instruments::Pad(ChordTone(step, tone, 1), Seconds(STEPS_PER_BAR)), step, song.mix.pad);
        if (const auto note = NoteAt(song.bass, step, loopSteps))
            Place(instruments::Bass(ChordTone(step, note->degree, -1), Seconds(note->steps)), step,
                  song.mix.bass);
        if (const auto note = NoteAt(song.arp, step, loopSteps))
            Place(instruments::Pluck(ChordTone(step, note->degree, 1)), step, song.mix.arp);
    }

    void PlayMelody(int step) {
        const auto note = NoteAt(song.melody, step, loopSteps);
        if (!note)
            return;
        const float frequency = MidiToHz(song.tonic + 24 + DegreeSemitones(*song.scale, note->degree));
        const float seconds = Seconds(note->steps);
        Place(song.lead == Lead::Bell ? instruments::BellLead(frequency, seconds)
                                      : instruments::SquareLead(frequency, seconds),
              step, song.mix.lead);
    }

    const Song& song;
    std::uint64_t seed;
    float stepSeconds;
    int loopSteps;
    std::uint64_t noteCount = 0;
    Signal mix;
};

} // namespace

std::string_view MusicName(MusicTrack track) {
    switch (track) {
    case MusicTrack::Battle:
        return "battle";
    case MusicTrack::Results:
        return "results";
    case MusicTrack::Menu:
        break;
    }
    return "menu";
}

Signal RenderMusic(MusicTrack track) {
    return Sequencer(SongOf(track), static_cast<std::uint64_t>(track) + 1).Render();
}

} // namespace wb::soundgen
