// A small stand-alone LV2 host that loads the built Glimmra bundle through lilv, the way a real
// host does: it discovers the plug-in, reads its parameters from the turtle data, instantiates
// it with the features a host provides, plays MIDI into it, sets parameters by their URIs with
// patch:Set messages, saves its state through the state extension and restores that state into
// a second instance.
//
// Usage: glimmra_lv2_host_check [bundle-directory]
// Without a directory the plug-in is looked up on LV2_PATH.

#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/atom/forge.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/core/lv2.h>
#include <lv2/midi/midi.h>
#include <lv2/options/options.h>
#include <lv2/parameters/parameters.h>
#include <lv2/patch/patch.h>
#include <lv2/resize-port/resize-port.h>
#include <lv2/state/state.h>
#include <lv2/time/time.h>
#include <lv2/urid/urid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// parameterUri builds every parameter's URI from this text, a colon and the id. The state key
// below repeats the same prefix as a separate literal, so a change of URI has to be made in both
// lines.
constexpr const char* kPluginUri = "https://korvan.audio/plugins/glimmra";
constexpr const char* kStateStringUri = "https://korvan.audio/plugins/glimmra:StateString";
constexpr double kSampleRate = 48000.0;
// Every audio buffer holds exactly this many samples, and the plug-in is told the same number as
// its maximum block length. PluginInstance::run must therefore not be asked for more frames than
// this.
constexpr uint32_t kBlockLength = 256;
// The play loop steps in whole blocks while the block start lies below this length. 144000 / 256
// is 562.5, so it runs 563 blocks, 144128 samples in all.
constexpr int64_t kRunLength = 3 * 48000; // three seconds
// A lower limit only: sequenceBufferBytes raises it when an atom port declares a larger minimum
// size.
constexpr size_t kMinAtomBufferBytes = 8192;
// readLittleEndian puts the first byte of the block in the lowest eight bits, so the characters
// appear here in reverse: 0x56 is 'V' and comes first in memory, 0x21 is '!' and comes fourth.
constexpr uint32_t kStateMagic = 0x21324356; // "VC2!"

// This list drives both the turtle checks and the check of each saved state. When a parameter is
// added, raise the array size and the "all 77" text in checkDeclaredParameters too. Too many names
// for the size do not compile, while too few leave null pointers at the end, which the loops below
// would turn into strings.
const std::array<const char*, 77> kParameterIds {
    "o1on", "o2on", "o1shape", "o1oct", "o2shape", "o2oct", "o2fine", "oscmix", "sub", "noise",
    "glide", "voicemode", "uvoices", "udetune", "width", "osync", "pwidth", "ringmod", "crossmod",
    "cutoff", "reso", "fenv", "fdrive", "fkey", "fvel", "fmode", "fa", "fd", "fsus", "fr", "aa",
    "ad", "asus", "ar", "fsync", "async", "fadiv", "fddiv", "frdiv", "aadiv", "addiv", "ardiv",
    "fenvon", "lfoon", "lforate", "lfosync", "lfodiv", "lfopitch", "lfocut", "arpon", "arpmode",
    "arpdiv", "arpoct", "arpgate", "arpswing", "arpsaga", "bloom", "settle", "breath", "bridge",
    "age", "chorus", "mojo", "echodiv", "echofb", "echomix", "rvbsize", "rvbmix", "out",
    "bendup", "benddown", "mwvib", "mwcut", "atcut", "atvib", "vellevel", "oschq"
};

/** Values the run sets by parameter URI, in the parameters' own units. */
const std::map<std::string, float> kValuesToSet { { "cutoff", 1234.0f }, { "reso", 0.5f }, { "out", -6.0f } };

/** Declared minimum, maximum and default of the parameters the run sets. */
const std::map<std::string, std::array<float, 3>> kExpectedRanges {
    { "cutoff", { 30.0f, 19000.0f, 9000.0f } },
    { "reso", { 0.0f, 1.0f, 0.15f } },
    { "out", { -24.0f, 6.0f, 0.0f } }
};

/** What the run plays: sample position and MIDI bytes. Chord, release, then a single note. */
struct MidiNote
{
    // Counted from the start of the run, not of a block; writeBlockEvents subtracts the block
    // start.
    int64_t time;
    // A status byte and two data bytes: 0x90 starts a note and 0x80 releases it, both on the first
    // channel.
    std::array<uint8_t, 3> bytes;
};

// Keep the entries in ascending time. writeBlockEvents walks the list once and writes what it
// finds straight into the sequence, whose events must be in time order. The notes at 4800 and
// 4810, for example, fall in the block that starts at 4608 and are written at frames 192 and 202.
const std::vector<MidiNote> kMidi {
    { 4800, { 0x90, 48, 100 } }, { 4800, { 0x90, 55, 100 } }, { 4810, { 0x90, 64, 90 } },
    { 72000, { 0x80, 48, 0 } }, { 72000, { 0x80, 55, 0 } }, { 72000, { 0x80, 64, 0 } },
    { 96000, { 0x90, 60, 127 } }, { 120000, { 0x80, 60, 64 } }
};

/** Where the parameters are set: while the chord is held. */
constexpr int64_t kParameterChangeTime = 24000 + 37;

using ParameterValues = std::map<std::string, double>;

// The turtle lookup and the patch:Set messages both take their URIs from here, so the property a
// message names is the one whose declaration was checked.
std::string parameterUri (const std::string& id) { return std::string (kPluginUri) + ":" + id; }

// The tolerance is relative to b, the expected value, above 1 and absolute below it: 1234 may be
// off by 0.1234, 0.5 by 0.0001. It absorbs the rounding of values that have passed through float
// or text. A NaN on either side compares as unequal, so an unreadable value shows up as a
// difference.
bool nearlyEqual (double a, double b)
{
    return std::abs (a - b) <= 1.0e-4 * std::max (1.0, std::abs (b));
}

// Keeps six significant digits, so 1234.5678 prints as 1234.57. That is meant for messages;
// comparisons use the numbers themselves. The longest result of this format fits well inside the
// 32 characters.
std::string formatValue (double v)
{
    char text[32];
    std::snprintf (text, sizeof (text), "%g", v);
    return text;
}

/** Joins names for a failure message, keeping it to one readable line. */
std::string listNames (const std::vector<std::string>& names)
{
    // An empty list gives an empty text, which Checks::check takes as "no detail" and prints
    // without a colon. Callers can therefore pass the list whether or not the check passed.
    std::string text;

    for (size_t i = 0; i < names.size() && i < 20; ++i)
        text += (i == 0 ? "" : ", ") + names[i];

    // The count covers all names, including the twenty already shown: 25 names give the first 20
    // and then "... (25 in all)".
    if (names.size() > 20)
        text += ", ... (" + std::to_string (names.size()) + " in all)";

    return text;
}

//==============================================================================
class Checks
{
public:
    // Counts and prints one result, then hands ok back so that a caller can stop or skip the steps
    // that depend on it. The detail is printed for passing checks too, which is how measured
    // frequencies and onset times reach the log.
    bool check (bool ok, const std::string& what, const std::string& detail = {})
    {
        // Both branches name a member, so the conditional yields the counter itself and the
        // increment lands on it.
        ++(ok ? passed : failed);
        std::printf ("%s %s%s%s\n", ok ? "ok  " : "FAIL", what.c_str(), detail.empty() ? "" : ": ", detail.c_str());
        return ok;
    }

    // The return value serves as the process exit code. Each way out of runChecks ends here,
    // including the early ones, so the totals are printed even when the run stops at the first
    // failed step.
    int finish() const
    {
        std::printf ("%d passed, %d failed\n", passed, failed);
        return failed == 0 ? 0 : 1;
    }

private:
    int passed = 0, failed = 0;
};

//==============================================================================
/** The host's URI to URID table. Plug-ins may map from any non-realtime thread. */
class UridTable
{
public:
    // The C interface passes back an opaque handle, which is set to this object. The lambdas
    // capture nothing, so they convert to plain function pointers and find the table again through
    // that handle.
    UridTable()
    {
        mapFeature.handle = this;
        mapFeature.map = [] (LV2_URID_Map_Handle handle, const char* uri)
        { return static_cast<UridTable*> (handle)->map (uri); };

        unmapFeature.handle = this;
        unmapFeature.unmap = [] (LV2_URID_Unmap_Handle handle, LV2_URID urid)
        { return static_cast<UridTable*> (handle)->unmap (urid); };
    }

    // A copy would carry feature structs whose handles still point at the original table.
    UridTable (const UridTable&) = delete;
    UridTable& operator= (const UridTable&) = delete;

    // Gives the same number for the same text for as long as the table lives. Numbers start at 1,
    // because LV2 reserves 0 for "no URID".
    LV2_URID map (const char* uri)
    {
        const std::lock_guard<std::mutex> lock (mutex);

        if (const auto it = ids.find (uri); it != ids.end())
            return it->second;

        // The string is stored before the size is read, so the first URI gets 1 and number n sits
        // at index n - 1, which is what unmap relies on.
        uris.push_back (std::make_unique<std::string> (uri));
        const auto urid = static_cast<LV2_URID> (uris.size());
        ids.emplace (*uris.back(), urid);
        return urid;
    }

