// Runs a fuzz target over committed inputs, without libFuzzer: every file of the folders given on
// the command line goes through LLVMFuzzerTestOneInput once, in name order. The seed corpus and
// every reproducer a fuzzing run found thereby become a test of the normal builds, the sanitizer
// build included. A failing input aborts the run, after its name was printed.

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

int main (int argc, char** argv)
{
    int numInputs = 0;

    for (int i = 1; i < argc; ++i)
    {
        const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[i]));

        if (! folder.isDirectory())
            continue; // a target may have no reproducers yet

        auto files = folder.findChildFiles (juce::File::findFiles, false);
        files.sort();

        for (const auto& file : files)
        {
            juce::MemoryBlock data;

            if (! file.loadFileAsData (data))
            {
                std::fprintf (stderr, "cannot read %s\n", file.getFullPathName().toRawUTF8());
                return 1;
            }

            std::printf ("%s\n", file.getFullPathName().toRawUTF8());
            std::fflush (stdout);
            LLVMFuzzerTestOneInput (static_cast<const uint8_t*> (data.getData()), data.getSize());
            ++numInputs;
        }
    }

    std::printf ("%d inputs ran without a fault\n", numInputs);
    return numInputs > 0 ? 0 : 1;
}
