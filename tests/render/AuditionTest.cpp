/*
 * Checks the audio measures, the preset lookup and the audition report from both ends: on signals
 * and table rows built by hand, whose right answers can be worked out on paper, and through the
 * command line, which writes real files. The measure tests feed generated sines to the loudness,
 * peak, centroid and knee figures. The lookup tests go from a number or name to a preset index,
 * then through the option parser that relies on it. The command tests run in a temporary directory
 * that relative file names resolve against. The summary tests skip rendering and fill in rows
 * directly, so each limit can be crossed by one chosen row.
 */
#include "AudioMeasures.h"
#include "AuditionReport.h"
#include "PresetChoice.h"
#include "RenderCommand.h"
#include "RenderOptions.h"
#include "RenderTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace glimmra;
using namespace glimmra::render;

namespace
{
// Each channel gets the same samples, starting at phase zero. The rate sets both the length and
// the pitch, so a caller that changes it must pass the same rate to the measure.
juce::AudioBuffer<float> sine (double hz, double amplitude, double seconds, int channels, double rate = 48000.0)
{
    juce::AudioBuffer<float> audio (channels, (int) (seconds * rate));

    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (ch, i, (float) (amplitude * std::sin (2.0 * juce::MathConstants<double>::pi * hz * i / rate)));

    return audio;
}

TEST (AudioMeasures, LoudnessMatchesTheReferenceFigures)
{
    // One channel: a full-scale 997 Hz sine reads -3.01 LUFS, a -20 dBFS 1 kHz sine -23.0 LUFS.
    EXPECT_NEAR (integratedLoudness (sine (997.0, 1.0, 5.0, 1), 48000.0), -3.01, 0.02);
    // An amplitude of 0.1 is 20 dB below full scale, so the reading falls from about -3 to about
    // -23.
    EXPECT_NEAR (integratedLoudness (sine (1000.0, 0.1, 5.0, 1), 48000.0), -23.0, 0.05);
    EXPECT_NEAR (integratedLoudness (sine (1000.0, 0.1, 5.0, 1, 44100.0), 44100.0), -23.0, 0.05);

    // Two equal channels add 3 dB; silence between notes does not pull the figure down.
    EXPECT_NEAR (integratedLoudness (sine (1000.0, 0.1, 5.0, 2), 48000.0), -20.0, 0.05);

    auto gapped = sine (1000.0, 0.1, 10.0, 1);
    // Ten seconds are 480000 samples, so this silences the second half. A plain average over the
    // whole buffer would read 3 dB lower, near -26, which the 0.2 tolerance would reject.
    gapped.clear (0, 240000, 240000);
    EXPECT_NEAR (integratedLoudness (gapped, 48000.0), -23.0, 0.2); // the blocks at the gap's edges count
}

TEST (AudioMeasures, PeakCentroidKneeAndFlags)
{
    // The peak of 0.7 is about -3.10 dB, and the knee share worked out below comes to about 0.49.
    auto audio = sine (997.0, 0.7, 2.0, 2);
    auto m = measureAudio (audio, 48000.0);
    EXPECT_NEAR (m.samplePeakDb, 20.0 * std::log10 (0.7), 0.01);
    EXPECT_NEAR (m.centroidHz, 997.0, 20.0);
    // |0.7 sin| stays at or above 0.5 for 1 - (2 / pi) asin (0.5 / 0.7) of the time.
    EXPECT_NEAR (m.kneeShare, 1.0 - 2.0 / juce::MathConstants<double>::pi * std::asin (0.5 / 0.7), 0.01);
    EXPECT_FALSE (m.silent);
    EXPECT_FALSE (m.nonFinite);

    juce::AudioBuffer<float> quiet (2, 48000);
    // A new AudioBuffer does not zero its samples, so the silence has to be written.
    quiet.clear();
    m = measureAudio (quiet, 48000.0);
    EXPECT_TRUE (m.silent);
    EXPECT_EQ (m.kneeShare, 0.0);

    // One bad sample, placed in the second channel, must be enough to raise the flag.
    audio.setSample (1, 100, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE (measureAudio (audio, 48000.0).nonFinite);
}

TEST (PresetChoice, ByNumberOrName)
{
    EXPECT_EQ (findFactoryPreset ("0"), 0);
    EXPECT_EQ (findFactoryPreset ("344"), 344);
    // 344 is the last index. A number past the end gives -1 and is not clamped to the nearest
    // preset.
    EXPECT_EQ (findFactoryPreset ("345"), -1);
    EXPECT_EQ (findFactoryPreset ("runes of marrowick"), 296);
    EXPECT_EQ (findFactoryPreset ("Mimir's Root"), 0);
    EXPECT_EQ (findFactoryPreset ("No Such Sound"), -1);
    EXPECT_EQ (findFactoryPreset (""), -1);

    // A renamed preset answers to its former name too, in any letter case, as scripts knew it.
    EXPECT_EQ (findFactoryPreset ("Skerry Pulse"), 2);
    EXPECT_EQ (findFactoryPreset ("Juno Fjord"), 2);
    // Spaces around the name are ignored as well as its letter case.
    EXPECT_EQ (findFactoryPreset (" juno fjord "), 2);

    const juce::File dir ("/work/songs");
    auto parsed = parseRenderOptions ({ "--preset", "Glimmra Reese" }, dir);
    ASSERT_TRUE (parsed.isValid());
    EXPECT_EQ (parsed.options.presetIndex, 14);

    parsed = parseRenderOptions ({ "--preset", "Solina Dawn" }, dir);
    ASSERT_TRUE (parsed.isValid());
    EXPECT_EQ (parsed.options.presetIndex, 146);

    // An unknown name makes the whole command line invalid; it does not fall back to a default
    // sound.
    EXPECT_FALSE (parseRenderOptions ({ "--preset", "Nonexistent" }, dir).isValid());
    EXPECT_FALSE (parseRenderOptions ({ "--category", "Bass" }, dir).isValid()); // needs --audition
    EXPECT_FALSE (parseRenderOptions ({ "--audition", "out", "--category", "Oboes" }, dir).isValid());
    // An audition picks its own presets, so naming a single one beside it is refused.
    EXPECT_FALSE (parseRenderOptions ({ "--audition", "out", "--preset", "3" }, dir).isValid());
}

TEST (PresetCommand, RendersWithAFactoryPresetOrAPresetFile)
{
    glimmra::test::ScopedTempDirectory directory;
    std::ostringstream out, err;

    {
        // The preset is saved from a processor that is gone before the command runs, so the sound
        // can reach the render only through the file.
        KorvanGlimmraAudioProcessor processor;
        processor.loadPreset (121);
        ASSERT_TRUE (processor.saveUserPreset (directory / "Mine.glimmrapreset").wasOk());
    }

    ASSERT_TRUE ((directory / "bad.glimmrapreset").replaceWithText ("not a preset"));

    EXPECT_EQ (runCommandLine ({ "--preset-file", "Mine.glimmrapreset", "-o", "a.wav", "--tail", "0", "-q" }, directory.get(),
                               CommandContext { out, err }),
               exitSuccess) << err.str();
    EXPECT_EQ (runCommandLine ({ "--preset", "Juno Fjord", "-o", "b.wav", "--tail", "0", "-q" }, directory.get(),
                               CommandContext { out, err }),
               exitSuccess) << err.str();
    EXPECT_TRUE ((directory / "a.wav").existsAsFile());
    EXPECT_TRUE ((directory / "b.wav").existsAsFile());

    EXPECT_EQ (runCommandLine ({ "--preset-file", "bad.glimmrapreset", "-o", "c.wav", "-q" }, directory.get(),
                               CommandContext { out, err }),
               exitRenderFailed);
    // All three runs write to the same error stream, so the message is searched for within the
    // text, not compared with the whole of it.
    EXPECT_NE (err.str().find ("This is not a valid Korvan Glimmra preset."), std::string::npos) << err.str();
    EXPECT_FALSE ((directory / "c.wav").existsAsFile());
}

TEST (AuditionCommand, RendersACategoryIntoWavsAndATable)
{
    glimmra::test::ScopedTempDirectory directory;
    std::ostringstream out, err;
    const int status = runCommandLine ({ "--audition", "aud", "--category", "Ambient", "--quiet" }, directory.get(),
                                       CommandContext { out, err });
    // Either status will do: this test is about the files written, and must not depend on whether
    // the Ambient sounds pass the audition.
    EXPECT_TRUE (status == exitSuccess || status == exitAuditionFailed) << err.str();

    const auto folder = directory / "aud";
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*.wav"), 14);

    // The trim drops the final line break, which would otherwise count as an extra empty line.
    // That leaves the header and 14 presets, 15 lines.
    const auto table = juce::StringArray::fromLines (folder.getChildFile ("audition.tsv").loadFileAsString().trim());
    ASSERT_EQ (table.size(), 15);
    EXPECT_TRUE (table[0].startsWith ("index\tname\tcategory\tintegrated_lufs"));
    EXPECT_TRUE (table[1].startsWith ("303\tGinnungagap Drift\tAmbient\t"));
    EXPECT_NE (out.str().find ("median"), std::string::npos);
    EXPECT_TRUE (folder.getChildFile ("summary.txt").existsAsFile());
}

TEST (AuditionSummary, FlagsOutliersAndTwins)
{
    // Rows share one envelope and have centroids a hertz apart, so those two alone would make them
    // all look like twins. Rows 2 and 3 must still stay unpaired.
    auto row = [] (int index, const char* category, double lufs, double peak)
    {
        AuditionRow r;
        r.index = index;
        r.name = "P" + juce::String (index);
        r.category = category;
        r.measures.integratedLufs = lufs;
        r.measures.samplePeakDb = peak;
        r.measures.silent = false;
        r.measures.centroidHz = 1000.0 + index;
        r.envelopeDb = { -20.0f, -21.0f, -30.0f };
        return r;
    };

    std::vector<AuditionRow> rows { row (0, "Bass", -14.0, -3.0), row (1, "Bass", -14.1, -3.0), row (2, "Keys", -19.0, 0.5),
                                    row (3, "Keys", -13.0, -6.0) };
    rows[1].envelopeDb = { -20.0f, -21.5f, -29.5f }; // follows row 0 within a decibel everywhere

    const auto s = summarise (rows);
    // With four rows the median is the mean of the middle two, -14.1 and -14.0. Row 2 lies 4.95
    // below it and is the outlier, while row 3 is only 1.05 above. Row 2 is also the one whose
    // peak exceeds 0 dB.
    EXPECT_NEAR (s.medianLufs, -14.05, 1e-9);
    ASSERT_EQ (s.loudnessOutliers.size(), 1u);
    EXPECT_EQ (s.loudnessOutliers[0], 2);
    ASSERT_EQ (s.clipping.size(), 1u);
    ASSERT_EQ (s.sameAudio.size(), 1u);
    EXPECT_EQ (s.sameAudio[0], std::make_pair (0, 1));
    EXPECT_FALSE (s.passes());
}
TEST (AuditionSummary, LevelsAreHeldToTheirCategorysMedian)
{
    // The phrase loudness is the same in every row, so only the level can set a row apart.
    auto row = [] (int index, const char* category, double level)
    {
        AuditionRow r;
        r.index = index;
        r.name = "P" + juce::String (index);
        r.category = category;
        r.measures.integratedLufs = -17.0;
        r.measures.samplePeakDb = -6.0;
        r.measures.silent = false;
        r.measures.centroidHz = 300.0 * (index + 1); // no two sound the same
        r.envelopeDb = { -20.0f, -20.0f - (float) index };
        r.levelLufs = level;
        r.levelRunsLufs = { level - 0.5, level, level + 0.5 };
        return r;
    };

    // Pads: median -20.5, one preset 4 LU below it. Bass: median -12, one 2.6 LU above (within
    // 3 LU). A third category's preset is silent in its level renders while its phrase sounds.
    std::vector<AuditionRow> rows { row (0, "Bass", -12.0), row (1, "Bass", -12.5), row (2, "Bass", -9.4),
                                    row (3, "Pads", -20.0), row (4, "Pads", -21.0), row (5, "Pads", -19.0),
                                    row (6, "Pads", -24.5), row (7, "FX", -200.0) };

    const auto s = summarise (rows);
    ASSERT_EQ (s.categoryLevels.size(), 3u);
    // Categories come in the order of the rows, not the alphabet, which would put FX before Pads.
    EXPECT_EQ (s.categoryLevels[0].category, "Bass");
    EXPECT_NEAR (s.categoryLevels[0].medianLufs, -12.0, 1e-9);
    EXPECT_NEAR (s.categoryLevels[0].lowestOffset, -0.5, 1e-9);
    EXPECT_NEAR (s.categoryLevels[0].highestOffset, 2.6, 1e-9);
    // The middle two of -24.5, -21, -20 and -19 average to -20.5, which puts row 6 at -4.0.
    EXPECT_NEAR (s.categoryLevels[1].medianLufs, -20.5, 1e-9);
    EXPECT_NEAR (s.levelOffset (rows[6]), -4.0, 1e-9);
    // Row 7 is the only FX preset, so it has no neighbours to stand out from; it must be listed
    // all the same.
    EXPECT_EQ (s.levelOutliers, (std::vector<int> { 6, 7 }));
    EXPECT_TRUE (s.loudnessOutliers.empty());
    EXPECT_FALSE (s.passes());

    const auto text = formatSummary (rows, s);
    EXPECT_TRUE (text.contains ("6 P6 (-24.5 LUFS, -4.0 LU from the Pads median)")) << text;
    EXPECT_TRUE (text.contains ("level more than 3 LU from its category's median: 2")) << text;

    const auto table = juce::StringArray::fromLines (formatTable (rows));
    EXPECT_TRUE (table[7].startsWith ("6\tP6\tPads\t-17.0\t-24.50\t")) << table[7];
    EXPECT_TRUE (table[7].endsWith ("\t-25.00 -24.50 -24.00")) << table[7];

    // Removes rows 7 and 6, the two outliers. The Pads median moves to -20 with the rest within 1
    // LU, and the Bass preset at 2.6 is still allowed, so the summary passes.
    rows.pop_back();
    rows.pop_back();
    EXPECT_TRUE (summarise (rows).passes());
}
} // namespace