    const char* unmap (LV2_URID urid)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        // Zero and numbers not yet handed out give null. The returned characters stay valid while
        // the table lives: each string has its own heap allocation, so growing the vector moves
        // the pointers but not the text.
        return urid >= 1 && urid <= uris.size() ? uris[urid - 1]->c_str() : nullptr;
    }

    // Plug-in instances, the forge and lilv's state functions are given pointers to these two
    // structs, so the table has to outlive all of them.
    LV2_URID_Map mapFeature {};
    LV2_URID_Unmap unmapFeature {};

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<std::string>> uris;
    std::unordered_map<std::string, LV2_URID> ids;
};

// Maps each URI the host compares or writes once, so that handling a block needs no text lookups
// for them. The numbers have meaning only together with the table they came from, which must be
// the same one the plug-in receives as its map feature.
struct Urids
{
    explicit Urids (UridTable& table)
        : atomFloat (table.map (LV2_ATOM__Float)),
          atomInt (table.map (LV2_ATOM__Int)),
          atomString (table.map (LV2_ATOM__String)),
          atomSequence (table.map (LV2_ATOM__Sequence)),
          atomChunk (table.map (LV2_ATOM__Chunk)),
          midiEvent (table.map (LV2_MIDI__MidiEvent)),
          patchSet (table.map (LV2_PATCH__Set)),
          patchProperty (table.map (LV2_PATCH__property)),
          patchValue (table.map (LV2_PATCH__value)),
          maxBlockLength (table.map (LV2_BUF_SIZE__maxBlockLength)),
          minBlockLength (table.map (LV2_BUF_SIZE__minBlockLength)),
          nominalBlockLength (table.map (LV2_BUF_SIZE__nominalBlockLength)),
          sequenceSize (table.map (LV2_BUF_SIZE__sequenceSize)),
          sampleRate (table.map (LV2_PARAMETERS__sampleRate)),
          stateString (table.map (kStateStringUri)),
          timePosition (table.map (LV2_TIME__Position)),
          timeBeat (table.map (LV2_TIME__beat)),
          timeBeatsPerMinute (table.map (LV2_TIME__beatsPerMinute)),
          timeSpeed (table.map (LV2_TIME__speed))
    {
    }

    const LV2_URID atomFloat, atomInt, atomString, atomSequence, atomChunk, midiEvent;
    const LV2_URID patchSet, patchProperty, patchValue;
    const LV2_URID maxBlockLength, minBlockLength, nominalBlockLength, sequenceSize, sampleRate;
    const LV2_URID stateString;
    const LV2_URID timePosition, timeBeat, timeBeatsPerMinute, timeSpeed;
};

/** Everything the host hands to the plug-in as features. */
class HostFeatures
{
public:
    // Builds a chain of pointers into this object: each option points at a member value, the
    // options feature points at the option array, and featureList points at the features. The
    // values are set by the member initialisers before this body runs. The object must stay where
    // it is while an instance uses it.
    HostFeatures (UridTable& table, const Urids& urids, size_t sequenceBytes)
        : sequenceSize (static_cast<int32_t> (sequenceBytes))
    {
        // The plug-in is told that a block may hold 1 to 256 frames and how large the sequence
        // buffers are. The entry of zeros at the end marks the end of the array, as the LV2
        // options extension requires; a new option goes before it and raises the array size.
        options = { {
            { LV2_OPTIONS_INSTANCE, 0, urids.maxBlockLength, sizeof (int32_t), urids.atomInt, &blockLength },
            { LV2_OPTIONS_INSTANCE, 0, urids.minBlockLength, sizeof (int32_t), urids.atomInt, &minBlockLength },
            { LV2_OPTIONS_INSTANCE, 0, urids.nominalBlockLength, sizeof (int32_t), urids.atomInt, &blockLength },
            { LV2_OPTIONS_INSTANCE, 0, urids.sequenceSize, sizeof (int32_t), urids.atomInt, &sequenceSize },
            { LV2_OPTIONS_INSTANCE, 0, urids.sampleRate, sizeof (float), urids.atomFloat, &sampleRate },
            { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
        } };

        // The first three features carry data; boundedBlockLength is a bare promise that the block
        // length options hold. A feature added here is picked up by provides() and by the list
        // handed to the plug-in.
        features = { {
            { LV2_URID__map, &table.mapFeature },
            { LV2_URID__unmap, &table.unmapFeature },
            { LV2_OPTIONS__options, options.data() },
            { LV2_BUF_SIZE__boundedBlockLength, nullptr },
        } };

        for (auto& feature : features)
            featureList.push_back (&feature);

        // LV2 passes features as an array of pointers ended by null, with no count beside it.
        featureList.push_back (nullptr);
    }

    // Copying would leave the option and feature pointers aimed at the members of the source
    // object. Deleting the copy operations also keeps the compiler from generating moves.
    HostFeatures (const HostFeatures&) = delete;
    HostFeatures& operator= (const HostFeatures&) = delete;

    bool provides (const std::string& uri) const
    {
        // Compares the text of the URIs, not their addresses, since the required URI comes from
        // lilv as a separate string.
        return std::any_of (features.begin(), features.end(), [&uri] (const LV2_Feature& f) { return uri == f.URI; });
    }

    const LV2_Feature* const* list() const { return featureList.data(); }
    size_t sequenceBytes() const { return static_cast<size_t> (sequenceSize); }

private:
    // The types of these members must agree with the options table, which declares the counts as
    // 32-bit atom:Int and the rate as atom:Float.
    int32_t blockLength = static_cast<int32_t> (kBlockLength);
    int32_t minBlockLength = 1;
    int32_t sequenceSize;
    float sampleRate = static_cast<float> (kSampleRate);
    std::array<LV2_Options_Option, 6> options {};
    std::array<LV2_Feature, 4> features {};
    std::vector<const LV2_Feature*> featureList;
};

//==============================================================================
/** The URIs lilv is asked about, made once. */
class Nodes
{
public:
    explicit Nodes (LilvWorld* w) : world (w) {}

    ~Nodes()
    {
        // These nodes belong to the world, so this has to run before lilv_world_free. It does,
        // because the Nodes object is a local of runChecks and main frees the world after that
        // function returns.
        for (auto* node : owned)
            lilv_node_free (node);
    }

    Nodes (const Nodes&) = delete;
    Nodes& operator= (const Nodes&) = delete;

    // The node stays valid until this object is destroyed, so callers do not free it. Each call
    // makes and keeps a new node, even for a URI seen before, which is fine for the few lookups of
    // one run.
    const LilvNode* uri (const std::string& text)
    {
        owned.push_back (lilv_new_uri (world, text.c_str()));
        return owned.back();
    }

private:
    // Declared before the nodes below, which are made from them.
    LilvWorld* world;
    std::vector<LilvNode*> owned;

public:
    const LilvNode* const audioPort = uri (LV2_CORE__AudioPort);
    const LilvNode* const controlPort = uri (LV2_CORE__ControlPort);
    const LilvNode* const atomPort = uri (LV2_ATOM__AtomPort);
    const LilvNode* const inputPort = uri (LV2_CORE__InputPort);
    const LilvNode* const midiEvent = uri (LV2_MIDI__MidiEvent);
    const LilvNode* const patchMessage = uri (LV2_PATCH__Message);
    const LilvNode* const patchWritable = uri (LV2_PATCH__writable);
    const LilvNode* const lv2Parameter = uri (LV2_CORE_PREFIX "Parameter");
    const LilvNode* const instrumentPlugin = uri (LV2_CORE__InstrumentPlugin);
    const LilvNode* const rdfType = uri ("http://www.w3.org/1999/02/22-rdf-syntax-ns#type");
    const LilvNode* const rdfValue = uri ("http://www.w3.org/1999/02/22-rdf-syntax-ns#value");
    const LilvNode* const lv2Minimum = uri (LV2_CORE__minimum);
    const LilvNode* const lv2Maximum = uri (LV2_CORE__maximum);
    const LilvNode* const lv2Default = uri (LV2_CORE__default);
    const LilvNode* const lv2ScalePoint = uri (LV2_CORE__scalePoint);
    const LilvNode* const minimumSize = uri (LV2_RESIZE_PORT__minimumSize);
};

// Null and nodes that are not numbers give no value, which keeps an absent number apart from a
// declared 0. lilv returns a float here, so 0.15 comes back slightly off as a double; that is why
// the declared ranges are compared with nearlyEqual.
std::optional<double> numberOf (const LilvNode* node)
{
    if (node != nullptr && (lilv_node_is_float (node) || lilv_node_is_int (node)))
        return lilv_node_as_float (node);

    return std::nullopt;
}

std::optional<double> getNumber (LilvWorld* world, const LilvNode* subject, const LilvNode* predicate)
{
    // lilv hands over a new node, or null when there is no such statement. The number is taken out
    // before the node is freed, and freeing null is allowed.
    LilvNode* node = lilv_world_get (world, subject, predicate, nullptr);
    const auto value = numberOf (node);
    lilv_node_free (node);
    return value;
}

/** A parameter as the plug-in's turtle data declares it. */
struct DeclaredParameter
{
    // The two flags come from different statements: the first from the parameter's own type, the
    // second from the plug-in's list of patch:writable properties. A writable property the
    // instrument does not know has just the second flag set.
    bool isParameter = false, isWritable = false;
    std::optional<double> minimum, maximum, defaultValue;
    std::vector<double> scalePoints;
};

//==============================================================================
/** One plug-in instance with the buffers the host connected to its ports. */
class PluginInstance
{
public:
    // After a failed instantiation no ports are connected and only isValid and the destructor may
    // be relied on, so callers test isValid first. The table, the URIDs and the features are kept
    // by pointer or reference and must outlive the instance.
    PluginInstance (const LilvPlugin* p, Nodes& nodes, UridTable& table, const Urids& u, const HostFeatures& features)
        : plugin (p), urids (u)
    {
        lv2_atom_forge_init (&forge, &table.mapFeature);
        instance = lilv_plugin_instantiate (plugin, kSampleRate, features.list());

        if (instance != nullptr)
            connectPorts (nodes, features.sequenceBytes());
    }

