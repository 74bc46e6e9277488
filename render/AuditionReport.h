#pragma once

#include "AudioMeasures.h"
#include "RenderCommand.h"

#include <vector>

namespace glimmra::render
{
/** One auditioned preset. */
struct AuditionRow
{
    int index = 0;
    juce::String name, category;
    AudioMeasures measures;
    std::vector<float> envelopeDb; ///< level of every 10 ms of the render, dB, for comparing sounds

    /** The loudest 400 ms of the level phrase (buildLevelPhrase), in LUFS, of each render: the
        voices' random start phases move it by about a decibel from one render to the next. */
    std::vector<double> levelRunsLufs;

    /** The mean of levelRunsLufs; -200 for a preset silent in them. */
    double levelLufs = -200.0;
};

/** How often the level phrase is rendered for each preset. */
inline constexpr int kLevelRenders = 3;

/** A category's level figures: the median of its presets' levelLufs and the furthest any lies
    from it, below and above. */
struct CategoryLevel
{
    juce::String category;
    int count = 0;
    double medianLufs = 0.0, lowestOffset = 0.0, highestOffset = 0.0;
};

/** The bank's figures over all rows, and what fails its checks: a preset that is silent,
    non-finite or clipping (sample peak above 0 dBFS), off centre (a DC offset above half a
    percent of its RMS), loudness more than kMaxLoudnessOffset from the median, a level (the
    loudest 400 ms of the level phrase) more than kMaxLevelOffset from its category's median, and
    pairs that sound the same. */
struct AuditionSummary
{
    static constexpr double kMaxLoudnessOffset = 4.0;
    static constexpr double kMaxLevelOffset = 3.0;

    int count = 0;
    double medianLufs = 0.0, minLufs = 0.0, maxLufs = 0.0, lowerQuartileLufs = 0.0, upperQuartileLufs = 0.0;
    double loudestPeakDb = -200.0, largestKneeShare = 0.0, largestDcShare = 0.0;
    std::vector<int> silent, nonFinite, clipping, offCentre, loudnessOutliers; ///< rows (positions in the row list)
    std::vector<int> levelOutliers;                                           ///< rows, too
    std::vector<CategoryLevel> categoryLevels;                                ///< in the order the rows meet them
    std::vector<std::pair<int, int>> sameAudio, sameSettings;

    /** How far a row's level lies from its category's median, in LU. */
    double levelOffset (const AuditionRow& row) const;

    bool passes() const
    {
        return silent.empty() && nonFinite.empty() && clipping.empty() && offCentre.empty() && loudnessOutliers.empty()
               && levelOutliers.empty() && sameAudio.empty() && sameSettings.empty();
    }
};

/** Works out the summary of rows. sameSettings comes from the presets' loaded values. */
AuditionSummary summarise (const std::vector<AuditionRow>& rows);

/** The tab-separated table, one line per row after a header line. */
juce::String formatTable (const std::vector<AuditionRow>& rows);

/** The summary as readable text, naming every failing preset. */
juce::String formatSummary (const std::vector<AuditionRow>& rows, const AuditionSummary& summary);

/** Renders and measures the bank (or options.auditionCategory) into options.auditionFolder. With
    an instrument seed, every render is seeded from it (the level renders each with another), so
    that an audition repeats exactly; without one, each render draws its own, as in a host. */
int runAudition (const RenderOptions& options, const CommandContext& context);
} // namespace glimmra::render
