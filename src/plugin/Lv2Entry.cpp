// The LV2 bundle's entry point. The framework's LV2 wrapper is built with its entry point
// renamed (see the plug-in targets in the top CMakeLists.txt); this one hands out the same
// descriptor with two guards around it:
//  - a saved state is checked before the wrapper decodes it. The wrapper stores the state as
//    "<size>.<base64 text>" and sizes its buffer from that number unchecked, so a session holding
//    "-1." would throw out of the plug-in and take the host down. A size that is not a plain
//    number within the state size limit, or text that does not hold exactly that many bytes, is
//    refused and changes nothing;
//  - no exception leaves through a call that a host makes into the plug-in.

#undef lv2_descriptor

#include "state/StateBlock.h"

#include <lv2/core/lv2.h>
#include <lv2/atom/atom.h>
#include <lv2/state/state.h>
#include <lv2/urid/urid.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

extern "C" const LV2_Descriptor* glimmraFrameworkLv2Descriptor (uint32_t index);

namespace glimmra::lv2
{
namespace
{
/** What a restore needs to know of one instance: the keys the wrapper stores its state under. */
struct InstanceKeys
{
    LV2_Handle handle = nullptr;
    LV2_URID stateKey = 0;
    LV2_URID stringType = 0;
};

/** The live instances, written when one is made or freed and read by a state restore; none of
    these runs on the audio thread. */
std::mutex instancesLock;
std::vector<InstanceKeys> instances;

const LV2_Descriptor& framework()
{
    return *glimmraFrameworkLv2Descriptor (0);
}

const LV2_State_Interface* frameworkState()
{
    return static_cast<const LV2_State_Interface*> (framework().extension_data (LV2_STATE__interface));
}

bool findKeys (LV2_Handle handle, InstanceKeys& keys)
{
    const std::lock_guard<std::mutex> lock (instancesLock);
    const auto found = std::find_if (instances.begin(), instances.end(),
                                     [handle] (const InstanceKeys& k) { return k.handle == handle; });

    if (found == instances.end())
        return false;

    keys = *found;
    return true;
}

/** True when text (size bytes, a closing zero byte allowed) is "<size>.<base64 text>" with a
    size of at most the state limit and exactly the characters that many bytes take. */
bool isWellFormedStateText (const char* text, size_t size)
{
    while (size > 0 && text[size - 1] == '\0')
        --size;

    size_t pos = 0;
    long long bytes = 0;

    for (; pos < size && text[pos] >= '0' && text[pos] <= '9'; ++pos)
    {
        bytes = bytes * 10 + (text[pos] - '0');

        if (bytes > glimmra::stateblock::kMaxStateBytes)
            return false;
    }

    if (pos == 0 || pos >= size || text[pos] != '.')
        return false;

    const auto payload = size - pos - 1;
    const auto expected = static_cast<size_t> ((bytes * 8 + 5) / 6);

    if (payload != expected)
        return false;

    for (size_t i = pos + 1; i < size; ++i)
    {
        const char c = text[i];

        // The wrapper's own alphabet: '.', the letters, the digits and '+'.
        if (! ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '.'))
            return false;
    }

    return true;
}

LV2_Handle instantiate (const LV2_Descriptor* descriptor, double rate, const char* bundle,
                        const LV2_Feature* const* features)
{
    try
    {
        auto handle = framework().instantiate (descriptor, rate, bundle, features);

        if (handle == nullptr)
            return nullptr;

        InstanceKeys keys;
        keys.handle = handle;

        for (auto* const* f = features; f != nullptr && *f != nullptr; ++f)
        {
            if (std::strcmp ((*f)->URI, LV2_URID__map) == 0 && (*f)->data != nullptr)
            {
                const auto* map = static_cast<const LV2_URID_Map*> ((*f)->data);
                const std::string stateUri = std::string (JucePlugin_LV2URI) + ":StateString";
                keys.stateKey = map->map (map->handle, stateUri.c_str());
                keys.stringType = map->map (map->handle, LV2_ATOM__String);
            }
        }

        const std::lock_guard<std::mutex> lock (instancesLock);
        instances.push_back (keys);
        return handle;
    }
    catch (...)
    {
        return nullptr;
    }
}

void cleanup (LV2_Handle handle)
{
    {
        const std::lock_guard<std::mutex> lock (instancesLock);
        instances.erase (std::remove_if (instances.begin(), instances.end(),
                                         [handle] (const InstanceKeys& k) { return k.handle == handle; }),
                         instances.end());
    }

    try
    {
        framework().cleanup (handle);
    }
    catch (...)
    {
    }
}

LV2_State_Status save (LV2_Handle handle, LV2_State_Store_Function store, LV2_State_Handle state, uint32_t flags,
                       const LV2_Feature* const* features)
{
    try
    {
        return frameworkState()->save (handle, store, state, flags, features);
    }
    catch (...)
    {
        return LV2_STATE_ERR_UNKNOWN;
    }
}

LV2_State_Status restore (LV2_Handle handle, LV2_State_Retrieve_Function retrieve, LV2_State_Handle state,
                          uint32_t flags, const LV2_Feature* const* features)
{
    try
    {
        InstanceKeys keys;

        if (findKeys (handle, keys) && keys.stateKey != 0)
        {
            size_t size = 0;
            uint32_t type = 0, valueFlags = 0;

            if (const auto* value = static_cast<const char*> (retrieve (state, keys.stateKey, &size, &type, &valueFlags));
                value != nullptr && type == keys.stringType && ! isWellFormedStateText (value, size))
                return LV2_STATE_ERR_UNKNOWN;
        }

        return frameworkState()->restore (handle, retrieve, state, flags, features);
    }
    catch (...)
    {
        return LV2_STATE_ERR_UNKNOWN;
    }
}

const void* extensionData (const char* uri)
{
    static const LV2_State_Interface guardedState { save, restore };

    if (std::strcmp (uri, LV2_STATE__interface) == 0)
        return frameworkState() != nullptr ? &guardedState : nullptr;

    return framework().extension_data (uri);
}
} // namespace
} // namespace glimmra::lv2

extern "C" LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor (uint32_t index)
{
    if (index != 0 || glimmraFrameworkLv2Descriptor (0) == nullptr)
        return nullptr;

    static const LV2_Descriptor guarded = []
    {
        auto descriptor = *glimmraFrameworkLv2Descriptor (0);
        descriptor.instantiate = glimmra::lv2::instantiate;
        descriptor.cleanup = glimmra::lv2::cleanup;
        descriptor.extension_data = glimmra::lv2::extensionData;
        return descriptor;
    }();

    return &guarded;
}