    ~PluginInstance()
    {
        if (instance == nullptr)
            return;

        // LV2 pairs activate with deactivate, and the latter has to come before the instance is
        // freed. An instance that was made but not activated goes straight to the free.
        if (active)
            lilv_instance_deactivate (instance);

        lilv_instance_free (instance);
    }

    PluginInstance (const PluginInstance&) = delete;
    PluginInstance& operator= (const PluginInstance&) = delete;

    bool isValid() const { return instance != nullptr; }

    void activate()
    {
        lilv_instance_activate (instance);
        active = true;
    }

    /** Runs one block; writeEvents fills the input sequence, in time order. */
    template <typename WriteEvents>
    void run (uint32_t numFrames, WriteEvents&& writeEvents)
    {
        // The forge is pointed at the start of the input buffer again for every block, so the
        // events of the last block are overwritten. The sequence head is opened with unit 0, which
        // stands for audio frames, and the pop closes it. In between, writeEvents appends its
        // events and the forge updates the size in the header as they go in.
        if (eventInput != kNoPort)
        {
            auto& in = atomBuffers[eventInput];
            lv2_atom_forge_set_buffer (&forge, reinterpret_cast<uint8_t*> (in.data()), in.size() * sizeof (uint64_t));
            LV2_Atom_Forge_Frame sequenceFrame;
            lv2_atom_forge_sequence_head (&forge, &sequenceFrame, 0);
            writeEvents (forge);
            lv2_atom_forge_pop (&forge, &sequenceFrame);
        }

        // Output sequences are handed over empty, with their capacity as size.
        for (const auto index : atomOutputs)
        {
            auto* atom = reinterpret_cast<LV2_Atom*> (atomBuffers[index].data());
            // The plug-in is expected to replace this type with atom:Sequence. One that leaves the
            // buffer untouched still shows atom:Chunk after the run and fails the check at the end
            // of this method.
            atom->type = urids.atomChunk;
            atom->size = capacityOf (index);
        }

        lilv_instance_run (instance, numFrames);

        // The first audio output found in port order counts as the left one. Recording is off by
        // default, so a long run does not pile up samples nobody reads.
        if (recordLeft && ! audioOutputs.empty())
            recordedLeft.insert (recordedLeft.end(), audioBuffers[audioOutputs[0]].begin(),
                                 audioBuffers[audioOutputs[0]].begin() + numFrames);

        for (const auto index : audioOutputs)
            for (uint32_t i = 0; i < numFrames; ++i)
            {
                const float sample = audioBuffers[index][i];
                // Once false, this stays false for the life of the instance. A NaN does not reach
                // peak, because the comparison inside std::max then keeps the old value, so this
                // flag is the one that reports it.
                allFinite = allFinite && std::isfinite (sample);
                peak = std::max (peak, std::abs (sample));
            }

        for (const auto index : atomOutputs)
        {
            const auto* atom = reinterpret_cast<const LV2_Atom*> (atomBuffers[index].data());
            // A size above the capacity would mean the plug-in claims more bytes than it was
            // given. Like allFinite, the flag keeps the first failure through all later blocks.
            outputsWellFormed = outputsWellFormed && atom->type == urids.atomSequence && atom->size <= capacityOf (index);
        }
    }

    // Gives the instance one block of processing with no events. It is used after activation and
    // after a restore, before the state is saved and compared.
    void runEmptyBlock()
    {
        run (kBlockLength, [] (LV2_Atom_Forge&) {});
    }

    LilvInstance* get() const { return instance; }
    size_t numAudioOutputs() const { return audioOutputs.size(); }
    bool hasMidiInput() const { return eventInput != kNoPort; }

    // The plug-in writes this value into the connected control port, so it is worth reading only
    // after a run. No latency port gives no value, not 0.
    std::optional<float> latency() const
    {
        return latencyPort != kNoPort ? std::optional<float> (controls[latencyPort]) : std::nullopt;
    }

    /** The value of a control port, for the state's port values. */
    float* control (const char* symbol)
    {
        // The pointer leads to the very float the port is connected to, so writing through it
        // changes what the plug-in reads. Symbols of audio or event ports, and unknown ones, give
        // null.
        const auto it = controlSymbols.find (symbol);
        return it != controlSymbols.end() ? &controls[it->second] : nullptr;
    }

    // Symbols of ports that are neither audio, control nor atom. They are connected to null and
    // reported by the port check in runChecks.
    std::vector<std::string> unconnectablePorts;
    bool recordLeft = false;
    std::vector<float> recordedLeft; ///< the left output of every run while recordLeft is set
    float peak = 0.0f;
    bool allFinite = true;
    bool outputsWellFormed = true;

private:
    static constexpr uint32_t kNoPort = UINT32_MAX;

    uint32_t capacityOf (uint32_t index) const
    {
        // An atom's size field leaves out its own header of 8 bytes, so a buffer of 8192 bytes can
        // hold a body of 8184.
        return static_cast<uint32_t> (atomBuffers[index].size() * sizeof (uint64_t) - sizeof (LV2_Atom));
    }

    // Gives each port a buffer according to its type and remembers the indices the run needs. The
    // outer vectors get their full size first, because the plug-in keeps the addresses handed to
    // it: resizing any of these buffers later would leave it writing to freed memory.
    void connectPorts (Nodes& nodes, size_t sequenceBytes)
    {
        const auto numPorts = lilv_plugin_get_num_ports (plugin);
        controls.assign (numPorts, 0.0f);
        audioBuffers.resize (numPorts);
        atomBuffers.resize (numPorts);
        std::vector<float> defaults (numPorts, 0.0f);
        lilv_plugin_get_port_ranges_float (plugin, nullptr, nullptr, defaults.data());

        if (lilv_plugin_has_latency (plugin))
            latencyPort = lilv_plugin_get_latency_port_index (plugin);

        for (uint32_t index = 0; index < numPorts; ++index)
        {
            const LilvPort* port = lilv_plugin_get_port_by_index (plugin, index);
            const std::string symbol = lilv_node_as_string (lilv_port_get_symbol (plugin, port));
            const bool isInput = lilv_port_is_a (plugin, port, nodes.inputPort);
            void* data = nullptr;

            if (lilv_port_is_a (plugin, port, nodes.audioPort))
            {
                audioBuffers[index].assign (kBlockLength, 0.0f);
                data = audioBuffers[index].data();

                if (! isInput)
                    audioOutputs.push_back (index);
            }
            else if (lilv_port_is_a (plugin, port, nodes.controlPort))
            {
                // lilv reports NaN for a port without a declared default, and such a port starts
                // at 0.
                controls[index] = std::isnan (defaults[index]) ? 0.0f : defaults[index];
                controlSymbols[symbol] = index;
                data = &controls[index];
            }
            else if (lilv_port_is_a (plugin, port, nodes.atomPort))
            {
                // Atoms must be aligned to 64 bits, hence the storage in uint64_t. The byte count
                // is rounded up to whole words: 8193 bytes would take 1025 words.
                atomBuffers[index].assign ((sequenceBytes + sizeof (uint64_t) - 1) / sizeof (uint64_t), 0);
                data = atomBuffers[index].data();

                // An atom input becomes the event input only if it takes both MIDI and patch
                // messages, since the run sends both through one sequence. Any other atom input
                // keeps its zeroed buffer, and without a match hasMidiInput reports false.
                if (! isInput)
                    atomOutputs.push_back (index);
                else if (lilv_port_supports_event (plugin, port, nodes.midiEvent)
                         && lilv_port_supports_event (plugin, port, nodes.patchMessage))
                    eventInput = index;
            }
            else
            {
                unconnectablePorts.push_back (symbol);
            }

            // Called for each port, even with null data, so that none is left without a connect
            // call before the first run.
            lilv_instance_connect_port (instance, index, data);
        }
    }

