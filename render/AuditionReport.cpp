/*
 * Auditions the factory presets: renders each chosen one to a WAV, reads the file back, measures
 * it and writes a table and a summary that ends in a verdict. runAudition drives the loop and
 * fills one AuditionRow per preset, with measureLevel adding the level from several further
 * renders through a scratch file. summarise then compares the rows with each other, and
 * formatTable and formatSummary turn the result into text. The summary refers to presets by their
 * position in the rows, not by preset index, so it must be formatted with the same rows in the
 * same order.
 */
#include "AuditionReport.h"

#include "AuditionPhrases.h"
#include "OfflineRenderer.h"
#include "plugin/PluginProcessor.h"
#include "presets/FactoryBank.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <ostream>

namespace glimmra::render
{
namespace
{
// Interpolates between the two nearest sorted values: for 10, 20, 30, 40 and q = 0.25 the position
// is 0.75, which gives 17.5. The values must not be empty, since size() - 1 would wrap round. They
// are taken by value because they get sorted.
double quantile (std::vector<double> values, double q)
{
    std::sort (values.begin(), values.end());
    const double position = q * (double) (values.size() - 1);
    const auto below = (size_t) position;
    // At q = 1 the position is the last element, and the limit keeps the upper neighbour inside
    // the vector.
    const auto above = std::min (below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - (double) below);
}

/** The values a preset leaves the parameters at, one per parameter in host order. */
std::vector<float> loadedValues (int presetIndex)
{
    // A new processor for each preset, so that no value set by another preset can carry over into
    // the comparison.
    KorvanGlimmraAudioProcessor processor;
    processor.loadPreset (presetIndex);
    std::vector<float> values;

    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());

    return values;
}

/** Two renders of the same sound differ only by the voices' random character: the same phrase
    (the same category), figures within small tolerances, and a level contour that follows the
    other's 10 ms by 10 ms. */
bool soundsTheSame (const AuditionRow& a, const AuditionRow& b)
{
    const auto& x = a.measures;
    const auto& y = b.measures;

    // The cheap figures rule out most pairs before the contours are compared. The centroid may
    // differ by 2 % of the first row's, and the floor of 1 Hz keeps that tolerance above zero.
    // Empty contours never count as alike.
    if (a.category != b.category || std::abs (x.integratedLufs - y.integratedLufs) > 0.3
        || std::abs (x.centroidHz - y.centroidHz) > 0.02 * std::max (x.centroidHz, 1.0)
        || a.envelopeDb.size() != b.envelopeDb.size() || a.envelopeDb.empty())
        return false;

    double largest = 0.0;

    for (size_t i = 0; i < a.envelopeDb.size(); ++i)
        if (std::max (a.envelopeDb[i], b.envelopeDb[i]) > -60.0f)
            largest = std::max (largest, (double) std::abs (a.envelopeDb[i] - b.envelopeDb[i]));

    return largest < 1.0; // no 10 ms anywhere differs by a decibel
}

// One level in dB for each full 10 ms frame, 480 samples at 48 kHz, averaged over the channels. A
// last part shorter than a frame is dropped, so renders of equal length and rate give contours of
// equal size.
std::vector<float> envelopeOf (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const int frame = juce::jmax (1, juce::roundToInt (0.01 * sampleRate));
    std::vector<float> envelope;

    for (int start = 0; start + frame <= audio.getNumSamples(); start += frame)
    {
        double sum = 0.0;

        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            for (int i = 0; i < frame; ++i)
                sum += (double) audio.getSample (ch, start + i) * audio.getSample (ch, start + i);

        const double meanSquare = sum / (frame * juce::jmax (1, audio.getNumChannels()));
        // The small constant keeps the logarithm finite: digital silence reads -120 dB.
        envelope.push_back ((float) (10.0 * std::log10 (meanSquare + 1e-12)));
    }

    return envelope;
}

// Fills the buffer and the sample rate on success; on failure both are left as they were.
juce::Result readWav (const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate)
{
    juce::WavAudioFormat wav;
    // The format takes over the raw stream: the reader owns it afterwards, and the true has it
    // deleted if no reader can be made.
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr)
        return juce::Result::fail ("cannot read back " + file.getFullPathName());

    audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, (int) reader->lengthInSamples, 0, true, true);
    sampleRate = reader->sampleRate;
    return juce::Result::ok();
}

