// Fuzz target: the bytes are a MIDI file given to the renderer. The reader either refuses it,
// leaving the sequence as it was, or builds a sequence whose events are in time order at finite,
// non-negative times and whose tempo map answers finite values. An accepted file is then
// rendered, cut to its first fraction of a second so that no file can make a render long.

#include "FuzzSupport.h"
#include "MidiSource.h"
#include "OfflineRenderer.h"

#include <cmath>

namespace
{
using namespace glimmra;

/** How much of an accepted file is rendered, and the tail after it. */
constexpr double kRenderSeconds = 0.2;
constexpr double kTailSeconds = 0.05;

void checkSequence (const render::RenderSequence& sequence)
{
    double previous = 0.0;

    for (const auto& event : sequence.events)
    {
        fuzz::check (std::isfinite (event.seconds) && event.seconds >= previous, "events are not in time order at finite times");
        fuzz::check (event.message.getRawDataSize() > 0, "an empty event in the sequence");
        previous = event.seconds;
    }

    fuzz::check (sequence.lengthSeconds == previous, "the sequence's length is not the time of its last event");

    const auto& map = sequence.tempoMap;

    for (const double seconds : { 0.0, 0.5 * previous, previous })
    {
        const double ppq = map.secondsToPpq (seconds);
        const double bpm = map.bpmAtSeconds (seconds);
        const auto signature = map.timeSignatureAtPpq (ppq);

        fuzz::check (std::isfinite (ppq) && std::isfinite (bpm) && bpm > 0.0, "the tempo map gave a non-finite position or tempo");
        fuzz::check (signature.numerator > 0 && signature.denominator > 0 && std::isfinite (signature.barStartPpq),
                     "the tempo map gave an unusable time signature");
    }
}

/** The sequence up to kRenderSeconds, with the tempo map whole. */
render::RenderSequence firstPart (const render::RenderSequence& sequence)
{
    render::RenderSequence part;
    part.tempoMap = sequence.tempoMap;

    for (const auto& event : sequence.events)
        if (event.seconds <= kRenderSeconds)
            part.events.push_back (event);

    part.lengthSeconds = part.events.empty() ? 0.0 : part.events.back().seconds;
    return part;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzz::initialiseFramework();

    const auto file = fuzz::writeScratchFile (data, size, "fuzz.mid");

    render::RenderSequence sequence;
    sequence.lengthSeconds = -1.0; // marks the sequence as untouched

    if (render::loadMidiFile (file, sequence).failed())
    {
        fuzz::check (sequence.lengthSeconds == -1.0 && sequence.events.empty(), "a refused MIDI file changed the sequence");
        return 0;
    }

    checkSequence (sequence);

    render::RenderSettings settings;
    settings.sampleRate = 48000.0;
    settings.blockSize = 256;
    settings.varyBlockSizes = true;
    settings.tailSeconds = kTailSeconds;
    settings.bitsPerSample = 32;

    auto processor = fuzz::makeProcessor(); // the renderer prepares it
    render::OfflineRenderer renderer (*processor, settings);
    render::RenderReport report;
    const auto rendered = renderer.render (firstPart (sequence), file.withFileExtension ("wav"), report);

    fuzz::check (rendered.wasOk(), "rendering an accepted MIDI file failed");

    for (int channel = 0; channel < report.levels.getNumChannels(); ++channel)
    {
        const double peakDb = report.levels.getPeakDb (channel);
        fuzz::check (! std::isnan (peakDb) && peakDb <= 20.0 * std::log10 (fuzz::kOutputBound),
                     "the render's peak is not finite or beyond the bound");
    }

    return 0;
}
