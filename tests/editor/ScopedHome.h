#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

namespace glimmra::test
{
/** Points the user's home (and so the documents and configuration folders the editor reads and
    writes: user presets, favourites, the developer-tool flag) at a fresh temporary folder, and
    back when it goes. */
struct ScopedHome
{
    juce::TemporaryFile folder;
    juce::String previous = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    juce::String previousConfig = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});

    ScopedHome()
    {
        folder.getFile().createDirectory();
        setenv ("HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
    }
    ~ScopedHome()
    {
        setenv ("HOME", previous.toRawUTF8(), 1);
        if (previousConfig.isNotEmpty())
            setenv ("XDG_CONFIG_HOME", previousConfig.toRawUTF8(), 1);
        folder.getFile().deleteRecursively();
    }

    juce::File home() const { return folder.getFile(); }
    juce::File flagFolder() const { return home().getChildFile (".config/Korvan Glimmra"); }
};
} // namespace glimmra::test
