// Saving and restoring the processor's state block.

#include "plugin/PluginProcessor.h"
#include "presets/PresetSchema.h"
#include "state/StateBlock.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace glimmra
{
namespace
{
const juce::Identifier kParamType (glimmra::schema::kEntryType);
const juce::Identifier kIdAttribute (glimmra::schema::kIdAttribute);
const juce::Identifier kValueAttribute (glimmra::schema::kValueAttribute);
const juce::Identifier kCurrentPreset (glimmra::schema::kCurrentPreset);
const juce::Identifier kRandomPatch (glimmra::schema::kRandomPatch);
const juce::Identifier kUserPresetFormat (glimmra::schema::kUserPresetFormat);
const juce::Identifier kStateVersion (glimmra::stateblock::kStateVersionAttribute);
constexpr const char* kPlayerElement = glimmra::schema::kPlayerElement;
constexpr const char* kLearnElement = glimmra::schema::kLearnElement;

/** Takes every element of the instance's own setup out of a state's root. */
void removeInstanceElements (juce::XmlElement& root)
{
    for (auto* name : glimmra::schema::kInstanceElements)
        while (auto* element = root.getChildByName (name))
            root.removeChildElement (element, true);
}

/** Brings a restored tree of the given version to what this version reads. Version 1 stored the
    same parameter tree without stating its version, so it needs no change. A tree from a later
    version is read for what this version knows: its known parameters and root properties load,
    and what is unknown here is dropped (replaceParameterTree). The version itself stays out of
    the live tree: each save states its own. */
void upgradeRestoredTree (juce::ValueTree& tree, int version)
{
    // Versions 3 to 5 only added the instance's own elements, which are taken out before this point;
    // parameters missing from an older state return to their defaults.
    juce::ignoreUnused (version); // nothing has changed meaning since version 1
    tree.removeProperty (kStateVersion, nullptr);
}

/** A stored value as a number: a number as it is, a text read as a decimal number (leading
    white space and a plus sign allowed, anything after the number ignored, as the framework reads
    it). False for a text that holds no number, or one too long to be one of ours. The text is
    read here rather than by the framework, whose reading of a long exponent overflows. A number
    beyond a double's range reads as an infinity of its sign, or as zero when it is too small. */
bool readStoredNumber (const juce::var& stored, double& value)
{
    if (stored.isInt() || stored.isInt64() || stored.isDouble() || stored.isBool())
    {
        value = static_cast<double> (stored);
        return true;
    }

    if (! stored.isString())
        return false;

    const auto text = stored.toString().trimStart();

    if (text.length() > 64)
        return false;

    const auto* begin = text.toRawUTF8();
    const auto* end = begin + text.getNumBytesAsUTF8();

    if (begin != end && *begin == '+')
        ++begin;

    double read = 0.0;
    const auto result = std::from_chars (begin, end, read, std::chars_format::general);

    if (result.ec == std::errc::result_out_of_range)
    {
        // A number beyond a double's reach is still a number: too large in size it is an
        // infinity of its sign (and is clamped like one), too small it is zero.
        const std::string_view written (begin, static_cast<size_t> (result.ptr - begin));
        const auto exponent = written.find_first_of ("eE");
        const bool negative = ! written.empty() && written.front() == '-';
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < written.size()
                          && written[exponent + 1] == '-';
        value = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
        return true;
    }

    if (result.ec != std::errc())
        return false;

    value = read;
    return true;
}

/** The root properties a sound carries; anything else on a restored root is dropped. */
bool isKnownRootProperty (const juce::Identifier& name)
{
    return glimmra::schema::isKeptRootKey (name.toString().toRawUTF8());
}

/** Makes the restored tree hold exactly one usable entry per parameter and nothing else.
    - An entry this instrument does not know (another element, an unknown ID, a second entry for
      one ID) and an unknown root property are dropped, so that what a session or a file holds
      beyond the sound is never carried into every later save.
    - A stored text is read here, once, and becomes a number, so the parameter tree never parses
      hostile text itself. The parameter tree reads every child that carries a parameter's ID,
      whatever its type, so all of them are checked.
    - The one rule for values: not-a-number, and a text that holds no number, take the
      parameter's default; every other number, infinities included, is clamped to the range.
    - A parameter without an entry returns to its default. */
void settleParameterEntries (juce::ValueTree& tree, juce::AudioProcessorValueTreeState& apvts)
{
    for (int i = tree.getNumProperties(); --i >= 0;)
        if (const auto name = tree.getPropertyName (i); ! isKnownRootProperty (name))
            tree.removeProperty (name, nullptr);

    std::vector<juce::ValueTree> kept;
    std::set<juce::String> seen;

    for (auto child : tree)
    {
        if (! child.hasType (kParamType))
            continue;

        const auto id = child.getProperty (kIdAttribute).toString();
        auto* parameter = apvts.getParameter (id);

        if (parameter == nullptr || ! seen.insert (id).second)
            continue;

        const auto& range = parameter->getNormalisableRange();
        double value = 0.0;

        if (! child.hasProperty (kValueAttribute) || ! readStoredNumber (child.getProperty (kValueAttribute), value)
            || std::isnan (value))
            value = parameter->convertFrom0to1 (parameter->getDefaultValue());
        else
            value = juce::jlimit (static_cast<double> (range.start), static_cast<double> (range.end), value);

        juce::ValueTree entry (kParamType);
        entry.setProperty (kIdAttribute, id, nullptr);
        entry.setProperty (kValueAttribute, value, nullptr);
        kept.push_back (entry);
    }

    tree.removeAllChildren (nullptr);

    for (auto& entry : kept)
        tree.appendChild (entry, nullptr);

    for (auto* parameter : apvts.processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);

        if (ranged == nullptr || seen.count (ranged->paramID) > 0)
            continue;

        juce::ValueTree entry (kParamType);
        entry.setProperty (kIdAttribute, ranged->paramID, nullptr);
        entry.setProperty (kValueAttribute, ranged->convertFrom0to1 (ranged->getDefaultValue()), nullptr);
        tree.appendChild (entry, nullptr);
    }
}

/** Makes every parameter report exactly the value the restored tree holds for it. The parameter
    tree skips an entry whose value equals the one it last saw from the parameter, but the
    parameter itself may hold something else since: a host may have written a raw value the
    tree reads as the same (0.72 into a switch reads as on, like the 1 stored), or written it
    without telling anyone. Such a parameter is set once more here, and the host told. */
void reportRestoredValues (const juce::ValueTree& tree, juce::AudioProcessorValueTreeState& apvts)
{
    for (auto* parameter : apvts.processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);

        if (ranged == nullptr)
            continue;

        const auto entry = tree.getChildWithProperty (kIdAttribute, ranged->paramID);

        if (! entry.hasProperty (kValueAttribute))
            continue;

        const float normalised = ranged->convertTo0to1 (static_cast<float> (entry.getProperty (kValueAttribute)));

        if (ranged->getValue() != normalised)
            ranged->setValueNotifyingHost (normalised);
    }
}
} // namespace

void KorvanGlimmraAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // A host call: should the state not be made (memory running out), the host gets none rather
    // than an exception.
    try
    {
        writeStateBlock (destData);
    }
    catch (...)
    {
        destData.reset();
    }
}

void KorvanGlimmraAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A host call: a state that cannot be restored is refused, never an exception in the host.
    try
    {
        restoreStateBlock (data, sizeInBytes);
    }
    catch (...)
    {
    }
}

void KorvanGlimmraAudioProcessor::writeStateBlock (juce::MemoryBlock& destData)
{
    if (auto xml = apvts.copyState().createXml())
    {
        xml->setAttribute (kStateVersion, glimmra::stateblock::kStateVersion);

        // Beside the parameters, what belongs to this instance and not to a sound (replacing any
        // such element that a hand-made preset file may have carried into the tree).
        removeInstanceElements (*xml);

        xml->addChildElement (playerSettings.toXml().release());
        xml->addChildElement (midiLearn.toXml().release());
        xml->addChildElement (randomLocks.toXml().release());

        if (auto size = editorSize.toXml())
            xml->addChildElement (size.release());
        glimmra::stateblock::write (*xml, destData);
    }
}

void KorvanGlimmraAudioProcessor::restoreStateBlock (const void* data, int sizeInBytes)
{
    const auto xml = glimmra::stateblock::read (data, sizeInBytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return;

    // The instance's own setup comes out before the rest becomes the parameter tree, so that it
    // never travels on into a preset. A state saved before it existed gives a new instance's.
    auto* player = xml->getChildByName (kPlayerElement);
    auto* learn = xml->getChildByName (kLearnElement);
    playerSettings.restore (player);
    midiLearn.restore (learn);
    randomLocks.restore (xml->getChildByName (glimmra::RandomLocks::kElementName));
    editorSize.restore (xml->getChildByName (glimmra::EditorSize::kElementName));
    removeInstanceElements (*xml);

    // The root keeps the tree's own type even when the stored tag differs in letter case.
    auto restored = glimmra::stateblock::toTree (*xml, apvts.state.getType());
    upgradeRestoredTree (restored, glimmra::stateblock::versionOf (*xml));
    replaceParameterTree (restored);

    presetInForce.setIndex (static_cast<int> (restored.getProperty (kCurrentPreset, -1)));
    presetInForce.setRandom (static_cast<bool> (restored.getProperty (kRandomPatch, false)));

    // The history was made on the sound the restore has just replaced.
    session.markOutdated();
    restoredValuesToAnnounce.store (true, std::memory_order_release);
}

void KorvanGlimmraAudioProcessor::announceRestoredValues()
{
    // A plug-in wrapper may not pass on what a restore announces: the VST3 wrapper drops every
    // parameter change it hears while the host is setting the state, and keeps reporting what it
    // heard before, such as a program the host selected just ahead of the restore. The host then
    // takes those older values back as its own and sends them again, and the sound reverts to the
    // program without the user's edits. Told once more from the audio thread, where hosts take
    // parameter changes as automation does, every parameter reports the restored value.
    for (auto* parameter : getParameters())
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

void KorvanGlimmraAudioProcessor::replaceParameterTree (juce::ValueTree tree)
{
    settleParameterEntries (tree, apvts);
    apvts.replaceState (tree);
    reportRestoredValues (tree, apvts);
}
} // namespace glimmra