// The test sits a little above the -200 that marks "no level", so it does not depend on an exact
// floating-point match.
juce::String lufsText (double lufs, int decimals = 1)
{
    return lufs <= -199.0 ? juce::String ("-inf") : juce::String (lufs, decimals);
}

/** Renders the level phrase kLevelRenders times, each time with other random start phases, and
    keeps the loudest 400 ms of each render and their mean in the row. */
juce::Result measureLevel (int index, AuditionRow& row, RenderSettings settings, const juce::File& scratchFile)
{
    // The settings came by value, so the shorter tail does not reach the caller's own renders.
    settings.tailSeconds = 0.5; // the loudest moment comes while the keys are down
    const auto phrase = buildLevelPhrase (row.category);
    row.levelRunsLufs.clear();
    double sum = 0.0;

    for (int run = 0; run < kLevelRenders; ++run)
    {
        KorvanGlimmraAudioProcessor processor;

        // Seed 7 gives the runs 8, 9 and so on, while the audition phrase itself uses 7, so a
        // seeded audition can be repeated although its runs differ. The unsigned sum avoids signed
        // overflow at the largest seed. A negative seed leaves the processor unseeded.
        if (settings.instrumentSeed >= 0)
            processor.seedRandomness ((juce::int64) ((juce::uint64) settings.instrumentSeed + 1u + (juce::uint64) run));

        processor.loadPreset (index);
        OfflineRenderer renderer (processor, settings);
        RenderReport report;

        if (auto result = renderer.render (phrase, scratchFile, report); result.failed())
            return result;

        juce::AudioBuffer<float> audio;
        double sampleRate = settings.sampleRate;

        // The scratch file is read before the next run renders to the same path.
        if (auto result = readWav (scratchFile, audio, sampleRate); result.failed())
            return result;

        const double lufs = loudestMomentaryLoudness (audio, sampleRate);
        row.levelRunsLufs.push_back (lufs);

        // One silent run settles the level as -200, as averaging that marker with real levels
        // would give a figure that describes neither. The row then holds fewer runs than
        // kLevelRenders.
        if (lufs <= -199.0)
        {
            row.levelLufs = -200.0;
            return juce::Result::ok();
        }

        sum += lufs;
    }

    // A mean of the LUFS figures, not of the energies, so one loud run does not dominate.
    row.levelLufs = sum / kLevelRenders;
    return juce::Result::ok();
}

juce::String signedText (double lu) { return (lu >= 0.0 ? "+" : "") + juce::String (lu, 1); }
} // namespace