    const LilvPlugin* plugin;
    const Urids& urids;
    LilvInstance* instance = nullptr;
    bool active = false;
    LV2_Atom_Forge forge {};
    std::vector<float> controls;
    std::map<std::string, uint32_t> controlSymbols;
    std::vector<std::vector<float>> audioBuffers;
    std::vector<std::vector<uint64_t>> atomBuffers;
    std::vector<uint32_t> audioOutputs, atomOutputs;
    uint32_t eventInput = kNoPort, latencyPort = kNoPort;
};

// lilv calls this for each port value it puts in the state. There is just one user data pointer,
// so it leads to a pair of the instance and the URIDs. The result points into the instance's own
// control value; an unknown symbol gives null with size and type 0.
const void* getPortValue (const char* symbol, void* userData, uint32_t* size, uint32_t* type)
{
    auto& [instance, urids] = *static_cast<std::pair<PluginInstance*, const Urids*>*> (userData);
    float* value = instance->control (symbol);
    *size = value != nullptr ? sizeof (float) : 0;
    *type = value != nullptr ? urids->atomFloat : 0;
    return value;
}

// The counterpart of getPortValue, called while a state is restored. A value for an unknown
// symbol, or one that is not a single atom:Float, is ignored and the port keeps what it had. The
// bytes are copied with memcpy because the incoming pointer has no declared type or alignment.
void setPortValue (const char* symbol, void* userData, const void* value, uint32_t size, uint32_t type)
{
    auto& [instance, urids] = *static_cast<std::pair<PluginInstance*, const Urids*>*> (userData);

    if (float* control = instance->control (symbol); control != nullptr && type == urids->atomFloat && size == sizeof (float))
        std::memcpy (control, value, sizeof (float));
}

//==============================================================================
/** One property the plug-in handed to the host's store function. */
struct StoredProperty
{
    // The key names the property and the type says how to read the bytes. For a string the bytes
    // include its final zero, as the plug-in stored it.
    LV2_URID key = 0, type = 0;
    uint32_t flags = 0;
    std::string bytes;
};

/** Saves the instance's state through its state interface, as a host does for a session. */
std::optional<std::vector<StoredProperty>> saveState (const PluginInstance& instance, const HostFeatures& features)
{
    const auto* state = static_cast<const LV2_State_Interface*> (
        lilv_instance_get_extension_data (instance.get(), LV2_STATE__interface));

    // A plug-in without the state interface gives no value, which readParameters reports as a
    // failed check.
    if (state == nullptr || state->save == nullptr)
        return std::nullopt;

    std::vector<StoredProperty> properties;
    const auto store = [] (LV2_State_Handle handle, uint32_t key, const void* value, size_t size, uint32_t type, uint32_t flags)
    {
        // The value belongs to the plug-in and may go away when this callback returns, so its
        // bytes are copied. The lambda captures nothing, as the C interface needs, and receives
        // the vector through the handle.
        static_cast<std::vector<StoredProperty>*> (handle)->push_back (
            { key, type, flags, std::string (static_cast<const char*> (value), size) });
        return LV2_STATE_SUCCESS;
    };

    if (state->save (lilv_instance_get_handle (instance.get()), store, &properties,
                     LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, features.list()) != LV2_STATE_SUCCESS)
        return std::nullopt;

    return properties;
}

/** Restores a state string through the instance's state interface, as a host reopening a
    session does; returns the interface's status. */
LV2_State_Status restoreStateString (const PluginInstance& instance, const HostFeatures& features, const Urids& urids,
                                     const std::string& text)
{
    // The caller has just saved this same instance successfully, which already shows that it
    // offers the state interface.
    const auto* state = static_cast<const LV2_State_Interface*> (
        lilv_instance_get_extension_data (instance.get(), LV2_STATE__interface));

    struct Stored
    {
        const Urids* urids;
        std::string value;
    } stored { &urids, text };

    const auto retrieve = [] (LV2_State_Handle handle, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags) -> const void*
    {
        const auto* s = static_cast<const Stored*> (handle);

        // Null tells the plug-in that the property is not there. The state holds a single
        // property, so any other key it asks for gets this answer.
        if (key != s->urids->stateString)
            return nullptr;

        *size = s->value.size() + 1;
        *type = s->urids->atomString;
        *flags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;
        // The size set above counts the final zero as well, matching what decodeState expects of a
        // stored string. The pointer stays valid because the Stored object lives until the restore
        // call has returned.
        return s->value.c_str();
    };

    return state->restore (lilv_instance_get_handle (instance.get()), retrieve, &stored,
                           LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, features.list());
}

/** Decodes the framework's own base64 form, "<byte count>.<characters>", which packs six bits
    per character from the least significant bit up, with its own alphabet. */
std::optional<std::string> decodeFrameworkBase64 (const std::string& text)
{
    // A character's position in this string is its six-bit value, so '.' is 0 and 'A' is 1. For
    // example, "3.AAAA" sets bits 0, 6, 12 and 18 and decodes to the bytes 0x41, 0x10 and 0x04.
    static constexpr char kAlphabet[] = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
    const auto dot = text.find ('.');

    // The first character that is not a digit must be the first dot, with at least one digit
    // before it. That turns down a sign, as in "-1.", an empty count and a text without a dot.
    if (dot == std::string::npos || dot == 0 || text.find_first_not_of ("0123456789") != dot)
        return std::nullopt;

    const auto count = std::stoull (text.substr (0, dot));

    // Each character carries six bits, so the text can never yield more bytes than it has
    // characters. Testing this first also keeps a huge count from being allocated.
    if (count > text.size())
        return std::nullopt; // more bytes than the characters can hold

    std::string bytes (static_cast<size_t> (count), '\0');
    size_t bit = 0;

    // The loop stops at a zero character on purpose: strchr also finds the terminator of the
    // alphabet, so a zero would otherwise pass as the value 64.
    for (size_t i = dot + 1; i < text.size() && text[i] != '\0'; ++i, bit += 6)
    {
        const char* found = std::strchr (kAlphabet, text[i]);

        if (found == nullptr)
            return std::nullopt;

        const auto sixBits = static_cast<unsigned> (found - kAlphabet);

        for (unsigned b = 0; b < 6; ++b)
            if ((sixBits >> b) & 1u)
            {
                // Counts from the lowest bit of the first byte: bit 12 is bit 4 of byte 1.
                // Characters need not end on a byte boundary, so bits beyond the announced count
                // are dropped.
                const size_t at = bit + b;

                if (at / 8 < bytes.size())
                    bytes[at / 8] = static_cast<char> (static_cast<unsigned char> (bytes[at / 8]) | (1u << (at % 8)));
            }
    }

    // Here bit is six times the number of characters read. Four characters give 24 bits, enough
    // for 3 bytes but not for 4.
    if (bit < bytes.size() * 8)
        return std::nullopt; // fewer characters than the byte count needs

    return bytes;
}

// The caller must make sure that four bytes exist at the offset. The cast through unsigned char
// matters where char is signed: a byte of 0x80 or more would otherwise spread ones over the higher
// bits.
uint32_t readLittleEndian (const std::string& bytes, size_t offset)
{
    uint32_t value = 0;

    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t> (static_cast<unsigned char> (bytes[offset + i])) << (8 * i);

    return value;
}

std::string attributeOf (const std::string& tag, const std::string& name)
{
    // The leading space makes the name match as a whole, so asking for "id" does not hit the end
    // of a longer attribute name. An absent attribute gives an empty string, the same as an empty
    // value, and XML escapes are returned as written.
    const auto key = " " + name + "=\"";
    const auto start = tag.find (key);

    if (start == std::string::npos)
        return {};

    const auto valueStart = start + key.size();
    return tag.substr (valueStart, tag.find ('"', valueStart) - valueStart);
}

/** The parameters held by a saved state, after checking the state's outer form. */
struct DecodedState
{
    // The early returns in decodeState fill in this text alone and leave the other two members
    // empty.
    std::string problem; // empty when the state could be read
    ParameterValues values;
    std::vector<std::string> duplicates;
};

// Peels the state layer by layer: one string property, the base64 text, a block with magic, length
// and final zero, and the XML inside. The first layer that does not fit ends the work with a
// problem text. Order matters, since each step reads data the step before it has checked.
DecodedState decodeState (const std::vector<StoredProperty>& properties, const Urids& urids)
{
    DecodedState result;

    if (properties.size() != 1 || properties[0].key != urids.stateString)
        return { "expected the single property " + std::string (kStateStringUri), {}, {} };

    const auto& property = properties[0];
    const uint32_t neededFlags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;

    if (property.type != urids.atomString || (property.flags & neededFlags) != neededFlags)
        return { "not stored as a portable plain atom:String", {}, {} };

    if (property.bytes.empty() || property.bytes.back() != '\0')
        return { "the string is not zero-terminated", {}, {} };

    // The final zero byte was checked above and is cut off, as it is not part of the encoded text.
    const auto block = decodeFrameworkBase64 (property.bytes.substr (0, property.bytes.size() - 1));

    if (! block)
        return { "the string is not in the framework's base64 form", {}, {} };

    // Nine bytes are the frame alone: four of magic, four of length and one zero at the end. The
    // size is tested first so that both reads of four bytes stay inside the block, and so that
    // there is at least one character of text.
    if (block->size() <= 9 || readLittleEndian (*block, 0) != kStateMagic)
        return { "the block does not start with the magic VC2!", {}, {} };

    // The stored length counts the text without its final zero. A document of 100 characters makes
    // a block of 109 bytes with 100 in this field.
    if (readLittleEndian (*block, 4) != block->size() - 9 || block->back() != '\0')
        return { "the block's stored length or final zero byte is wrong", {}, {} };

    const std::string xml = block->substr (8, block->size() - 9);

    if (xml.rfind ("<?xml", 0) != 0 || xml.find ("<PARAMS") == std::string::npos)
        return { "the block does not hold a PARAMS document: " + xml.substr (0, 60), {}, {} };

    // The space at the end of the search text keeps the enclosing <PARAMS element from matching.
    // Searching again from at + 1 moves past the current tag, so the loop comes to an end.
    for (auto at = xml.find ("<PARAM "); at != std::string::npos; at = xml.find ("<PARAM ", at + 1))
    {
        const auto tag = xml.substr (at, xml.find ('>', at) - at);
        const auto id = attributeOf (tag, "id");
        const auto value = attributeOf (tag, "value");

        // Has to be asked before the value is stored, since storing creates the entry. The last of
        // several values for one id is the one kept.
        if (result.values.count (id) != 0)
            result.duplicates.push_back (id);

        // The whole text must be a number: strtod leaves end at the first character it could not
        // use, so "12x" is refused. Such values become NaN, and readParameters then lists the
        // parameter as missing.
        char* end = nullptr;
        const double number = std::strtod (value.c_str(), &end);
        result.values[id] = (value.empty() || *end != '\0') ? std::nan ("") : number;
    }

    return result;
}

/** Reads a saved state and checks it lists every parameter exactly once, with a number. */
std::optional<ParameterValues> readParameters (Checks& checks, const std::string& which,
                                               const std::optional<std::vector<StoredProperty>>& saved,
                                               const Urids& urids)
{
    // Without a state there is nothing to compare, so this and the next check end the function
    // with no value. The check further down does not: a state that lacks parameters is still
    // returned, and the caller's comparison can name them.
    if (! checks.check (saved.has_value(), which + ": state is saved through the state interface"))
        return std::nullopt;

    const auto state = decodeState (*saved, urids);

    if (! checks.check (state.problem.empty(), which + ": saved state decodes to the instrument's state block", state.problem))
        return std::nullopt;

    std::vector<std::string> missing;

    for (const auto* id : kParameterIds)
        if (state.values.count (id) == 0 || ! std::isfinite (state.values.at (id)))
            missing.push_back (id);

    checks.check (missing.empty() && state.duplicates.empty(),
                  which + ": state holds every parameter once, with a numeric value",
                  listNames (missing) + (state.duplicates.empty() ? "" : " duplicated: " + listNames (state.duplicates)));
    return state.values;
}

/** Names of the parameters whose values differ from the expected ones. */
std::vector<std::string> differences (const ParameterValues& actual, const ParameterValues& expected)
{
    // Goes through the expected values only, so ids that appear just in the actual state are not
    // reported. That lets a caller compare three parameters against a full state. An entry reads
    // like "reso=0.4 (expected 0.5)".
    std::vector<std::string> names;

    for (const auto& [id, value] : expected)
        if (const auto it = actual.find (id); it == actual.end() || ! nearlyEqual (it->second, value))
            names.push_back (id + "=" + (it == actual.end() ? std::string ("missing") : formatValue (it->second))
                             + " (expected " + formatValue (value) + ")");

    return names;
}

//==============================================================================
const LilvPlugin* findPlugin (LilvWorld* world, Nodes& nodes, const char* bundlePath)
{
    if (bundlePath != nullptr)
    {
        std::string path (bundlePath);

        // A bundle URI names a directory and must end in a slash, or the relative file names in
        // its manifest would resolve against the parent directory.
        if (path.empty() || path.back() != '/')
            path += '/';

        LilvNode* bundle = lilv_new_file_uri (world, nullptr, path.c_str());
        lilv_world_load_bundle (world, bundle);
        lilv_node_free (bundle);
    }
    else
    {
        lilv_world_load_all (world);
    }

    // Null when no loaded bundle provides the plug-in. The result belongs to the world and is not
    // freed by the caller.
    return lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world), nodes.uri (kPluginUri));
}

