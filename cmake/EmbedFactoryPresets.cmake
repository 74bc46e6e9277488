# Turns the factory preset files into a C++ source of byte arrays, so that the instrument carries
# its bank inside and reads it with the same code as a user's preset file.
#
#   cmake -DFOLDER=<resources/factory> -DOUTPUT=<generated .cpp> -P EmbedFactoryPresets.cmake
#
# Every "*.glimmrapreset" file in FOLDER becomes one entry of glimmra::factoryfiles::kFiles, in the
# order of the file names (which start with the preset's number), under its file name. The names
# are plain ASCII by the bank's own rule; any other is refused here, before it could break the
# generated source.

if(NOT FOLDER OR NOT OUTPUT)
    message(FATAL_ERROR "EmbedFactoryPresets.cmake needs -DFOLDER=... and -DOUTPUT=...")
endif()

file(GLOB files LIST_DIRECTORIES false "${FOLDER}/*.glimmrapreset")
list(SORT files)

string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen_bytes)
set(arrays "")
set(entries "")
set(count 0)

foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME)

    if(NOT name MATCHES "^[A-Za-z0-9 ._-]+$")
        message(FATAL_ERROR "${path}: a factory preset's file name may hold only ASCII letters, digits, "
                            "spaces, dots, hyphens and underscores")
    endif()

    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")

    if(size EQUAL 0)
        message(FATAL_ERROR "${path} is empty")
    endif()

    # Sixteen bytes to a line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")

    string(APPEND arrays "const unsigned char file${count}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND entries "    { \"${name}\", file${count}, ${size} },\n")
    math(EXPR count "${count} + 1")
endforeach()

if(count EQUAL 0)
    set(entries "    { nullptr, nullptr, 0 },\n")
endif()

set(text "// Generated from the factory preset files by cmake/EmbedFactoryPresets.cmake: do not edit.

#include \"presets/FactoryPresetFiles.h\"

namespace glimmra::factoryfiles
{
namespace
{
${arrays}} // namespace

const EmbeddedFile kFiles[] = {
${entries}};

const int kNumFiles = ${count};
} // namespace glimmra::factoryfiles
")

# Written only when it changes, so that an unchanged bank compiles nothing again.
set(previous "")

if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()

if(NOT previous STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