// Works in order: the overall loudness figures, the checks on single presets, the category levels,
// the level outliers that need those, and last the pairs. It loads every listed preset again to
// compare settings.
AuditionSummary summarise (const std::vector<AuditionRow>& rows)
{
    AuditionSummary s;
    s.count = (int) rows.size();

    if (rows.empty())
        return s;

    std::vector<double> loudness;

    // Silent and non-finite rows would bring in -200 and drag the median and quartiles down.
    for (const auto& row : rows)
        if (! row.measures.silent && ! row.measures.nonFinite)
            loudness.push_back (row.measures.integratedLufs);

    if (! loudness.empty())
    {
        s.medianLufs = quantile (loudness, 0.5);
        s.lowerQuartileLufs = quantile (loudness, 0.25);
        s.upperQuartileLufs = quantile (loudness, 0.75);
        s.minLufs = *std::min_element (loudness.begin(), loudness.end());
        s.maxLufs = *std::max_element (loudness.begin(), loudness.end());
    }

    for (int i = 0; i < (int) rows.size(); ++i)
    {
        const auto& m = rows[(size_t) i].measures;
        s.loudestPeakDb = std::max (s.loudestPeakDb, m.samplePeakDb);
        s.largestKneeShare = std::max (s.largestKneeShare, m.kneeShare);

        // A silent preset is listed once as silent and not also as an outlier. A non-finite one
        // that is not silent is compared with the -200 it kept.
        if (m.silent)
            s.silent.push_back (i);
        else if (std::abs (m.integratedLufs - s.medianLufs) > AuditionSummary::kMaxLoudnessOffset)
            s.loudnessOutliers.push_back (i);

        if (m.nonFinite)
            s.nonFinite.push_back (i);

        if (m.samplePeakDb > 0.0)
            s.clipping.push_back (i);

        // The share has no meaning without a signal, and the test on the RMS keeps the division
        // valid.
        if (! m.silent && m.rms > 0.0)
            s.largestDcShare = std::max (s.largestDcShare, std::abs (m.dcOffset) / m.rms);

        if (m.offCentre())
            s.offCentre.push_back (i);
    }

    // Each category's level: its median, and every preset further from it than the check allows.
    for (const auto& row : rows)
    {
        const auto known = std::find_if (s.categoryLevels.begin(), s.categoryLevels.end(),
                                         [&row] (const CategoryLevel& c) { return c.category == row.category; });

        // The first row of a category gathers the levels of all its rows, so later rows of that
        // category have nothing to add. Categories thus appear in the order of their first preset.
        if (known != s.categoryLevels.end())
            continue;

        std::vector<double> levels;

        for (const auto& other : rows)
            if (other.category == row.category && other.levelLufs > -199.0)
                levels.push_back (other.levelLufs);

        CategoryLevel level;
        level.category = row.category;
        // Counts the presets that have a level, which can be fewer than the category's rows.
        level.count = (int) levels.size();
        level.medianLufs = levels.empty() ? -200.0 : quantile (levels, 0.5);

        // Levels of -20, -18 and -15 have the median -18 and give the offsets -2, 0 and +3.
        for (double lufs : levels)
        {
            level.lowestOffset = std::min (level.lowestOffset, lufs - level.medianLufs);
            level.highestOffset = std::max (level.highestOffset, lufs - level.medianLufs);
        }

        s.categoryLevels.push_back (level);
    }

    // A loop of its own, because levelOffset looks the median up in categoryLevels, which has to
    // be complete by now.
    for (int i = 0; i < (int) rows.size(); ++i)
    {
        const auto& row = rows[(size_t) i];

        // A preset silent in the level renders but not in its phrase is as far off as can be.
        if (! row.measures.silent && (row.levelLufs <= -199.0 || std::abs (s.levelOffset (row)) > AuditionSummary::kMaxLevelOffset))
            s.levelOutliers.push_back (i);
    }

    // Loaded once per row ahead of the pair loop, which would otherwise build processors for every
    // pair. values[i] belongs to rows[i], whose preset index can differ when a category was
    // chosen.
    std::vector<std::vector<float>> values;

    for (const auto& row : rows)
        values.push_back (loadedValues (row.index));

    for (int i = 0; i < (int) rows.size(); ++i)
    {
        // Starting at i + 1 visits each pair once and never pairs a preset with itself.
        for (int j = i + 1; j < (int) rows.size(); ++j)
        {
            // An exact match of every parameter value. Such a pair is not tested for sound as
            // well, so it appears in one list at most.
            if (values[(size_t) i] == values[(size_t) j])
                s.sameSettings.emplace_back (i, j);
            else if (! rows[(size_t) i].measures.silent && soundsTheSame (rows[(size_t) i], rows[(size_t) j]))
                s.sameAudio.emplace_back (i, j);
        }
    }

    return s;
}

// Positive means louder than the category's median. A row without a level still counts as -200, so
// against a median of -18 it gives -182.
double AuditionSummary::levelOffset (const AuditionRow& row) const
{
    for (const auto& level : categoryLevels)
        if (level.category == row.category)
            return row.levelLufs - level.medianLufs;

    // Reached when the row's category is not in the summary; summarise adds the category of every
    // row it is given.
    return 0.0;
}

juce::String formatTable (const std::vector<AuditionRow>& rows)
{
    juce::String text ("index\tname\tcategory\tintegrated_lufs\tloudest_400ms_lufs\tsample_peak_dbfs\tcentroid_hz"
                       "\tknee_percent\tdc_percent_of_rms\tsilent\tnon_finite\tloudest_400ms_runs\n");

    for (const auto& row : rows)
    {
        const auto& m = row.measures;
        juce::StringArray runs;

        for (double lufs : row.levelRunsLufs)
            runs.add (lufsText (lufs, 2));

        // The fields follow the header's order, so a new column has to go into both at the same
        // place. DC keeps its sign here, unlike the largest share in the summary, and reads 0 when
        // the RMS is 0.
        text << row.index << "\t" << row.name << "\t" << row.category << "\t" << lufsText (m.integratedLufs) << "\t"
             << lufsText (row.levelLufs, 2) << "\t"
             << juce::String (m.samplePeakDb, 2) << "\t" << juce::String (m.centroidHz, 0) << "\t"
             << juce::String (100.0 * m.kneeShare, 3) << "\t"
             << juce::String (m.rms > 0.0 ? 100.0 * m.dcOffset / m.rms : 0.0, 3) << "\t" << (m.silent ? "yes" : "no") << "\t"
             << (m.nonFinite ? "yes" : "no") << "\t" << runs.joinIntoString (" ") << "\n";
    }

    return text;
}