/** The size of every sequence buffer: the largest any atom port asks for, and at least a
    comfortable default. The plug-in is told this size through the options. */
size_t sequenceBufferBytes (const LilvPlugin* plugin, Nodes& nodes)
{
    size_t bytes = kMinAtomBufferBytes;

    // Ports that declare no minimum size give null and are passed over, so the default stands
    // unless a port asks for more.
    for (uint32_t index = 0; index < lilv_plugin_get_num_ports (plugin); ++index)
        if (LilvNodes* sizes = lilv_port_get_value (plugin, lilv_plugin_get_port_by_index (plugin, index), nodes.minimumSize))
        {
            if (const auto declared = numberOf (lilv_nodes_get_first (sizes)))
                bytes = std::max (bytes, static_cast<size_t> (*declared));

            lilv_nodes_free (sizes);
        }

    // Rounds up to whole 64-bit words, so 8193 becomes 8200. connectPorts allocates in such words,
    // and the size announced in the options is then exactly the size of the buffers.
    return (bytes + sizeof (uint64_t) - 1) / sizeof (uint64_t) * sizeof (uint64_t);
}

/** Reads the declaration of every known parameter from the turtle data. */
std::map<std::string, DeclaredParameter> readDeclaredParameters (LilvWorld* world, Nodes& nodes)
{
    // Starts as the set of all writable property URIs. The loop below takes out each parameter it
    // knows, so what remains at the end are the unknown ones.
    std::set<std::string> writable;
    LilvNodes* writableNodes = lilv_world_find_nodes (world, nodes.uri (kPluginUri), nodes.patchWritable, nullptr);

    // The first argument of the macro is the prefix of lilv's collection functions, as in
    // lilv_nodes_begin, and has nothing to do with the variable of that name.
    LILV_FOREACH (nodes, i, writableNodes)
        writable.insert (lilv_node_as_uri (lilv_nodes_get (writableNodes, i)));

    lilv_nodes_free (writableNodes);

    std::map<std::string, DeclaredParameter> declared;

    for (const auto* id : kParameterIds)
    {
        const auto uri = parameterUri (id);
        const LilvNode* node = nodes.uri (uri);
        auto& parameter = declared[id];
        parameter.isParameter = lilv_world_ask (world, node, nodes.rdfType, nodes.lv2Parameter);
        // erase returns how many entries it removed, so this one line both answers the question
        // and strikes the parameter off the set.
        parameter.isWritable = writable.erase (uri) != 0;
        parameter.minimum = getNumber (world, node, nodes.lv2Minimum);
        parameter.maximum = getNumber (world, node, nodes.lv2Maximum);
        parameter.defaultValue = getNumber (world, node, nodes.lv2Default);

        // A scale point is a node of its own with a label and a value, so a second lookup fetches
        // its rdf:value. Points without a number are left out.
        LilvNodes* points = lilv_world_find_nodes (world, node, nodes.lv2ScalePoint, nullptr);

        LILV_FOREACH (nodes, i, points)
            if (const auto value = getNumber (world, lilv_nodes_get (points, i), nodes.rdfValue))
                parameter.scalePoints.push_back (*value);

        lilv_nodes_free (points);
    }

    // Writable properties left over are ones the instrument does not know.
    for (const auto& uri : writable)
        declared[uri].isWritable = true;

    return declared;
}

void checkDeclaredParameters (Checks& checks, const std::map<std::string, DeclaredParameter>& declared)
{
    // Names are gathered by kind of failure and checked once at the end. One bad parameter thus
    // does not hide the others, and the log has one line per rule instead of one per parameter.
    std::vector<std::string> undeclared, unknown, badRange, wrongUnits, unreachablePoints;

    for (const auto& [id, parameter] : declared)
    {
        // Known parameters are keyed by their short id, leftovers by their full URI, so a leftover
        // cannot be found in the list and ends up here.
        if (std::find (kParameterIds.begin(), kParameterIds.end(), id) == kParameterIds.end())
        {
            unknown.push_back (id);
            continue;
        }

        if (! parameter.isParameter || ! parameter.isWritable)
            undeclared.push_back (id);

        // Also the guard for what follows: past this test all three optionals hold a value and may
        // be dereferenced. A parameter that fails is named once and skips the remaining tests.
        if (! parameter.minimum || ! parameter.maximum || ! parameter.defaultValue || *parameter.minimum >= *parameter.maximum
            || *parameter.defaultValue < *parameter.minimum || *parameter.defaultValue > *parameter.maximum)
        {
            badRange.push_back (id);
            continue;
        }

        // Catches a range declared in other units than the parameter's own, such as 0 to 1 for a
        // cutoff that should run from 30 to 19000.
        if (const auto expected = kExpectedRanges.find (id); expected != kExpectedRanges.end())
            if (! nearlyEqual (*parameter.minimum, expected->second[0]) || ! nearlyEqual (*parameter.maximum, expected->second[1])
                || ! nearlyEqual (*parameter.defaultValue, expected->second[2]))
                wrongUnits.push_back (id + " " + formatValue (*parameter.minimum) + ".." + formatValue (*parameter.maximum)
                                      + " default " + formatValue (*parameter.defaultValue));

        // A host offers an enumeration's scale points as its only choices, and sends their
        // values as they are: they must lie in the parameter's range and reach both ends.
        if (! parameter.scalePoints.empty())
        {
            const auto [lowest, highest] = std::minmax_element (parameter.scalePoints.begin(), parameter.scalePoints.end());

            // Checking the two extremes covers both demands at once: if the lowest and highest
            // points match the ends of the range, the others lie between them. For a range of 0 to
            // 3, points 0, 1, 2, 3 pass and points 0 to 1 do not.
            if (! nearlyEqual (*lowest, *parameter.minimum) || ! nearlyEqual (*highest, *parameter.maximum))
                unreachablePoints.push_back (id + " (range " + formatValue (*parameter.minimum) + ".." + formatValue (*parameter.maximum)
                                             + ", points " + formatValue (*lowest) + ".." + formatValue (*highest) + ")");
        }
    }

    checks.check (undeclared.empty(), "all 77 parameters are writable lv2:Parameters at <plug-in URI>:<id>", listNames (undeclared));
    checks.check (unknown.empty(), "no other writable parameters are declared", listNames (unknown));
    checks.check (badRange.empty(), "every parameter declares a minimum, maximum and a default between them", listNames (badRange));
    checks.check (wrongUnits.empty(), "cutoff, reso and out are declared in their own units", listNames (wrongUnits));
    checks.check (unreachablePoints.empty(), "enumeration scale points are values of the parameter's own range", listNames (unreachablePoints));
}

