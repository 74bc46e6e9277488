/*
 * Turns a run of random numbers into a list of parameter writes; no parameter is set here. The
 * archetype is drawn first and steers the ranges and chances below it. Results that later rules
 * depend on, such as the shapes, the noise and the voice count, stay in locals, while the write
 * lambda appends each value to the patch unless its section is locked. The order of the statements
 * is part of the result: the same generator state and the same preserved settings give the same
 * patch, and an inserted draw changes the values after it.
 */
#include "presets/PatchRandomiser.h"

#include "params/ParameterIds.h"
#include "presets/RandomLocks.h"

#include <cmath>

namespace glimmra
{
namespace
{
/** The draws of one call, all from one generator. */
struct Draws
{
    // A reference, so the draws advance the caller's generator and a second patch continues the
    // sequence instead of repeating it.
    juce::Random& random;

    float p() { return random.nextFloat(); }
    float uniform (float lo, float hi) { return lo + (hi - lo) * p(); }
    // Gives equal ratios equal chances, which suits times and frequencies. Both bounds must be
    // above zero. Between 0.05 and 3.2 a draw of 0.5 gives 0.05 * sqrt (64) = 0.4, where uniform
    // would give about 1.6.
    float exponential (float lo, float hi) { return lo * std::pow (hi / lo, p()); }
    int pick (int n) { return random.nextInt (n); }