juce::String formatSummary (const std::vector<AuditionRow>& rows, const AuditionSummary& s)
{
    // Takes a position in rows and prints the preset's own index, the number that also starts its
    // WAV's name.
    auto label = [&rows] (int i) { return juce::String (rows[(size_t) i].index) + " " + rows[(size_t) i].name; };

    juce::String text;
    text << "presets auditioned: " << s.count << "\n"
         << "integrated loudness: median " << juce::String (s.medianLufs, 1) << " LUFS, range "
         << juce::String (s.minLufs, 1) << " to " << juce::String (s.maxLufs, 1) << " (spread "
         << juce::String (s.maxLufs - s.minLufs, 1) << " LU), quartiles " << juce::String (s.lowerQuartileLufs, 1)
         << " / " << juce::String (s.upperQuartileLufs, 1) << "\n"
         << "loudest sample peak: " << juce::String (s.loudestPeakDb, 2) << " dBFS; largest share in the ceiling's knee: "
         << juce::String (100.0 * s.largestKneeShare, 3) << " %\n"
         << "largest DC offset: " << juce::String (100.0 * s.largestDcShare, 3) << " % of the RMS\n";

    auto list = [&] (const char* what, const std::vector<int>& which)
    {
        text << what << ": " << (int) which.size() << "\n";

        for (int i : which)
            text << "    " << label (i) << " (" << lufsText (rows[(size_t) i].measures.integratedLufs) << " LUFS, peak "
                 << juce::String (rows[(size_t) i].measures.samplePeakDb, 2) << " dBFS)\n";
    };

    list ("silent", s.silent);
    list ("non-finite", s.nonFinite);
    list ("clipping (sample peak above 0 dBFS)", s.clipping);
    // The limit is written out in this heading, so a change to AudioMeasures::kMaxDcShare has to
    // be made here too.
    list ("off centre (DC above 0.5 % of the RMS)", s.offCentre);
    list ("loudness more than 4 LU from the median", s.loudnessOutliers);

    text << "level (loudest 400 ms of a held triad, of the bass line for Bass; mean of " << kLevelRenders
         << " renders) by category: median, and the furthest below and above it\n";

    for (const auto& level : s.categoryLevels)
        text << "    " << level.category.paddedRight (' ', 8) << " " << lufsText (level.medianLufs) << " LUFS, "
             << signedText (level.lowestOffset) << " / " << signedText (level.highestOffset) << " LU (" << level.count
             << " presets)\n";

    // The count and the entries are written here rather than through list, because these lines
    // show the level and its offset instead of integrated loudness and peak.
    text << "level more than " << juce::String (AuditionSummary::kMaxLevelOffset, 0)
         << " LU from its category's median: " << (int) s.levelOutliers.size() << "\n";

    for (int i : s.levelOutliers)
        text << "    " << label (i) << " (" << lufsText (rows[(size_t) i].levelLufs) << " LUFS, "
             << signedText (s.levelOffset (rows[(size_t) i])) << " LU from the " << rows[(size_t) i].category
             << " median)\n";

    auto pairs = [&] (const char* what, const std::vector<std::pair<int, int>>& which)
    {
        text << what << ": " << (int) which.size() << "\n";

        for (const auto& [a, b] : which)
            text << "    " << label (a) << " = " << label (b) << "\n";
    };

    pairs ("pairs with identical settings", s.sameSettings);
    pairs ("pairs that sound the same", s.sameAudio);
    // The same test decides the exit code in runAudition, so the text and the code agree.
    text << (s.passes() ? "PASS" : "FAIL") << "\n";
    return text;
}