/** Writes the events of one block: the MIDI notes and, when due, the parameter changes. */
/** Writes a patch:Set of one parameter, by its URI, at a frame of the block. */
void writePatchSet (LV2_Atom_Forge& forge, const Urids& urids, UridTable& table, int64_t frame, const std::string& id,
                    float value)
{
    // The frame counts from the start of the block, and calls within one block must come in
    // ascending order. After the time stamp the object is opened, its two keys are each followed
    // by their value, and the pop closes it.
    lv2_atom_forge_frame_time (&forge, frame);
    LV2_Atom_Forge_Frame object;
    lv2_atom_forge_object (&forge, &object, 0, urids.patchSet);
    lv2_atom_forge_key (&forge, urids.patchProperty);
    // Uses the same table the plug-in received as its map feature, so both sides agree on the
    // number for this URI. A URI seen for the first time is added here.
    lv2_atom_forge_urid (&forge, table.map (parameterUri (id).c_str()));
    lv2_atom_forge_key (&forge, urids.patchValue);
    lv2_atom_forge_float (&forge, value);
    lv2_atom_forge_pop (&forge, &object);
}

// Merges two sources, the note list and the single parameter change, into one sequence in time
// order. The parameters are written just before the first later note of the block, or after the
// loop when there is none.
void writeBlockEvents (LV2_Atom_Forge& forge, const Urids& urids, UridTable& table, int64_t blockStart)
{
    const int64_t blockEnd = blockStart + kBlockLength;
    bool parametersWritten = false;

    const auto writeParameters = [&]
    {
        for (const auto& [id, value] : kValuesToSet)
        {
            writePatchSet (forge, urids, table, kParameterChangeTime - blockStart, id, value);
        }

        parametersWritten = true;
    };

    // The start is included and the end is not, as for the notes below, so an event on a boundary
    // belongs to one block only. Sample 24037 falls in the block that starts at 23808, at frame
    // 229.
    const bool parametersDue = kParameterChangeTime >= blockStart && kParameterChangeTime < blockEnd;

    for (const auto& note : kMidi)
    {
        if (note.time < blockStart || note.time >= blockEnd)
            continue;

        // With equal times the note goes first, since the test asks for strictly earlier. The flag
        // keeps the parameters from being written again for each further note.
        if (parametersDue && ! parametersWritten && kParameterChangeTime < note.time)
            writeParameters();

        lv2_atom_forge_frame_time (&forge, note.time - blockStart);
        // Writes only the header of the MIDI event; the bytes themselves follow with the next
        // call, which also pads them to 64 bits so that the next event starts aligned.
        lv2_atom_forge_atom (&forge, static_cast<uint32_t> (note.bytes.size()), urids.midiEvent);
        lv2_atom_forge_write (&forge, note.bytes.data(), static_cast<uint32_t> (note.bytes.size()));
    }

    if (parametersDue && ! parametersWritten)
        writeParameters();
}

/** Makes, plays and frees instances one after another, as hosts do when they audition sounds:
    every block moves eight parameters by URI to random values within their declared ranges, so
    the plug-in has parameter values to write into its tree on its own message thread while this
    thread frees the instance. True when every instance was made and played finite samples. */
bool instancesComeAndGo (const LilvPlugin* plugin, Nodes& nodes, UridTable& table, const Urids& urids,
                         const HostFeatures& features, const std::map<std::string, DeclaredParameter>& declared, int lives)
{
    // The fixed seed makes the engine give the same sequence on every run, so a failure can be
    // repeated.
    std::mt19937 random (3);
    std::vector<std::pair<std::string, DeclaredParameter>> ranged;

    for (const auto& [id, parameter] : declared)
        if (parameter.minimum && parameter.maximum)
            ranged.emplace_back (id, parameter);

    // An empty list would make the modulo below divide by zero.
    if (ranged.empty())
        return false;

    for (int life = 0; life < lives; ++life)
    {
        // Declared inside the loop, so the destructor deactivates and frees this instance at the
        // end of each round, right after its last block, with no pause in between.
        PluginInstance instance (plugin, nodes, table, urids, features);

        if (! instance.isValid())
            return false;

        instance.activate();

        // The lives differ in length so that the instance is freed at different moments: 4 blocks
        // for the first, 15 for the twelfth, then 4 again. Forty lives make 364 blocks.
        for (int block = 0; block < 4 + life % 12; ++block)
        {
            instance.run (kBlockLength, [&] (LV2_Atom_Forge& forge)
            {
                // The events lie 32 frames apart, from 0 to 224, so they are in time order and
                // inside the block of 256. The same parameter may be drawn more than once.
                for (int i = 0; i < 8; ++i)
                {
                    const auto& [id, parameter] = ranged[random() % ranged.size()];
                    const double position = std::uniform_real_distribution<double> (0.0, 1.0) (random);
                    const double value = *parameter.minimum + position * (*parameter.maximum - *parameter.minimum);
                    writePatchSet (forge, urids, table, i * 32, id, static_cast<float> (value));
                }
            });
        }

        if (! instance.allFinite)
            return false;
    }

    return true;
}

//==============================================================================
/** Samples where a note starts: the first sample above -40 dBFS after at least 500 samples
    below it. (After a short note the output's DC blocker settles for a few tens of milliseconds
    some 45 dB down: quiet, though not silent.) */
std::vector<int64_t> onsets (const std::vector<float>& signal)
{
    std::vector<int64_t> found;
    int quietRun = 0;
    bool armed = false;

    for (size_t i = 0; i < signal.size(); ++i)
    {
        const float level = std::abs (signal[i]);
        // A sample at or above the threshold starts the count again. Inside a note the level dips
        // near zero at each crossing, but such dips are far shorter than 500 samples, about 10 ms,
        // and so do not arm the detector.
        quietRun = level < 0.01f ? quietRun + 1 : 0;
        armed = armed || quietRun >= 500;

        // Nothing is armed at the start, so a signal that begins loud gives no onset until it has
        // once been quiet for long enough. Disarming after a hit gives one onset per note.
        if (armed && level > 0.01f)
        {
            found.push_back ((int64_t) i);
            armed = false;
        }
    }

    return found;
}

/** THE SKALD with a key pressed at 3000 samples, in sixteenths (6000 samples at 120 bpm) with
    short notes, the host's transport running from beat 0.5 or stopped. Returns the note onsets. */
std::vector<int64_t> playSkald (const LilvPlugin* plugin, Nodes& nodes, UridTable& table, const Urids& urids,
                                const HostFeatures& features, bool transportRunning)
{
    PluginInstance instance (plugin, nodes, table, urids, features);

    // The empty result fails in stepsFollow, which wants at least five onsets, so a failed
    // instantiation is not mistaken for a pass.
    if (! instance.isValid())
        return {};

    const std::pair<const char*, float> settings[] = { { "arpon", 1.0f }, { "arpdiv", 2.0f }, { "arpgate", 0.2f },
                                                       { "arpsaga", 0.0f }, { "ar", 0.005f }, { "fenv", 0.0f } };
    constexpr int64_t keyTime = 3000;

    instance.activate();
    instance.recordLeft = true;

    // At 120 beats per minute a beat takes 24000 samples, so the run covers a little over two
    // beats of time, enough for the five steps the check asks for.
    for (int64_t start = 0; start < 48000; start += kBlockLength)
    {
        instance.run (kBlockLength, [&] (LV2_Atom_Forge& forge)
        {
            // Like most hosts, the position arrives at the top of every block.
            lv2_atom_forge_frame_time (&forge, 0);
            LV2_Atom_Forge_Frame position;
            lv2_atom_forge_object (&forge, &position, 0, urids.timePosition);
            lv2_atom_forge_key (&forge, urids.timeSpeed);
            // Speed is what tells the two runs apart: 1 for a running transport and 0 for a
            // stopped one. Beat and tempo are sent alike in both.
            lv2_atom_forge_float (&forge, transportRunning ? 1.0f : 0.0f);
            lv2_atom_forge_key (&forge, urids.timeBeat);
            // Divides by the 24000 samples of one beat. The key at sample 3000 falls on beat
            // 0.625, and the next sixteenth, beat 0.75, lies at sample 6000.
            lv2_atom_forge_double (&forge, 0.5 + (double) start / 24000.0);
            lv2_atom_forge_key (&forge, urids.timeBeatsPerMinute);
            lv2_atom_forge_float (&forge, 120.0f);
            lv2_atom_forge_pop (&forge, &position);

            if (start == 0)
            {
                for (const auto& [id, value] : settings)
                {
                    writePatchSet (forge, urids, table, 0, id, value);
                }
            }

            // Sample 3000 falls in the block that starts at 2816, so the key is written at frame
            // 184, after the position and settings at frame 0.
            if (keyTime >= start && keyTime < start + kBlockLength)
            {
                const uint8_t noteOn[] = { 0x90, 60, 100 };
                lv2_atom_forge_frame_time (&forge, keyTime - start);
                lv2_atom_forge_atom (&forge, 3, urids.midiEvent);
                lv2_atom_forge_write (&forge, noteOn, 3);
            }
        });
    }

    return onsets (instance.recordedLeft);
}

