#pragma once

#include <cstddef>

/** The factory preset files (resources/factory/), built into the instrument as they are: the
    build turns the folder into a generated source (cmake/EmbedFactoryPresets.cmake). The bank
    (FactoryBank.h) reads them; nothing else needs to. */
namespace glimmra::factoryfiles
{
struct EmbeddedFile
{
    const char* name;          ///< the file's name, such as "000 Bass - Mimirs Root.glimmrapreset"
    const unsigned char* data; ///< its bytes, UTF-8 XML text, not terminated
    std::size_t size;          ///< in bytes
};

/** Every file, in the order of their names. */
extern const EmbeddedFile kFiles[];
extern const int kNumFiles;
} // namespace glimmra::factoryfiles