// Any render, read or write error ends the audition with exitRenderFailed; exitAuditionFailed is
// kept for a complete run whose summary does not pass. WAVs already rendered stay in the folder.
int runAudition (const RenderOptions& options, const CommandContext& context)
{
    const auto& folder = options.auditionFolder;

    if (! folder.createDirectory())
    {
        context.err << "glimmra-render: cannot create " << folder.getFullPathName() << std::endl;
        return exitRenderFailed;
    }

    auto settings = options.settings;
    settings.bitsPerSample = 32; // keep what the ceiling lets through above 0 dBFS
    // Caps the tail at 3 seconds but keeps a shorter one the user asked for.
    settings.tailSeconds = juce::jmin (settings.tailSeconds, 3.0);

    std::vector<AuditionRow> rows;

    // The level renders pass through one scratch file, removed however the audition ends.
    const auto levelFile = folder.getChildFile ("level-render.tmp.wav");
    // Declared before the loop so that the early returns inside it also delete the file.
    const juce::ScopeGuard removeLevelFile { [&levelFile] { levelFile.deleteFile(); } };

    for (int index = 0; index < glimmra::kNumPresets; ++index)
    {
        const auto& preset = glimmra::kPresets[index];

        if (options.auditionCategory.isNotEmpty() && options.auditionCategory != preset.category)
            continue;

        // Looked at between presets, so a stop request lets the current one finish. No table or
        // summary is written then.
        if (context.stopRequested != nullptr && context.stopRequested->load())
            return exitRenderFailed;

        AuditionRow row;
        row.index = index;
        row.name = juce::String::fromUTF8 (preset.name);
        row.category = preset.category;

        // Preset 7 becomes "007 " and its name. The padding keeps the files in bank order, and the
        // index keeps apart names that turn out equal once illegal characters are removed.
        const auto file = folder.getChildFile (juce::String (index).paddedLeft ('0', 3) + " "
                                               + juce::File::createLegalFileName (row.name) + ".wav");

        KorvanGlimmraAudioProcessor processor;

        // Every preset starts from the same seed, so a seeded comparison between two presets is
        // not clouded by different random draws.
        if (settings.instrumentSeed >= 0)
            processor.seedRandomness (settings.instrumentSeed);

        processor.loadPreset (index);

        OfflineRenderer renderer (processor, settings);
        RenderReport report;

        if (auto result = renderer.render (buildAuditionPhrase (row.category), file, report); result.failed())
        {
            context.err << "glimmra-render: " << row.name << ": " << result.getErrorMessage() << std::endl;
            return exitRenderFailed;
        }

        juce::AudioBuffer<float> audio;
        double sampleRate = settings.sampleRate;

        // The figures come from the written file, so they describe what a listener will hear, at
        // the rate the file states.
        if (auto result = readWav (file, audio, sampleRate); result.failed())
        {
            context.err << "glimmra-render: " << result.getErrorMessage() << std::endl;
            return exitRenderFailed;
        }

        row.measures = measureAudio (audio, sampleRate);
        row.envelopeDb = envelopeOf (audio, sampleRate);

        // Needs row.category, which picks the phrase, and fills the level fields before the row is
        // copied into the list.
        if (auto result = measureLevel (index, row, settings, levelFile); result.failed())
        {
            context.err << "glimmra-render: " << row.name << ": " << result.getErrorMessage() << std::endl;
            return exitRenderFailed;
        }

        rows.push_back (row);

        if (! options.quiet)
            context.out << juce::String (index).paddedLeft (' ', 3) << " " << row.name.paddedRight (' ', 28) << " "
                        << lufsText (row.measures.integratedLufs) << " LUFS" << std::endl;
    }

    const auto summary = summarise (rows);
    const auto summaryText = formatSummary (rows, summary);

    // The table goes first; if it cannot be written, the summary file is not attempted.
    if (! folder.getChildFile ("audition.tsv").replaceWithText (formatTable (rows))
        || ! folder.getChildFile ("summary.txt").replaceWithText (summaryText))
    {
        context.err << "glimmra-render: cannot write the report in " << folder.getFullPathName() << std::endl;
        return exitRenderFailed;
    }

    context.out << summaryText << std::flush;
    return summary.passes() ? exitSuccess : exitAuditionFailed;
}
} // namespace glimmra::render
