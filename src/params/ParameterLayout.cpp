// The instrument's 69 automatable parameters, in host index order.

#include "PluginProcessor.h"
#include "params/GuardedParameter.h"
#include "params/ParameterIds.h"
#include "params/ValueText.h"

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using TextFn = juce::String (*) (float);

juce::ParameterID pid (const char* id) { return { id, 1 }; }

void addFloat (Layout& layout, const char* id, const char* name, float start, float end,
               float interval, float skew, float defaultValue, TextFn text)
{
    auto attributes = juce::AudioParameterFloatAttributes().withStringFromValueFunction (
        [text] (float value, int) { return text (value); });

    layout.add (std::make_unique<glimmra::GuardedFloat> (
        pid (id), name, juce::NormalisableRange<float> (start, end, interval, skew), defaultValue, attributes));
}

/** The common 0-to-1 control: step 0.001, linear, shown in percent. */
void addUnit (Layout& layout, const char* id, const char* name, float defaultValue)
{
    addFloat (layout, id, name, 0.0f, 1.0f, 0.001f, 1.0f, defaultValue, glimmra::text::percent);
}

/** Envelope times share one range: 1 ms to 8 s, skewed towards the short end. */
void addTimeParameter (Layout& layout, const char* id, const char* name, float defaultSeconds)
{
    addFloat (layout, id, name, 0.001f, 8.0f, 0.001f, 0.3f, defaultSeconds, glimmra::text::time);
}

void addChoice (Layout& layout, const char* id, const char* name, const juce::StringArray& items, int defaultIndex)
{
    layout.add (std::make_unique<juce::AudioParameterChoice> (pid (id), name, items, defaultIndex));
}

