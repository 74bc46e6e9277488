#include "AuditionReport.h"

#include "AuditionPhrases.h"
#include "OfflineRenderer.h"
#include "PluginProcessor.h"
#include "presets/FactoryBank.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <ostream>

namespace glimmra::render
{
namespace
{
double quantile (std::vector<double> values, double q)
{
    std::sort (values.begin(), values.end());
    const double position = q * (double) (values.size() - 1);
    const auto below = (size_t) position;
    const auto above = std::min (below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - (double) below);
}

/** The values a preset leaves the parameters at, one per parameter in host order. */
std::vector<float> loadedValues (int presetIndex)
{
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
        envelope.push_back ((float) (10.0 * std::log10 (meanSquare + 1e-12)));
    }

    return envelope;
}

juce::Result readWav (const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr)
        return juce::Result::fail ("cannot read back " + file.getFullPathName());

    audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, (int) reader->lengthInSamples, 0, true, true);
    sampleRate = reader->sampleRate;
    return juce::Result::ok();
}

juce::String lufsText (double lufs) { return lufs <= -199.0 ? juce::String ("-inf") : juce::String (lufs, 1); }
} // namespace

AuditionSummary summarise (const std::vector<AuditionRow>& rows)
{
    AuditionSummary s;
    s.count = (int) rows.size();

    if (rows.empty())
        return s;

    std::vector<double> loudness;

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

        if (m.silent)
            s.silent.push_back (i);
        else if (std::abs (m.integratedLufs - s.medianLufs) > AuditionSummary::kMaxLoudnessOffset)
            s.loudnessOutliers.push_back (i);

        if (m.nonFinite)
            s.nonFinite.push_back (i);

        if (m.samplePeakDb > 0.0)
            s.clipping.push_back (i);

        if (! m.silent && m.rms > 0.0)
            s.largestDcShare = std::max (s.largestDcShare, std::abs (m.dcOffset) / m.rms);

        if (m.offCentre())
            s.offCentre.push_back (i);
    }

    std::vector<std::vector<float>> values;

    for (const auto& row : rows)
        values.push_back (loadedValues (row.index));

    for (int i = 0; i < (int) rows.size(); ++i)
    {
        for (int j = i + 1; j < (int) rows.size(); ++j)
        {
            if (values[(size_t) i] == values[(size_t) j])
                s.sameSettings.emplace_back (i, j);
            else if (! rows[(size_t) i].measures.silent && soundsTheSame (rows[(size_t) i], rows[(size_t) j]))
                s.sameAudio.emplace_back (i, j);
        }
    }

    return s;
}

juce::String formatTable (const std::vector<AuditionRow>& rows)
{
    juce::String text ("index\tname\tcategory\tintegrated_lufs\tsample_peak_dbfs\tcentroid_hz\tknee_percent\tdc_percent_of_rms\tsilent\tnon_finite\n");

    for (const auto& row : rows)
    {
        const auto& m = row.measures;
        text << row.index << "\t" << row.name << "\t" << row.category << "\t" << lufsText (m.integratedLufs) << "\t"
             << juce::String (m.samplePeakDb, 2) << "\t" << juce::String (m.centroidHz, 0) << "\t"
             << juce::String (100.0 * m.kneeShare, 3) << "\t"
             << juce::String (m.rms > 0.0 ? 100.0 * m.dcOffset / m.rms : 0.0, 3) << "\t" << (m.silent ? "yes" : "no") << "\t"
             << (m.nonFinite ? "yes" : "no") << "\n";
    }

    return text;
}

juce::String formatSummary (const std::vector<AuditionRow>& rows, const AuditionSummary& s)
{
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
    list ("off centre (DC above 0.5 % of the RMS)", s.offCentre);
    list ("loudness more than 4 LU from the median", s.loudnessOutliers);

    auto pairs = [&] (const char* what, const std::vector<std::pair<int, int>>& which)
    {
        text << what << ": " << (int) which.size() << "\n";

        for (const auto& [a, b] : which)
            text << "    " << label (a) << " = " << label (b) << "\n";
    };

    pairs ("pairs with identical settings", s.sameSettings);
    pairs ("pairs that sound the same", s.sameAudio);
    text << (s.passes() ? "PASS" : "FAIL") << "\n";
    return text;
}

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
    settings.tailSeconds = juce::jmin (settings.tailSeconds, 3.0);

    std::vector<AuditionRow> rows;

    for (int index = 0; index < glimmra::kNumPresets; ++index)
    {
        const auto& preset = glimmra::kPresets[index];

        if (options.auditionCategory.isNotEmpty() && options.auditionCategory != preset.category)
            continue;

        if (context.stopRequested != nullptr && context.stopRequested->load())
            return exitRenderFailed;

        AuditionRow row;
        row.index = index;
        row.name = juce::String::fromUTF8 (preset.name);
        row.category = preset.category;

        const auto file = folder.getChildFile (juce::String (index).paddedLeft ('0', 3) + " "
                                               + juce::File::createLegalFileName (row.name) + ".wav");

        KorvanGlimmraAudioProcessor processor;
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

        if (auto result = readWav (file, audio, sampleRate); result.failed())
        {
            context.err << "glimmra-render: " << result.getErrorMessage() << std::endl;
            return exitRenderFailed;
        }

        row.measures = measureAudio (audio, sampleRate);
        row.envelopeDb = envelopeOf (audio, sampleRate);
        rows.push_back (row);

        if (! options.quiet)
            context.out << juce::String (index).paddedLeft (' ', 3) << " " << row.name.paddedRight (' ', 28) << " "
                        << lufsText (row.measures.integratedLufs) << " LUFS" << std::endl;
    }

    const auto summary = summarise (rows);
    const auto summaryText = formatSummary (rows, summary);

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