/** Plays one held A (220 Hz) on a plain sine patch with the given parameters set by URI and the
    given MIDI bytes sent at their frames, and returns the left output. */
std::vector<float> playHeldNote (const LilvPlugin* plugin, Nodes& nodes, UridTable& table, const Urids& urids,
                                 const HostFeatures& features, const std::vector<std::pair<const char*, float>>& extra,
                                 const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& midi, int64_t length)
{
    PluginInstance instance (plugin, nodes, table, urids, features);

    if (! instance.isValid())
        return {};

    // One sine, no sub, open filter, no card tolerances: the pitch is the note's alone.
    std::vector<std::pair<const char*, float>> settings { { "o1shape", 0.0f }, { "o2on", 0.0f }, { "sub", 0.0f },
                                                          { "cutoff", 19000.0f }, { "fenv", 0.0f }, { "age", 0.0f },
                                                          { "asus", 1.0f }, { "out", -12.0f } };
    // Added after the basic patch and sent in this order at the same frame, so a caller's value
    // for a parameter already listed above is the later message.
    settings.insert (settings.end(), extra.begin(), extra.end());

    instance.activate();
    instance.recordLeft = true;

    // Runs whole blocks until the length is covered, so the recording may be somewhat longer:
    // 72000 samples take 282 blocks and give 72192.
    for (int64_t start = 0; start < length; start += kBlockLength)
    {
        instance.run (kBlockLength, [&] (LV2_Atom_Forge& forge)
        {
            if (start == 0)
                for (const auto& [id, value] : settings)
                    writePatchSet (forge, urids, table, 0, id, value);

            // The events are written in the order of the list, so the caller has to pass them
            // sorted by time.
            for (const auto& [time, bytes] : midi)
            {
                if (time < start || time >= start + kBlockLength)
                    continue;

                lv2_atom_forge_frame_time (&forge, time - start);
                lv2_atom_forge_atom (&forge, static_cast<uint32_t> (bytes.size()), urids.midiEvent);
                lv2_atom_forge_write (&forge, bytes.data(), static_cast<uint32_t> (bytes.size()));
            }
        });
    }

    return instance.recordedLeft;
}

/** The length of every cycle between rising zero crossings in [from, to), found to a fraction of
    a sample by linear interpolation. */
std::vector<double> cyclePeriods (const std::vector<float>& signal, size_t from, size_t to)
{
    std::vector<double> periods;
    double previous = -1.0;

    // Starts at 1 at the earliest because each step looks at the sample before it. The end is
    // limited to the signal, so an empty recording gives no periods.
    for (size_t i = std::max<size_t> (from, 1); i < std::min (to, signal.size()); ++i)
    {
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f)
        {
            // The straight line between the two samples crosses zero at this fraction of the step:
            // from -0.1 to 0.3 it is 0.25 past the earlier sample. The divisor cannot be 0, since
            // the first sample is below zero and the second is not.
            const double crossing = (double) (i - 1) + signal[i - 1] / (double) (signal[i - 1] - signal[i]);

            // The starting value of -1 means no crossing has been seen yet. The first one only
            // sets the mark, so n crossings give n - 1 periods.
            if (previous >= 0.0)
                periods.push_back (crossing - previous);

            previous = crossing;
        }
    }

    return periods;
}

/** The mean frequency in [from, to) at 48 kHz, or 0 without two crossings. */
double meanFrequency (const std::vector<float>& signal, size_t from, size_t to)
{
    const auto periods = cyclePeriods (signal, from, to);
    double sum = 0.0;

    for (const double p : periods)
        sum += p;

    // The number of cycles over the time they took, which weights long and short cycles correctly.
    // At 220 Hz a cycle lasts about 218.18 samples.
    return periods.empty() ? 0.0 : 48000.0 * (double) periods.size() / sum;
}

/** The spread of the cycle-by-cycle frequency in [from, to), in cents from its lowest to its highest. */
double vibratoCents (const std::vector<float>& signal, size_t from, size_t to)
{
    const auto periods = cyclePeriods (signal, from, to);

    if (periods.size() < 2)
        return 0.0;

    const auto [shortest, longest] = std::minmax_element (periods.begin(), periods.end());
    // The longest period belongs to the lowest pitch, so the ratio is at least 1 and the result is
    // not negative. A swing of 40 cents either way reads as 80.
    return 1200.0 * std::log2 (*longest / *shortest);
}

/** Whether onsets lie at first, first + firstGap, then every gap samples. An onset is found a
    little after its note starts, by up to about a millisecond, depending on the random phase at
    which the oscillators start. */
bool stepsFollow (const std::vector<int64_t>& found, int64_t first, int64_t firstGap, int64_t gap)
{
    // Two or three onsets could match by chance, and an empty list would pass the loop below
    // without a single test.
    if (found.size() < 5)
        return false;

    for (size_t i = 0; i < found.size(); ++i)
    {
        // With first 3000, firstGap 3000 and gap 6000 the expected times are 3000, 6000, 12000,
        // 18000 and so on. With firstGap 6000 they are 3000, 9000, 15000.
        const int64_t expected = i == 0 ? first : first + firstGap + (int64_t) (i - 1) * gap;

        // Allows 64 samples of lateness, about 1.3 ms, but no early onset. An extra or skipped
        // step also fails, since every later onset is then held against the wrong time.
        if (found[i] < expected || found[i] > expected + 64)
            return false;
    }

    return true;
}

std::string listTimes (const std::vector<int64_t>& times)
{
    std::vector<std::string> names;

    for (auto t : times)
        names.push_back (std::to_string (t));

    return listNames (names);
}

