/*
 * Carries a command line through to an exit status, by way of the help text, an audition or a
 * single render. A render settles its sequence, length and target first, and makes the processor
 * only when those have passed. The sound is then built up in a fixed order: seed, saved state,
 * factory preset, preset file, MPE settings. Failures found here go through fail(), which prints
 * one prefixed line to the error stream and hands back the status to return.
 */
#include "RenderCommand.h"

#include "AuditionReport.h"
#include "MidiSource.h"
#include "PresetChoice.h"
#include "OfflineRenderer.h"
#include "SavedState.h"
#include "TerminalProgress.h"
#include "WavOutput.h"

#include <ostream>

namespace glimmra::render
{
namespace
{
constexpr const char* kErrorPrefix = "glimmra-render: ";

juce::String channelName (int channel, int numChannels)
{
    // Only stereo has names for its sides; a mono file's single channel is called "channel 1",
    // counted from 1 though the index starts at 0.
    if (numChannels == 2)
        return channel == 0 ? "left" : "right";

    return "channel " + juce::String (channel + 1);
}

juce::String formatSummary (const juce::File& outputFile, const RenderSettings& settings, const RenderReport& report)
{
    juce::String text;
    text << "wrote " << outputFile.getFullPathName() << "\n"
         << "  duration " << juce::String (report.getDurationSeconds(), 3) << " s (" << report.numSamples << " samples at "
         << juce::String (report.sampleRate, 0) << " Hz, " << report.numChannels << " channels, "
         << (settings.bitsPerSample == 32 ? juce::String ("32-bit float") : juce::String (settings.bitsPerSample) + "-bit")
         << ")\n";

    if (report.latencySamples > 0)
        text << "  processor latency of " << report.latencySamples << " samples compensated\n";

    for (int channel = 0; channel < report.levels.getNumChannels(); ++channel)
        text << "  " << (channelName (channel, report.numChannels) + ":").paddedRight (' ', 11)
             << "peak " << LevelStats::formatDb (report.levels.getPeakDb (channel)) << " dBFS, RMS "
             << LevelStats::formatDb (report.levels.getRmsDb (channel)) << " dBFS\n";

    // A factor that is not above zero is no speed at all, so the summary says that no processing
    // time could be measured.
    const double factor = report.getRealtimeFactor();
    text << "  realtime factor "
         << (factor > 0.0 ? juce::String (factor, 1) + "x" : juce::String ("n/a (no measurable processing time)"))
         << "\n";
    return text;
}

/** A length in seconds as a person writes it: to the millisecond, without trailing zeros
    ("0.001", "6.5", "600"), so that a short limit is never shown as "0.0". */
juce::String secondsText (double seconds)
{
    auto text = juce::String (seconds, 3);

    // Zeros go first and the point second: "6.500" becomes "6.5", and "600.000" becomes "600." and
    // then "600". The point stops the first trim, so the zeros of 600 itself stay; without a point
    // nothing may be trimmed.
    if (text.containsChar ('.'))
        text = text.trimCharactersAtEnd ("0").trimCharactersAtEnd (".");

    return text;
}

int fail (const CommandContext& context, const juce::String& message, int status)
{
    context.err << kErrorPrefix << message << std::endl;
    return status;
}
} // namespace

int runCommandLine (const juce::StringArray& args, const juce::File& workingDirectory, const CommandContext& context)
{
    const auto parsed = parseRenderOptions (args, workingDirectory);

    // Must come before the validity check's error path and the render, as a help request skips the
    // parsing of all other arguments.
    if (parsed.options.showHelp)
    {
        context.out << getUsageText() << std::flush;
        return exitSuccess;
    }

    if (! parsed.isValid())
        return fail (context, parsed.error, exitBadCommandLine);

    if (parsed.options.isAudition())
        return runAudition (parsed.options, context);

    return runRender (parsed.options, context);
}

int runRender (const RenderOptions& options, const CommandContext& context)
{
    RenderSequence sequence;

    if (options.hasMidiFile())
    {
        if (auto result = loadMidiFile (options.midiFile, sequence); result.failed())
            return fail (context, result.getErrorMessage(), exitRenderFailed);

        // A file without events is no failure: the render goes on for the sequence's length plus
        // the tail.
        if (sequence.events.empty())
            context.err << kErrorPrefix << "warning: " << options.midiFile.getFullPathName()
                        << " holds no notes or other channel messages; rendering the tail only" << std::endl;
    }
    else if (auto result = sequenceFromMidiFile (buildDemoPhrase(), sequence); result.failed())
    {
        return fail (context, "demo phrase: " + result.getErrorMessage(), exitRenderFailed);
    }

    // A stray huge delta time in a MIDI file would otherwise render for days into a file of many
    // gigabytes. Compared in seconds, before any count of samples is made from the length.
    const double expectedSeconds = sequence.lengthSeconds + options.settings.tailSeconds;

    // Written as a negated "<=" so that a length that is not a number is refused too. With a limit
    // of 600, 598 s of music and a 4 s tail make 602 and fail; exactly 600 passes.
    if (! (expectedSeconds <= options.maxLengthSeconds))
        return fail (context, "the render would be " + secondsText (expectedSeconds) + " s long, more than the "
                                  + secondsText (options.maxLengthSeconds)
                                  + " s that --max-length allows; raise --max-length to render it",
                     exitRenderFailed);

    // Checked before the processor is made, so that a typo fails at once.
    if (auto result = WavOutput::checkTarget (options.outputFile); result.failed())
        return fail (context, result.getErrorMessage(), exitRenderFailed);

    auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();

    // A negative seed means that none was asked for, as --instrument-seed accepts only 0 and up; 0
    // is a seed like the others.
    if (options.settings.instrumentSeed >= 0)
        processor->seedRandomness (options.settings.instrumentSeed);

    if (options.hasStateFile())
        if (auto result = loadSavedState (*processor, options.stateFile); result.failed())
            return fail (context, result.getErrorMessage(), exitRenderFailed);

    // State, preset number and preset file may all be given together. Each is loaded after the one
    // before, so swapping these steps would change which one has the last word.
    if (options.presetIndex >= 0)
        processor->loadPreset (options.presetIndex);

    if (options.hasPresetFile())
        if (auto result = loadPresetFile (*processor, options.presetFile); result.failed())
            return fail (context, result.getErrorMessage(), exitRenderFailed);

    // How the file is read is the instance's own setting, which a preset leaves alone: on over
    // whatever the state said, with its zones as the state (or a new instance) has them.
    if (options.mpe)
    {
        auto& player = processor->getPlayerSettings();
        player.setMpe (true);

        // A negative range means that --mpe-bend-range was not given, and the range already in the
        // player settings stays. A range of 0 is a real choice and is set.
        if (options.mpeBendRange >= 0)
            player.setBendRange (options.mpeBendRange);
    }

    // Uses the renderer's own length calculation, so the length announced here is the one the file
    // gets.
    const auto renderSamples = OfflineRenderer::getFileLengthSamples (sequence, options.settings);
    const double renderSeconds = static_cast<double> (renderSamples) / options.settings.sampleRate;

    // Needs only a progress stream and no --quiet, while the bar below also asks isWanted(); the
    // line can therefore appear without the bar.
    if (! options.quiet && context.progressStream != nullptr)
    {
        const auto line = kErrorPrefix + juce::String ("rendering ") + juce::String (renderSeconds, 3) + " s ("
                          + juce::String (renderSamples) + " samples) into " + options.outputFile.getFullPathName() + "\n";
        std::fputs (line.toRawUTF8(), context.progressStream);
        std::fflush (context.progressStream);
    }

    TerminalProgress progress (context.progressStream,
                               ! options.quiet && TerminalProgress::isWanted (context.progressStream, renderSeconds));

    OfflineRenderer renderer (*processor, options.settings);
    // Captures progress by reference, so progress must outlive the render; it is declared before
    // the renderer and render() calls back only while it runs.
    renderer.onProgress = [&progress] (double fractionDone) { progress.update (fractionDone); };
    renderer.stopRequested = context.stopRequested;

    RenderReport report;

    if (auto result = renderer.render (sequence, options.outputFile, report); result.failed())
        return fail (context, result.getErrorMessage(), exitRenderFailed);

    progress.finish();
    context.out << formatSummary (options.outputFile, options.settings, report) << std::flush;

    // The instrument's output ceiling lets peaks reach +1.9 dBFS; integer files clip them.
    if (options.settings.bitsPerSample != 32)
    {
        // Starts far below full scale so that any real peak replaces it. Peaks of -0.5 and 1.2 dB
        // give 1.2 and a warning; a peak of exactly 0.0 gives none.
        double loudestDb = -1000.0;

        for (int channel = 0; channel < report.numChannels; ++channel)
            loudestDb = juce::jmax (loudestDb, report.levels.getPeakDb (channel));

        if (loudestDb > 0.0)
            context.err << kErrorPrefix << "warning: peaks reach " << juce::String (loudestDb, 1)
                        << " dBFS and are clipped in the " << options.settings.bitsPerSample
                        << "-bit file; use --bits 32 to keep them" << std::endl;
    }

    return exitSuccess;
}
} // namespace glimmra::render
