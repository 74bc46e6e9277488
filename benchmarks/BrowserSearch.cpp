// What a keystroke in the preset browser's search field costs: the factory bank and 1,000 user
// presets (made in a temporary folder), a query typed and taken back a letter at a time, for a
// 1-, 3- and 6-letter query. Three figures for each:
//   filter    the filtering step alone (the folded query's words over every entry's folded name)
//   keystroke what the browser does for a key: fold the query, filter, refill the list (no paint)
// and, once, what listing the folder costs each time the browser opens.
// Run under xvfb-run on a machine without a display:
//   xvfb-run -a build/benchmarks/glimmra_browser_search

#include "plugin/PluginProcessor.h"
#include "editor/PresetBrowser.h"
#include "editor/PresetSearch.h"
#include "presets/FactoryBank.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

using namespace glimmra;

namespace
{
constexpr int kUserPresets = 1000;

/** A folder of kUserPresets saved presets with names made of two words and a number. */
struct UserFolder
{
    juce::TemporaryFile temp;
    juce::File folder = temp.getFile();

    UserFolder()
    {
        folder.createDirectory();
        KorvanGlimmraAudioProcessor processor;
        processor.loadPreset (121);
        const auto first = folder.getChildFile ("first.glimmrapreset");
        processor.saveUserPreset (first);

        static const char* const adjectives[] = { "Velvet", "Glass", "Harbour", "Ember", "Frozen", "Distant", "Hollow", "Bright",
                                                  "Drifting", "Silver", "Northern", "Quiet", "Broken", "Golden", "Salt", "Iron" };
        static const char* const nouns[] = { "Pad", "Lead", "Bass", "Choir", "Bell", "Pluck", "Keys", "Strings",
                                             "Tide", "Lantern", "Fjord", "Meadow", "Engine", "Signal", "Orbit", "Ridge" };
        for (int i = 0; i < kUserPresets; ++i)
        {
            const juce::String name = juce::String (adjectives[i % 16]) + " " + nouns[(i / 16) % 16] + " " + juce::String (i);
            first.copyFileTo (folder.getChildFile (name + ".glimmrapreset"));
        }
        first.deleteFile();
    }

    ~UserFolder() { folder.deleteRecursively(); }
};

UserFolder* userFolder = nullptr;

/** The browser as the editor has it, open on the folder, at the window's default size. */
std::unique_ptr<PresetBrowser> makeBrowser()
{
    auto browser = std::make_unique<PresetBrowser>();
    browser->setUserPresetFolder (userFolder->folder);
    browser->setFavouritesFolder (userFolder->folder.getChildFile ("favourites"));
    browser->setSize (980, 651);
    browser->refreshUserPresets();
    return browser;
}

const char* const kQueries[] = { "g", "gla", "glassy" };

/** Each iteration is one keystroke: the query typed, then its last letter taken back. */
void keystroke (benchmark::State& state, const juce::String& query)
{
    auto browser = makeBrowser();
    const auto shorter = query.dropLastCharacters (1);
    bool full = false;
    int rows = 0;

    for (auto _ : state)
    {
        full = ! full;
        browser->setSearchText (full ? query : shorter);
        rows = juce::jmax (rows, browser->getFilteredIndices().size());
    }
    state.counters["entries"] = (double) (glimmra::kNumPresets + (int) browser->getCatalogue().getUserPresets().size());
    state.counters["most rows"] = rows;
}

/** The filtering step alone, over ALL. */
void filter (benchmark::State& state, const juce::String& query)
{
    auto browser = makeBrowser();
    const auto& catalogue = browser->getCatalogue();
    const auto words = presetsearch::queryWords (query);
    juce::Array<int> rows;
    rows.ensureStorageAllocated (glimmra::kNumPresets + kUserPresets);

    for (auto _ : state)
    {
        catalogue.filter (presetsearch::Catalogue::kAll, words, rows);
        benchmark::DoNotOptimize (rows.getRawDataPointer());
    }
    state.counters["rows"] = rows.size();
}

void scan (benchmark::State& state)
{
    presetsearch::Catalogue catalogue;
    for (auto _ : state)
        catalogue.scanUserFolder (userFolder->folder);
    state.counters["files"] = (double) catalogue.getUserPresets().size();
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    UserFolder folder;
    userFolder = &folder;

    for (const auto* query : kQueries)
    {
        const auto text = juce::String (query);
        benchmark::RegisterBenchmark (("filter/" + text).toRawUTF8(), [text] (benchmark::State& s) { filter (s, text); })
            ->Unit (benchmark::kMicrosecond);
        benchmark::RegisterBenchmark (("keystroke/" + text).toRawUTF8(), [text] (benchmark::State& s) { keystroke (s, text); })
            ->Unit (benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark ("list user folder (1000 files)", scan)->Unit (benchmark::kMicrosecond);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    userFolder = nullptr;
    return 0;
}
