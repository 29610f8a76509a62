/*
 * Builds the voices of zombies, crawlers, dogs, ghosts, the hero and the boss as patches, which
 * are lists of layers sounding together. Each function starts from fixed base values and lets the
 * Variation bend them: pitch scales the voiced frequencies, tone the filter cutoffs, length the
 * timing, and shape picks between forms where a voice has several. Values left unscaled stay the
 * same across variations. Splat and AddFall supply the impacts that several voices share, and
 * nothing here keeps state between calls.
 */
#include "soundgen/VoiceParts.h"
#include "soundgen/Voices.h"

namespace wb::soundgen {

using namespace parts;

namespace {

/// A wet slap of flesh: the hit that comes with a groan.
Layer Splat(float tone, float gain, float delay = 0.0f) {
    // The cutoff drops quickly from bright to dull, which makes the slap. A tone of 0.8 moves the
    // sweep from 1400-300 to 1120-240.
    return NoiseBurst(FilterType::LowPass, {1400.0f * tone, 300.0f * tone, 0.1f}, {0.001f, 0.0f, 0.12f}, gain,
                      delay);
}

/// A body falling to the ground.
void AddFall(Patch& patch, float delay, float pitch, float gain) {
    // Thud and noise share one delay so they land as a single impact. Only the thud follows pitch;
    // the noise keeps its cutoff and takes half the gain.
    patch.push_back(Thud({80.0f * pitch, 38.0f * pitch, 0.15f}, {0.001f, 0.02f, 0.3f}, gain, delay));
    patch.push_back(NoiseBurst(FilterType::LowPass, 500.0f, {0.002f, 0.0f, 0.25f}, 0.5f * gain, delay));
}

} // namespace

Patch ZombieHit(const Variation& v) {
    // The pitch falls in both shapes; only the cutoff path set here is replaced below for the
    // second one.
    Layer groan =
        Throat({140.0f * v.pitch, 85.0f * v.pitch, 0.6f * v.length}, {650.0f * v.tone, 430.0f * v.tone, 0.6f},
               Stretch({0.02f, 0.15f, 0.5f}, v.length), 1.5f, 1.0f);
    // The shape picks the vowel's movement: falling "aah-ooh" or opening "ooh-aah".
    if (v.shape == 1)
        groan.cutoff = {430.0f * v.tone, 700.0f * v.tone, 0.5f};
    // The splat ignores length, so a drawn-out groan still opens with the same short slap.
    return {
        Splat(v.tone, 0.6f),
        groan,
        NoiseBurst(FilterType::BandPass, 900.0f * v.tone, Stretch({0.01f, 0.1f, 0.4f}, v.length), 0.25f),
    };
}

Patch ZombieSnarl(const Variation& v) {
    Layer snarl = Throat({170.0f * v.pitch, 130.0f * v.pitch, 0.5f}, {800.0f * v.tone, 600.0f * v.tone, 0.5f},
                         Stretch({0.03f, 0.2f, 0.3f}, v.length), 3.0f, 1.0f);
    // Voice and breath get the same tremolo and envelope so that they rattle as one throat; change
    // the two together.
    snarl.tremoloRate = 30.0f;
    snarl.tremoloDepth = 0.5f;
    Layer breath =
        NoiseBurst(FilterType::BandPass, 1500.0f * v.tone, Stretch({0.03f, 0.2f, 0.3f}, v.length), 0.35f);
    breath.tremoloRate = 30.0f;
    breath.tremoloDepth = 0.5f;
    return {snarl, breath};
}

Patch CrawlerGurgle(const Variation& v) {
    // A gurgle is a throat whose level bubbles at a dozen times a second.
    Layer gurgle =
        Throat({100.0f * v.pitch, 70.0f * v.pitch, 0.7f * v.length}, {500.0f * v.tone, 380.0f * v.tone, 0.7f},
               Stretch({0.03f, 0.2f, 0.5f}, v.length), 2.0f, 1.0f);
    gurgle.jitter = 1.2f;
    gurgle.tremoloRate = 13.0f;
    gurgle.tremoloDepth = 0.7f;
    Layer wet =
        NoiseBurst(FilterType::LowPass, 700.0f * v.tone, Stretch({0.03f, 0.2f, 0.45f}, v.length), 0.35f);
    // 17 against the gurgle's 13 makes the two flutters slip past each other four times a second,
    // so the bubbling sounds irregular rather than like one steady pulse.
    wet.tremoloRate = 17.0f;
    wet.tremoloDepth = 0.8f;
    // The optional gasp is appended afterwards. Its delay follows length, so 1.2 starts it at
    // 0.72, but its own envelope is fixed.
    Patch patch{Splat(v.tone, 0.5f), gurgle, wet};
    // The crawler's last breath: a long falling gasp after the gurgle.
    if (v.shape == 1)
        patch.push_back(NoiseBurst(FilterType::BandPass, {1200.0f * v.tone, 400.0f, 1.0f}, {0.2f, 0.2f, 0.8f},
                                   0.3f, 0.6f * v.length));
    return patch;
}

Patch CrawlerLunge(const Variation& v) {
    // The cutoff rises while the pitch falls, like a mouth opening during the lunge.
    Layer lunge = Throat({130.0f * v.pitch, 110.0f * v.pitch, 0.4f}, {600.0f * v.tone, 700.0f * v.tone, 0.3f},
                         Stretch({0.02f, 0.15f, 0.3f}, v.length), 3.0f, 1.0f);
    lunge.tremoloRate = 20.0f;
    lunge.tremoloDepth = 0.6f;
    return {
        lunge,
        NoiseBurst(FilterType::HighPass, 2500.0f * v.tone, Stretch({0.01f, 0.1f, 0.25f}, v.length), 0.3f),
    };
}

Patch DogBark(const Variation& v) {
    // A rough growl, then one to three barks depending on the shape.
    Layer growl = Throat(160.0f * v.pitch, 900.0f * v.tone, {0.02f, 0.15f, 0.2f}, 4.0f, 1.4f);
    growl.resonance = 4.0f;
    growl.tremoloRate = 45.0f;
    growl.tremoloDepth = 0.8f;
    Patch patch{growl};
    // Shapes 0, 1 and 2 give one, two and three barks.
    const int barks = 1 + v.shape;
    for (int i = 0; i < barks; ++i) {
        // The first bark comes at 0.2 whatever the length, while the growl is still dying away;
        // only the gaps stretch. At length 1 three barks start at 0.2, 0.36 and 0.52.
        const float at = 0.2f + static_cast<float>(i) * 0.16f * v.length;
        Layer bark = Throat({480.0f * v.pitch, 320.0f * v.pitch, 0.08f}, 1100.0f * v.tone,
                            {0.004f, 0.03f, 0.09f}, 3.0f, 1.0f);
        bark.delay = at;
        bark.resonance = 3.0f;
        patch.push_back(bark);
        // A short noise burst at the same moment gives the bark its bite.
        patch.push_back(NoiseBurst(FilterType::BandPass, 1800.0f * v.tone, {0.002f, 0.02f, 0.06f}, 0.4f, at));
    }
    return patch;
}

Patch DogYelp(const Variation& v) {
    Patch patch;
    // The shape adds a smaller whimper after the first yelp.
    const int yelps = v.shape == 1 ? 2 : 1;
    for (int i = 0; i < yelps; ++i) {
        // The first yelp starts at once; at length 1.2 the whimper follows at 0.42.
        const float at = static_cast<float>(i) * 0.35f * v.length;
        // The whimper is lower and softer: it falls from about 808 Hz instead of 950, and its gain
        // drops from 0.6 to 0.36.
        const float pitch = v.pitch * (i == 0 ? 1.0f : 0.85f);
        const float level = i == 0 ? 1.0f : 0.6f;
        const Envelope envelope = Stretch({0.005f, 0.05f, 0.3f}, v.length);
        const Glide fall{950.0f * pitch, 520.0f * pitch, 0.3f * v.length};
        // The sine carries the clean tone and the band-passed saw below adds the harmonics. Both
        // need the same fall, envelope and vibrato, or they would split into two voices.
        patch.push_back({.wave = Wave::Sine,
                         .delay = at,
                         .envelope = envelope,
                         .pitch = fall,
                         .vibratoRate = 9.0f,
                         .vibratoDepth = 0.7f,
                         .gain = 0.6f * level});
        patch.push_back({.wave = Wave::Saw,
                         .delay = at,
                         .envelope = envelope,
                         .pitch = fall,
                         .vibratoRate = 9.0f,
                         .vibratoDepth = 0.7f,
                         .filter = FilterType::BandPass,
                         .cutoff = 1400.0f * v.tone,
                         .resonance = 2.0f,
                         .gain = 0.6f * level});
    }
    return patch;
}

Patch FatRoar(const Variation& v) {
    Layer roar =
        Throat({75.0f * v.pitch, 60.0f * v.pitch, 0.8f * v.length}, {420.0f * v.tone, 520.0f * v.tone, 0.5f},
               Stretch({0.08f, 0.35f, 0.5f}, v.length), 3.0f, 1.0f);
    roar.tremoloRate = 22.0f;
    roar.tremoloDepth = 0.4f;
    // The thud covers the same 75 to 60 Hz as the throat under the same envelope, putting weight
    // beneath the roar instead of a separate blow.
    return {
        roar,
        Thud({75.0f * v.pitch, 60.0f * v.pitch, 0.8f}, Stretch({0.08f, 0.35f, 0.5f}, v.length), 0.5f),
        NoiseBurst(FilterType::LowPass, 800.0f * v.tone, Stretch({0.05f, 0.3f, 0.4f}, v.length), 0.3f),
    };
}

Patch FatHit(const Variation& v) {
    Patch patch{
        Throat({95.0f * v.pitch, 55.0f * v.pitch, 0.5f * v.length}, {450.0f * v.tone, 350.0f * v.tone, 0.5f},
               Stretch({0.01f, 0.1f, 0.6f}, v.length), 2.0f, 1.0f),
        Splat(v.tone * 0.8f, 0.6f),
    };
    // With no delay the body lands together with the hit. The factor 0.9 lowers the thud's start
    // from 80 to 72 Hz.
    AddFall(patch, 0.0f, v.pitch * 0.9f, 1.0f);
    return patch;
}

Patch GhostHowl(const Variation& v) {
    // An eerie rising (or, by shape, falling) pair of voices a fifth apart, with a breath of wind.
    const float low = 500.0f * v.pitch;
    const float high = 900.0f * v.pitch;
    // Shape swaps the ends of the glide only; the wind below sweeps upwards in both forms.
    const Glide path = v.shape == 1 ? Glide{high, low, 0.5f * v.length} : Glide{low, high, 0.5f * v.length};
    const Envelope envelope = Stretch({0.08f, 0.2f, 0.4f}, v.length);
    Layer wind = NoiseBurst(FilterType::BandPass, {600.0f * v.tone, 2500.0f * v.tone, 0.6f}, envelope, 0.5f);
    wind.resonance = 3.0f;
    // Scaling the whole path by 1.5 keeps the fifth throughout the glide: 500 to 900 becomes 750
    // to 1350. The slightly different vibrato rates let the voices drift apart instead of wavering
    // in step.
    return {
        {.wave = Wave::Sine,
         .envelope = envelope,
         .pitch = path,
         .vibratoRate = 7.0f,
         .vibratoDepth = 1.0f,
         .gain = 0.6f},
        {.wave = Wave::Sine,
         .envelope = envelope,
         .pitch = path.Scaled(1.5f),
         .vibratoRate = 6.3f,
         .vibratoDepth = 1.0f,
         .gain = 0.3f},
        wind,
    };
}

Patch GhostWail(const Variation& v) {
    const Glide fall{900.0f * v.pitch, 300.0f * v.pitch, 1.4f * v.length};
    const Envelope envelope = Stretch({0.05f, 0.3f, 1.2f}, v.length);
    // Half the pitch puts the triangle an octave below the sine, 450 falling to 150. Here both
    // vibratos match, so the two move as one voice.
    return {
        {.wave = Wave::Sine,
         .envelope = envelope,
         .pitch = fall,
         .vibratoRate = 6.0f,
         .vibratoDepth = 1.2f,
         .gain = 0.7f},
        {.wave = Wave::Triangle,
         .envelope = envelope,
         .pitch = fall.Scaled(0.5f),
         .vibratoRate = 6.0f,
         .vibratoDepth = 1.2f,
         .gain = 0.3f},
        NoiseBurst(FilterType::BandPass, {1200.0f * v.tone, 400.0f * v.tone, 1.4f}, envelope, 0.3f),
    };
}

Patch HeroGrunt(const Variation& v) {
    // The thud takes nothing from the Variation: the blow stays the same while the voice around it
    // changes.
    return {
        Throat({210.0f * v.pitch, 150.0f * v.pitch, 0.25f * v.length}, 700.0f * v.tone,
               Stretch({0.01f, 0.05f, 0.2f}, v.length), 1.0f, 1.0f),
        Thud({120.0f, 60.0f, 0.08f}, {0.001f, 0.0f, 0.08f}, 0.6f),
        NoiseBurst(FilterType::BandPass, 1200.0f * v.tone, Stretch({0.005f, 0.04f, 0.15f}, v.length), 0.2f),
    };
}

Patch HeroDeath(const Variation& v) {
    Layer cry =
        Throat({220.0f * v.pitch, 110.0f * v.pitch, 1.0f * v.length},
               {750.0f * v.tone, 500.0f * v.tone, 1.0f}, Stretch({0.01f, 0.3f, 0.9f}, v.length), 1.2f, 1.0f);
    cry.vibratoRate = 6.0f;
    cry.vibratoDepth = 0.5f;
    Patch patch{cry};
    // The fall follows length so that it lands while the cry is still fading. Its pitch is fixed
    // at 1, so the body's weight does not vary with the voice.
    AddFall(patch, 0.55f * v.length, 1.0f, 0.9f);
    return patch;
}

Patch BossSiren(const Variation& v) {
    // One rise and fall: half a vibrato cycle over the clip, from 600 Hz up eight semitones and back.
    const float length = 2.3f * v.length;
    // At length 2.3 the rate is about 0.217, and the half cycle ends with the clip. A longer clip
    // lowers the rate to match, so the pitch returns to its start at the end; the top is near 952
    // Hz.
    const float sweepRate = 0.5f / length;
    // The three stages add up to length: 0.1, 1.6 and 0.6 make 2.3. The middle one stays positive
    // only while v.length is above about 0.31.
    const Envelope envelope{0.1f, length - 0.7f, 0.6f};
    // 603 Hz against 600 beats about three times a second, and faster towards the top because both
    // are raised by the same ratio.
    return {
        {.wave = Wave::Square,
         .envelope = envelope,
         .pitch = 600.0f * v.pitch,
         .vibratoRate = sweepRate,
         .vibratoDepth = 8.0f,
         .filter = FilterType::LowPass,
         .cutoff = 2500.0f * v.tone,
         .gain = 0.5f},
        {.wave = Wave::Sine,
         .envelope = envelope,
         .pitch = 603.0f * v.pitch,
         .vibratoRate = sweepRate,
         .vibratoDepth = 8.0f,
         .gain = 0.6f},
    };
}

Patch BossFireball(const Variation& v) {
    // The rising band sweep makes the rush of the fireball, while the roar below it keeps a steady
    // low cutoff and only flutters.
    Layer whoosh = NoiseBurst(FilterType::BandPass, {400.0f * v.tone, 1800.0f * v.tone, 0.5f},
                              Stretch({0.03f, 0.2f, 0.6f}, v.length), 0.9f);
    whoosh.resonance = 1.2f;
    Layer roar =
        NoiseBurst(FilterType::LowPass, 300.0f * v.tone, Stretch({0.05f, 0.2f, 0.5f}, v.length), 0.8f);
    roar.tremoloRate = 11.0f;
    roar.tremoloDepth = 0.6f;
    return {
        whoosh,
        roar,
        {.wave = Wave::Crackle,
         .envelope = Stretch({0.02f, 0.3f, 0.5f}, v.length),
         .pitch = 50.0f,
         .filter = FilterType::BandPass,
         .cutoff = 3000.0f * v.tone,
         .gain = 0.5f},
    };
}

Patch BossStomp(const Variation& v) {
    Layer roar = Throat({60.0f * v.pitch, 48.0f * v.pitch, 0.9f}, {380.0f * v.tone, 480.0f * v.tone, 0.6f},
                        Stretch({0.1f, 0.4f, 0.5f}, v.length), 4.0f, 1.0f);
    roar.tremoloRate = 18.0f;
    roar.tremoloDepth = 0.5f;
    Patch patch{roar};
    // Two falls make two footsteps. The first comes at a fixed 0.1, the second moves with length
    // and is slightly lower and quieter, with thuds starting at 60 and 56 Hz.
    AddFall(patch, 0.1f, 0.75f * v.pitch, 1.0f);
    AddFall(patch, 0.6f * v.length, 0.7f * v.pitch, 0.9f);
    return patch;
}

Patch BossDeath(const Variation& v) {
    Layer roar =
        Throat({80.0f * v.pitch, 35.0f * v.pitch, 2.0f * v.length}, {500.0f * v.tone, 300.0f * v.tone, 2.0f},
               Stretch({0.05f, 0.6f, 1.8f}, v.length), 4.0f, 1.0f);
    roar.vibratoRate = 4.0f;
    roar.vibratoDepth = 0.8f;
    // A 200 Hz low-pass lets little of the noise through, hence a gain far above that of the other
    // layers.
    Layer rumble = NoiseBurst(FilterType::LowPass, 200.0f, Stretch({0.1f, 0.5f, 2.2f}, v.length), 3.0f);
    rumble.tremoloRate = 6.0f;
    rumble.tremoloDepth = 0.5f;
    Patch patch{roar, rumble};
    // The body drops well into the roar, at 1.2 for length 1, and the factor 0.6 starts its thud
    // at 48 Hz, the deepest fall among these voices.
    AddFall(patch, 1.2f * v.length, 0.6f * v.pitch, 1.0f);
    return patch;
}

} // namespace wb::soundgen