void addBool (Layout& layout, const char* id, const char* name, bool defaultValue)
{
    layout.add (std::make_unique<glimmra::GuardedBool> (pid (id), name, defaultValue));
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout KorvanGlimmraAudioProcessor::createLayout()
{
    namespace id = glimmra::ids;
    namespace tx = glimmra::text;

    const juce::StringArray footage { "32'", "16'", "8'", "4'", "2'" };
    const juce::StringArray envelopeBeats { "1/32", "1/16", "1/8", "1/8.", "1/4", "1/2", "1 BAR", "2 BARS" };

    Layout layout;

    addBool (layout, id::o1on, "Osc 1 On", true);
    addBool (layout, id::o2on, "Osc 2 On", true);
    addFloat (layout, id::o1shape, "Osc 1 Shape", 0.0f, 1.0f, 0.001f, 1.0f, 0.65f, tx::shape);
    addChoice (layout, id::o1oct, "Osc 1 Range", footage, 2);
    addFloat (layout, id::o2shape, "Osc 2 Shape", 0.0f, 1.0f, 0.001f, 1.0f, 0.65f, tx::shape);
    addChoice (layout, id::o2oct, "Osc 2 Range", footage, 2);
    addFloat (layout, id::o2fine, "Osc 2 Detune", -50.0f, 50.0f, 0.1f, 1.0f, 6.0f, tx::cents);
    addUnit (layout, id::oscmix, "Osc Mix", 0.35f);
    addUnit (layout, id::sub, "Sub", 0.25f);
    addUnit (layout, id::noise, "Noise", 0.0f);
    addFloat (layout, id::glide, "Glide", 0.0f, 0.75f, 0.001f, 0.4f, 0.0f, tx::time);
    addChoice (layout, id::voicemode, "Voice Mode", { "POLY", "MONO", "LEGATO" }, 0);
    layout.add (std::make_unique<juce::AudioParameterInt> (pid (id::uvoices), "Unison", 1, 7, 1));
    addUnit (layout, id::udetune, "Unison Detune", 0.3f);
    addUnit (layout, id::width, "Width", 0.0f);
    addBool (layout, id::osync, "Osc Sync", false);
    addFloat (layout, id::pwidth, "Pulse Width", -1.0f, 1.0f, 0.001f, 1.0f, 0.0f, tx::signedPercent);
    addUnit (layout, id::ringmod, "Ring Mod", 0.0f);
    addUnit (layout, id::crossmod, "Cross Mod", 0.0f);
    addFloat (layout, id::cutoff, "Cutoff", 30.0f, 19000.0f, 1.0f, 0.25f, 9000.0f, tx::frequency);
    addUnit (layout, id::reso, "Resonance", 0.15f);
    addFloat (layout, id::fenv, "Filter Env", -1.0f, 1.0f, 0.001f, 1.0f, 0.35f, tx::signedPercent);
    addFloat (layout, id::fdrive, "Filter Drive", 1.0f, 10.0f, 0.01f, 0.6f, 1.2f, tx::drive);
    addUnit (layout, id::fkey, "Filter Keytrack", 0.0f);
    addUnit (layout, id::fvel, "Velocity to Filter", 0.0f);
    addChoice (layout, id::fmode, "Filter Mode", { "LP 24", "LP 12", "BP 12", "HP 12" }, 0);
    addTimeParameter (layout, id::fa, "Filter Attack", 0.005f);
    addTimeParameter (layout, id::fd, "Filter Decay", 0.4f);
    addUnit (layout, id::fsus, "Filter Sustain", 0.3f);
    addTimeParameter (layout, id::fr, "Filter Release", 0.3f);
    addTimeParameter (layout, id::aa, "Amp Attack", 0.003f);
    addTimeParameter (layout, id::ad, "Amp Decay", 0.2f);
    addUnit (layout, id::asus, "Amp Sustain", 0.8f);
    addTimeParameter (layout, id::ar, "Amp Release", 0.35f);
    addBool (layout, id::fsync, "Filter Env Sync", false);
    addBool (layout, id::async, "Amp Env Sync", false);
    addChoice (layout, id::fadiv, "Filter Attack Beat", envelopeBeats, 0);
    addChoice (layout, id::fddiv, "Filter Decay Beat", envelopeBeats, 2);
    addChoice (layout, id::frdiv, "Filter Release Beat", envelopeBeats, 2);
    addChoice (layout, id::aadiv, "Amp Attack Beat", envelopeBeats, 0);
    addChoice (layout, id::addiv, "Amp Decay Beat", envelopeBeats, 2);
    addChoice (layout, id::ardiv, "Amp Release Beat", envelopeBeats, 2);
    addBool (layout, id::fenvon, "Filter Env On", true);
    addBool (layout, id::lfoon, "LFO On", true);
    addFloat (layout, id::lforate, "LFO Rate", 0.05f, 20.0f, 0.01f, 0.35f, 5.0f, tx::rate);
    addBool (layout, id::lfosync, "LFO Sync", false);
    addChoice (layout, id::lfodiv, "LFO Beat",
               { "1/16", "1/8", "1/4", "1/2", "1 BAR", "2 BARS", "4 BARS", "8 BARS" }, 2);
    addUnit (layout, id::lfopitch, "LFO to Pitch", 0.0f);
    addUnit (layout, id::lfocut, "LFO to Cutoff", 0.0f);
    addBool (layout, id::arpon, "Skald On", false);
    addChoice (layout, id::arpmode, "Skald Mode", { "UP", "DOWN", "UP-DOWN", "RANDOM", "OVERTONE" }, 0);
    addChoice (layout, id::arpdiv, "Skald Rate", { "1/32", "1/16T", "1/16", "1/8T", "1/8", "1/4" }, 2);
    addChoice (layout, id::arpoct, "Skald Octaves", { "1", "2", "3" }, 0);
    addFloat (layout, id::arpgate, "Skald Gate", 0.05f, 1.0f, 0.001f, 1.0f, 0.6f, tx::percent);
    addFloat (layout, id::arpswing, "Skald Swing", 0.0f, 0.6f, 0.001f, 1.0f, 0.0f, tx::percent);
    addUnit (layout, id::arpsaga, "Saga", 0.25f);
    addUnit (layout, id::bloom, "Bloom", 0.0f);
    addFloat (layout, id::settle, "Settle", 0.05f, 8.0f, 0.01f, 0.4f, 2.0f, tx::time);
    addUnit (layout, id::breath, "Breath", 0.0f);
    addFloat (layout, id::bridge, "Bridge", 0.0f, 1.0f, 0.001f, 1.0f, 0.5f, tx::bridgeYear);
    addFloat (layout, id::age, "Age", 0.0f, 1.0f, 0.001f, 1.0f, 0.35f, tx::ageYear);
    addChoice (layout, id::chorus, "Chorus", { "OFF", "I", "II", "I+II" }, 0);
    addUnit (layout, id::mojo, "Mojo", 0.0f);
    addChoice (layout, id::echodiv, "Echo Time", { "1/16", "1/8T", "1/8", "1/8.", "1/4", "1/2" }, 3);
    addFloat (layout, id::echofb, "Echo Feedback", 0.0f, 0.85f, 0.001f, 1.0f, 0.35f, tx::percent);
    addUnit (layout, id::echomix, "Echo", 0.0f);
    addUnit (layout, id::rvbsize, "Reverb Size", 0.5f);
    addUnit (layout, id::rvbmix, "Reverb", 0.0f);
    addFloat (layout, id::out, "Output", -24.0f, 6.0f, 0.1f, 1.0f, 0.0f, tx::decibels);

    return layout;
}