    /** One of the five corner shapes (sine, triangle, saw, pulse, narrow) with the given chance,
        otherwise anywhere along the morph. */
    float shape (float cornerChance)
    {
        // The corners lie 0.25 apart, so a pick of 3 gives 0.75. Both outcomes take a second draw.
        if (p() < cornerChance)
            return static_cast<float> (pick (5)) * 0.25f;

        return p();
    }
};

/** Exponential ranges of one envelope row: lo and hi of the four times, and the two sustains. */
struct EnvelopeRow
{
    // The times go through expMap, so their lower bounds must be above zero. The sustains go
    // through uniMap and may start at 0.
    float aa[2], ad[2], asus[2], ar[2], fa[2], fd[2], fsus[2], fr[2];
};

// Middle ground, percussive with low sustain, slow and swelling with high sustain.
constexpr EnvelopeRow kMiddleEnvelopes { { 0.002f, 0.24f }, { 0.08f, 1.1f }, { 0.28f, 0.9f }, { 0.1f, 1.8f },
                                         { 0.002f, 0.3f }, { 0.07f, 1.3f }, { 0.08f, 0.72f }, { 0.1f, 1.9f } };
constexpr EnvelopeRow kPercussiveEnvelopes { { 0.0015f, 0.025f }, { 0.045f, 0.48f }, { 0.0f, 0.28f }, { 0.045f, 0.75f },
                                             { 0.0015f, 0.035f }, { 0.04f, 0.62f }, { 0.0f, 0.34f }, { 0.05f, 0.9f } };
constexpr EnvelopeRow kSlowEnvelopes { { 0.16f, 3.2f }, { 0.35f, 2.8f }, { 0.52f, 0.96f }, { 0.65f, 5.5f },
                                       { 0.12f, 2.8f }, { 0.3f, 3.5f }, { 0.18f, 0.82f }, { 0.55f, 5.0f } };

const EnvelopeRow& envelopesFor (int archetype)
{
    // Archetypes 0 and 1 reach the default and get the middle ground.
    switch (archetype)
    {
        case 3: case 5: return kPercussiveEnvelopes;
        case 2: case 4: return kSlowEnvelopes;
        default:        return kMiddleEnvelopes;
    }
}

// Same curve as Draws::exponential, but the position is passed in, so the draw can be taken before
// the range is known. For the range 0.002 to 0.24, p = 0.5 gives about 0.022.
float expMap (const float (&range)[2], float p) { return range[0] * std::pow (range[1] / range[0], p); }
float uniMap (const float (&range)[2], float p) { return range[0] + (range[1] - range[0]) * p; }

float onOff (bool on) { return on ? 1.0f : 0.0f; }
} // namespace

// Fills patch from the start. Only the first count entries belong to this call; entries beyond
// them may be left from an earlier one.
void PatchRandomiser::draw (juce::Random& random, const Preserved& preserved, Patch& patch)
{
    Draws d { random };
    patch.count = 0;

    auto write = [&patch, &preserved] (const char* id, float value)
    {
        const int section = RandomLocks::sectionOf (id);

        // The value was drawn before this call, as its argument, so a lock drops the write and not
        // the draw. A section of -1 has no lock and is written; testing for it first also keeps a
        // negative number out of the shift.
        if (section >= 0 && (preserved.lockedSections & (1u << section)) != 0)
            return;

        // Checked in debug builds only, so a parameter written below must also be counted by
        // numRandomisedParameters().
        jassert (patch.count < kMaxWrites);
        patch.writes[(size_t) patch.count++] = { id, value };
    };

    const int archetype = d.pick (6);
    patch.archetype = archetype;
    const bool unison = isUnisonGroup (archetype);
    const bool modulation = isModulationGroup (archetype);
    const bool echoGroup = isEchoGroup (archetype);

    // The oscillator decisions come first: later rules depend on them.
    const float shape1 = d.shape (0.62f);
    const float shape2 = d.shape (0.52f);
    const bool osc2On = d.p() < 0.86f;

    write (ids::o1on, 1.0f);
    write (ids::o2on, onOff (osc2On));
    write (ids::o1shape, shape1);
    write (ids::o2shape, shape2);
    write (ids::o1oct, static_cast<float> (d.pick (3) + 1)); // 16', 8' or 4'
    write (ids::o2oct, static_cast<float> (d.pick (3) + 1));
    write (ids::o2fine, d.uniform (-28.0f, 28.0f));
    // Without oscillator 2 no draw is taken here. The number of draws thus depends on earlier
    // results, but not on the locks.
    write (ids::oscmix, osc2On ? d.uniform (0.18f, 0.82f) : 0.0f);
    write (ids::sub, (archetype == 0 || archetype == 3) ? d.uniform (0.08f, 0.48f) : d.uniform (0.0f, 0.22f));

    const float noise = (archetype == 4 || archetype == 5) ? d.uniform (0.025f, 0.22f) : d.uniform (0.0f, 0.1f);
    write (ids::noise, noise);

    float glide = 0.0f;

    // In MONO and LEGATO a glide is both likelier and longer than in POLY. Either way one draw
    // decides whether there is one.
    if (preserved.voiceMode != 0)
    {
        if (d.p() < 0.42f)
            glide = d.uniform (0.015f, 0.22f);
    }
    else if (d.p() < 0.18f)
    {
        glide = d.uniform (0.01f, 0.12f);
    }

    write (ids::glide, glide);

    int voices = 1;

    // Each test takes a fresh draw, so the chances multiply. Outside the unison group, 22% get
    // five voices, 0.78 * 0.48 or about 37% get three, and the remaining 41% or so get one.
    if (unison)
        voices = d.p() < 0.55f ? 7 : 5;
    else if (d.p() < 0.22f)
        voices = 5;
    else if (d.p() < 0.48f)
        voices = 3;

    write (ids::uvoices, static_cast<float> (voices));
    write (ids::udetune, voices == 1 ? 0.0f : (unison ? d.uniform (0.2f, 0.48f) : d.uniform (0.04f, 0.27f)));
    write (ids::width, voices == 1 ? 0.0f : (unison ? d.uniform (0.78f, 1.0f) : d.uniform (0.18f, 0.88f)));

    // Oscillator coupling: sync (maybe with cross modulation), ring modulation, or cross
    // modulation alone; ring never meets sync or cross modulation.
    bool sync = false, ring = false, cross = false;

    if (osc2On)
    {
        // Both draws are taken before the choice, and b serves two purposes: cross modulation on
        // top of sync, or ring modulation without sync. In the modulation group a = 0.3 and b =
        // 0.35 give sync with cross modulation, while a = 0.5 and b = 0.35 give neither sync nor
        // ring.
        const float a = d.p();
        const float b = d.p();
        const float crossChance = modulation ? 0.38f : 0.16f;

        if (a < (modulation ? 0.42f : 0.1f))
        {
            sync = true;
            cross = b < crossChance;
        }
        else if (b < (modulation ? 0.34f : 0.14f))
        {
            ring = true;
        }
        else
        {
            // Needs a new draw: b is already known to be at or above the ring threshold, so in the
            // modulation group only 0.34 to 0.38 would still pass.
            cross = d.p() < crossChance;
        }
    }

    write (ids::osync, onOff (sync));

    float pulseWidth = 0.0f;

    // The corners 0.75 and 1.0 both lie above 0.68. The extra draw is taken only when neither
    // shape does, because the test stops at the first true condition.
    if (shape1 > 0.68f || shape2 > 0.68f || d.p() < 0.12f)
        pulseWidth = d.uniform (-0.62f, 0.62f);

    write (ids::pwidth, pulseWidth);
    write (ids::ringmod, ring ? (modulation ? d.uniform (0.08f, 0.48f) : d.uniform (0.08f, 0.28f)) : 0.0f);
    write (ids::crossmod, cross ? (modulation ? d.uniform (0.06f, 0.42f) : d.uniform (0.06f, 0.24f)) : 0.0f);

    write (ids::cutoff, d.exponential (archetype == 4 ? 180.0f : 90.0f, modulation ? 15000.0f : 10500.0f));

    // Much noise under a sharp resonance whistles: hold the resonance back then.
    const bool oscillatorsLocked = (preserved.lockedSections & (1u << static_cast<int> (Section::oscillators))) != 0;
    // With the oscillators locked the drawn noise is not written, so the limit must follow the
    // level that stays. At a noise of 0.2 the resonance stays below 0.04 + 0.42 = 0.46; at 0.1 it
    // can approach 0.58, or 0.68 in the modulation group.
    const float noiseInForce = oscillatorsLocked ? preserved.noise : noise;
    const float resonanceSpan = noiseInForce > 0.16f ? 0.42f : (modulation ? 0.64f : 0.54f);
    write (ids::reso, 0.04f + d.p() * resonanceSpan);
    write (ids::fenv, archetype == 4 ? d.uniform (-0.35f, 0.48f) : d.uniform (-0.28f, 0.88f));
    write (ids::fdrive, modulation ? d.uniform (1.0f, 6.2f) : d.uniform (1.0f, 4.2f));
    write (ids::fkey, d.uniform (0.12f, 0.82f));
    write (ids::fvel, d.uniform (0.08f, 0.72f));

    const float modeDraw = d.p();
    // One draw is split at rising thresholds, giving the four modes chances of 62%, 20%, 13% and
    // 5%.
    write (ids::fmode, modeDraw < 0.62f ? 0.0f : modeDraw < 0.82f ? 1.0f : modeDraw < 0.95f ? 2.0f : 3.0f);
    write (ids::fenvon, onOff (d.p() < 0.9f));

    // The eight envelope draws are always taken; the archetype chooses their mapping.
    float e[8];

    for (auto& value : e)
        value = d.p();

    const auto& env = envelopesFor (archetype);
    write (ids::aa, expMap (env.aa, e[0]));
    write (ids::ad, expMap (env.ad, e[1]));
    write (ids::asus, uniMap (env.asus, e[2]));
    write (ids::ar, expMap (env.ar, e[3]));
    write (ids::fa, expMap (env.fa, e[4]));
    write (ids::fd, expMap (env.fd, e[5]));
    write (ids::fsus, uniMap (env.fsus, e[6]));
    write (ids::fr, expMap (env.fr, e[7]));

    write (ids::fsync, onOff (preserved.filterEnvSync));
    write (ids::async, onOff (preserved.ampEnvSync));

    // Drawn whether or not the matching sync switch is on; each is an item index from 0 to 7.
    for (const char* id : { ids::fadiv, ids::fddiv, ids::frdiv, ids::aadiv, ids::addiv, ids::ardiv })
        write (id, static_cast<float> (d.pick (8)));

    write (ids::lfoon, onOff (d.p() < (unison ? 0.9f : 0.68f)));
    write (ids::lfosync, onOff (preserved.lfoSync));
    write (ids::lforate, d.exponential (0.05f, modulation ? 9.0f : 3.2f));
    write (ids::lfodiv, static_cast<float> (d.pick (8)));
    write (ids::lfopitch, unison ? d.uniform (0.0f, 0.12f) : d.uniform (0.0f, 0.22f));
    write (ids::lfocut, unison ? d.uniform (0.02f, 0.42f) : d.uniform (0.02f, 0.62f));

    write (ids::bloom, archetype == 1 ? d.uniform (0.0f, 0.34f) : d.uniform (0.0f, 0.88f));
    write (ids::settle, d.exponential (0.08f, 5.5f));
    write (ids::breath, unison ? d.uniform (0.0f, 0.48f) : d.uniform (0.0f, 0.28f));
    write (ids::bridge, d.uniform (0.02f, 0.98f));
    write (ids::age, d.uniform (0.02f, 0.9f));

    float mojo = 0.0f;

    switch (archetype)
    {
        case 0:  mojo = d.uniform (0.12f, 0.42f); break;
        case 5:  mojo = d.uniform (0.06f, 0.32f); break;
        case 4:  mojo = d.uniform (0.0f, 0.24f); break;
        default: mojo = d.uniform (0.0f, 0.3f); break;
    }

    write (ids::mojo, mojo);

    const float chorusDraw = d.p();
    // One draw again: 22% for item 0, 56% for 1, 18% for 2 and 4% for 3.
    write (ids::chorus, chorusDraw < 0.22f ? 0.0f : chorusDraw < 0.78f ? 1.0f : chorusDraw < 0.96f ? 2.0f : 3.0f);

    write (ids::echodiv, static_cast<float> (d.pick (6)));
    // Feedback and mix are both zero when the echo is off, and then take no draws.
    const bool echoOn = d.p() < (echoGroup ? 0.68f : 0.42f);
    write (ids::echofb, echoOn ? d.uniform (0.18f, 0.62f) : 0.0f);
    write (ids::echomix, echoOn ? d.uniform (0.06f, 0.32f) : 0.0f);

    write (ids::rvbsize, unison ? d.uniform (0.66f, 0.98f) : d.uniform (0.28f, 0.88f));
    write (ids::rvbmix, unison ? d.uniform (0.18f, 0.58f) : d.uniform (0.0f, 0.34f));

    write (ids::voicemode, static_cast<float> (preserved.voiceMode));
    write (ids::arpon, onOff (preserved.arpOn));

    // With the arpeggiator off its settings are neither drawn nor written, so they are absent from
    // the patch. As the last block, it cannot shift any other draw.
    if (preserved.arpOn)
    {
        write (ids::arpmode, static_cast<float> (d.pick (5)));
        write (ids::arpdiv, static_cast<float> (d.pick (6)));
        write (ids::arpoct, static_cast<float> (d.pick (3)));
        write (ids::arpgate, d.uniform (0.18f, 0.92f));
        write (ids::arpswing, d.uniform (0.0f, 0.48f));
        write (ids::arpsaga, d.uniform (0.05f, 0.92f));
    }
}
} // namespace glimmra
