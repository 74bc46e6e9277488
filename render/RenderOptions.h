#pragma once

#include "RenderSettings.h"

#include <juce_core/juce_core.h>

namespace glimmra::render
{
/** Everything the command line asks for. */
struct RenderOptions
{
    juce::File midiFile;   ///< none (the default File) renders the demo phrase
    juce::File outputFile; ///< always set once parsed, to the default name if none was given
    juce::File stateFile;  ///< saved state to load before rendering, or none
    int presetIndex = -1;  ///< factory preset to load before rendering, or -1
    juce::File presetFile; ///< user preset file to load before rendering, or none
    juce::File auditionFolder;  ///< audition the factory bank into this folder, or none
    juce::String auditionCategory; ///< audition only this category (empty: every preset)
    RenderSettings settings;
    bool mpe = false;      ///< read the MIDI file as MPE (on whatever a saved state says)
    int mpeBendRange = -1; ///< per-note bend range in semitones, 0 to 96; -1 keeps the instance's
    double maxLengthSeconds = 600.0; ///< a render whose file would be longer is refused
    bool quiet = false;    ///< no progress bar
    bool showHelp = false; ///< print the usage text and do nothing else

    bool hasMidiFile() const { return midiFile != juce::File(); }
    bool hasStateFile() const { return stateFile != juce::File(); }
    bool hasPresetFile() const { return presetFile != juce::File(); }
    bool isAudition() const { return auditionFolder != juce::File(); }
};

/** The outcome of reading a command line: the options, or why they cannot be used. */
struct ParsedOptions
{
    RenderOptions options;
    juce::String error; ///< one line, empty when the command line is good

    bool isValid() const { return error.isEmpty(); }
};

/** Reads the arguments after the program name. Relative paths are taken from workingDirectory,
    and so is the default output file. A help option anywhere wins over everything else. */
ParsedOptions parseRenderOptions (const juce::StringArray& args, const juce::File& workingDirectory);

/** The text printed for --help. */
juce::String getUsageText();
} // namespace glimmra::render