//==============================================================================
int runChecks (LilvWorld* world, const char* bundlePath)
{
    // Locals are destroyed in reverse order, so the instances declared further down go before the
    // features, URIDs, table and nodes they use. Keep the shared objects above the instances.
    Checks checks;
    Nodes nodes (world);
    UridTable table;
    const Urids urids (table);
    const LilvPlugin* plugin = findPlugin (world, nodes, bundlePath);

    // Everything below needs the plug-in, so the run ends here without one. The detail shows where
    // it was looked for.
    if (! checks.check (plugin != nullptr, std::string ("the bundle provides ") + kPluginUri,
                        bundlePath != nullptr ? bundlePath : "searched LV2_PATH"))
        return checks.finish();

    // The buffer size has to be known first, because the same number is announced to the plug-in
    // in the options and used by connectPorts.
    const HostFeatures features (table, urids, sequenceBufferBytes (plugin, nodes));

    checks.check (lilv_plugin_verify (plugin), "its description is complete enough for lilv to accept it");
    checks.check (lilv_world_ask (world, nodes.uri (kPluginUri), nodes.rdfType, nodes.instrumentPlugin),
                  "it is declared an lv2:InstrumentPlugin");

    std::vector<std::string> unprovided;
    LilvNodes* required = lilv_plugin_get_required_features (plugin);

    LILV_FOREACH (nodes, i, required)
        if (const std::string uri = lilv_node_as_uri (lilv_nodes_get (required, i)); ! features.provides (uri))
            unprovided.push_back (uri);

    lilv_nodes_free (required);
    checks.check (unprovided.empty(), "every feature it requires is one this host provides", listNames (unprovided));

    const auto declared = readDeclaredParameters (world, nodes);
    checkDeclaredParameters (checks, declared);

    ParameterValues defaults;

    // Leaves out parameters without a default, which the range check has already reported, so they
    // are not reported again as differences.
    for (const auto& [id, parameter] : declared)
        if (parameter.defaultValue)
            defaults[id] = *parameter.defaultValue;

    // First instance: play, change parameters by URI, save.
    PluginInstance first (plugin, nodes, table, urids, features);

    if (! checks.check (first.isValid(), "it instantiates at 48000 Hz with the host's features"))
        return checks.finish();

    checks.check (first.unconnectablePorts.empty() && first.numAudioOutputs() == 2 && first.hasMidiInput(),
                  "its ports connect: two audio outputs and an event input taking MIDI and patch messages",
                  listNames (first.unconnectablePorts));

    first.activate();

    for (int64_t start = 0; start < kRunLength; start += kBlockLength)
        first.run (kBlockLength, [&] (LV2_Atom_Forge& forge) { writeBlockEvents (forge, urids, table, start); });

    std::printf ("output peak: %.6f (%.1f dBFS)\n", first.peak,
                 first.peak > 0.0f ? 20.0 * std::log10 (first.peak) : -HUGE_VAL);
    const auto latency = first.latency();
    std::printf ("latency port: %s\n", latency ? formatValue (*latency).c_str() : "absent");

    checks.check (first.allFinite, "every output sample is finite");
    // The lower limit of 0.01 is -40 dBFS and shows that the notes made a sound. The upper one,
    // 1.25, is about 1.9 dB above full scale.
    checks.check (first.peak > 0.01f && first.peak <= 1.25f,
                  "the notes sent as MIDI are heard, within the output ceiling");
    // The optional is tested first, so a plug-in without a latency port fails this check instead
    // of being read.
    checks.check (latency && *latency >= 0.0f && std::floor (*latency) == *latency,
                  "the latency port reports a whole, non-negative number of samples");
    checks.check (first.outputsWellFormed, "the event output is always a well-formed sequence within its buffer");

    const auto firstValues = readParameters (checks, "first instance", saveState (first, features), urids);

    if (firstValues)
    {
        ParameterValues expected;

        for (const auto& [id, value] : kValuesToSet)
            expected[id] = value;

        checks.check (differences (*firstValues, expected).empty(),
                      "cutoff=1234, reso=0.5 and out=-6 set by URI arrived in the state",
                      listNames (differences (*firstValues, expected)));

        // The rest of the parameters, compared with their defaults. Together with the check above
        // this covers the whole state and shows that setting three values left the others alone.
        auto untouched = defaults;

        for (const auto& [id, value] : kValuesToSet)
            untouched.erase (id);

        checks.check (differences (*firstValues, untouched).empty(), "the other parameters kept their declared defaults",
                      listNames (differences (*firstValues, untouched)));
    }

    // Second instance: fresh values match the declared defaults; then it takes the first
    // instance's state the way a host reloads a session, through a serialised lilv state.
    PluginInstance second (plugin, nodes, table, urids, features);

    if (checks.check (second.isValid(), "a second instance instantiates alongside the first"))
    {
        second.activate();
        second.runEmptyBlock();

        if (const auto fresh = readParameters (checks, "fresh instance", saveState (second, features), urids))
            checks.check (differences (*fresh, defaults).empty(), "a fresh instance holds the declared defaults",
                          listNames (differences (*fresh, defaults)));

        // One pair per instance, passed through lilv's single user data pointer to getPortValue
        // and setPortValue. They must live until the calls below have returned.
        std::pair<PluginInstance*, const Urids*> firstPorts { &first, &urids };
        std::pair<PluginInstance*, const Urids*> secondPorts { &second, &urids };
        LilvState* saved = lilv_state_new_from_instance (plugin, first.get(), &table.mapFeature, nullptr, nullptr, nullptr,
                                                         nullptr, getPortValue, &firstPorts,
                                                         LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, features.list());
        // Each step runs only if the one before it gave a result, so a failure anywhere in the
        // chain ends as a null reloaded and is reported by the one check below.
        char* text = saved != nullptr ? lilv_state_to_string (world, &table.mapFeature, &table.unmapFeature, saved,
                                                              "urn:glimmra:host-check-state", nullptr)
                                      : nullptr;
        LilvState* reloaded = text != nullptr ? lilv_state_new_from_string (world, &table.mapFeature, text) : nullptr;

        if (checks.check (reloaded != nullptr, "the saved state survives serialising to turtle and back"))
        {
            lilv_state_restore (reloaded, second.get(), setPortValue, &secondPorts, 0, features.list());
            second.runEmptyBlock();

            const auto restored = readParameters (checks, "restored instance", saveState (second, features), urids);

            // Either state may be absent, and that has then been reported by readParameters
            // already.
            if (firstValues && restored)
                checks.check (differences (*restored, *firstValues).empty(),
                              "the restored instance reports the first instance's values",
                              listNames (differences (*restored, *firstValues)));
        }

        // A damaged session: state strings whose size is negative, absurd, missing or does not
        // match the text after it are refused, and the instance keeps what it had.
        if (const auto before = readParameters (checks, "before damaged states", saveState (second, features), urids))
        {
            // Gathers the strings whose restore reported success. They go to the same instance one
            // after another, so the comparison below covers the effect of all of them together.
            std::vector<std::string> unrefused;

            for (const std::string damaged : { "-1.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "-1.", "-2147483648.AAAA",
                                               "2147483647.AAAA", "99999999999999999999.AAAA", "", "AAAA",
                                               "12.AAAA", "3.AAAA!", "+5.AAAAAAA" })
                if (restoreStateString (second, features, urids, damaged) == LV2_STATE_SUCCESS)
                    unrefused.push_back ("\"" + damaged + "\"");

            second.runEmptyBlock();
            const auto after = readParameters (checks, "after damaged states", saveState (second, features), urids);

            checks.check (unrefused.empty(), "damaged state strings are refused", listNames (unrefused));
            checks.check (after && differences (*after, *before).empty(), "a refused state changes nothing",
                          after ? listNames (differences (*after, *before)) : std::string ("no state"));
        }

        checks.check (second.allFinite, "every output sample of the second instance is finite");

        // Reached whether or not the state could be reloaded. All three pointers may be null,
        // which these functions accept.
        lilv_state_free (reloaded);
        lilv_free (text);
        lilv_state_free (saved);
    }

    // The count of 40 appears again as a word in the message below.
    checks.check (instancesComeAndGo (plugin, nodes, table, urids, features, declared, 40),
                  "forty instances made, played with parameters moving and freed one after another");

    // THE SKALD follows the host: with the transport running from beat 0.5, a key pressed at
    // 3000 samples plays at once and the next steps fall on the sixteenth grid (6000, 12000 ...);
    // with it stopped, the steps count from the key press (9000, 15000 ...).
    const auto synced = playSkald (plugin, nodes, table, urids, features, true);
    // Gives the first gap as 3000, from the key at 3000 to the grid line at 6000, and then the
    // full sixteenth of 6000.
    checks.check (stepsFollow (synced, 3000, 3000, 6000),
                  "with the host's transport running the arpeggio locks to the host's sixteenth grid", listTimes (synced));

    const auto free = playSkald (plugin, nodes, table, urids, features, false);
    // Here the first gap is already a full sixteenth, because the steps count from the key. That
    // difference is what separates this check from the one above.
    checks.check (stepsFollow (free, 3000, 6000, 6000),
                  "with the transport stopped the arpeggio runs on its own clock from the key press", listTimes (free));

    // The player's controllers reach the plug-in through the host's MIDI: with the bend range set
    // to 12 by URI, a full bend up is an octave and a full bend down (range 12 too) one below; the
    // mod wheel, swept up, brings in the vibrato its default depth gives (about 40 cents either way).
    const auto bent = playHeldNote (plugin, nodes, table, urids, features, { { "bendup", 12.0f }, { "benddown", 12.0f } },
                                    { { 0, { 0x90, 57, 100 } }, { 24000, { 0xe0, 0x7f, 0x7f } }, { 48000, { 0xe0, 0x00, 0x00 } } },
                                    72000);
    // Each window opens 4800 samples, or 100 ms, after the note or bend that precedes it, and
    // closes 1000 samples before the next event or the end, so the pitch has time to settle.
    const double plain = meanFrequency (bent, 4800, 23000);
    const double up = meanFrequency (bent, 28800, 47000);
    const double down = meanFrequency (bent, 52800, 71000);
    // An octave is a ratio of 2, or 1200 cents, and 2 cents of error are allowed. If a frequency
    // came out as 0, the logarithm would give an infinity or NaN and the check would fail.
    checks.check (std::abs (1200.0 * std::log2 (up / plain) - 1200.0) < 2.0 && std::abs (1200.0 * std::log2 (down / plain) + 1200.0) < 2.0,
                  "with the bend range at 12, a full bend moves the note an octave up or down",
                  formatValue (plain) + " Hz, bent up " + formatValue (up) + " Hz, down " + formatValue (down) + " Hz");

    std::vector<std::pair<int64_t, std::vector<uint8_t>>> sweep { { 0, { 0x90, 57, 100 } } };

    // Moves controller 1, the mod wheel, through all 128 values, 188 samples apart. The last value
    // arrives at 24000 + 127 * 188 = 47876, so the window from 72000 on lies half a second after
    // the sweep.
    for (int step = 0; step <= 127; ++step)
        sweep.push_back ({ 24000 + step * 188, { 0xb0, 1, static_cast<uint8_t> (step) } });

    const auto swept = playHeldNote (plugin, nodes, table, urids, features, { { "lfopitch", 0.0f } }, sweep, 96000);
    const double still = vibratoCents (swept, 2400, 23000);
    const double full = vibratoCents (swept, 72000, 96000);
    // Forty cents either way is a spread of 80, and the limits leave 20 on each side. The first
    // window ends before the sweep begins, so it shows the note without the wheel.
    checks.check (still < 2.0 && full > 60.0 && full < 100.0,
                  "the mod wheel widens the vibrato from none to its default depth",
                  "wheel down " + formatValue (still) + " cents, full " + formatValue (full) + " cents peak to peak");

    return checks.finish();
}
} // namespace

int main (int argc, char** argv)
{
    LilvWorld* world = lilv_world_new();
    // By the time this returns, the nodes, instances and states made inside have been released, so
    // the world can be freed next. Without an argument the null path makes findPlugin search
    // LV2_PATH.
    const int exitCode = runChecks (world, argc > 1 ? argv[1] : nullptr);
    lilv_world_free (world);
    return exitCode;
}
