# Shared settings for the instrument's targets.

# Plug-in URI of the LV2 bundle. Debian's JUCE falls back to the bare product name when the
# plug-in code does not see this definition, so it is passed explicitly as well.
set(GLIMMRA_LV2_URI "https://korvan.audio/plugins/glimmra")

# Warnings for the project's own sources (not the JUCE module sources).
set(GLIMMRA_WARNING_FLAGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wunused -Woverloaded-virtual
                          -Wcast-align -Wnull-dereference -Wformat=2)

# Lets a console program, a test runner or a benchmark use the engine compiled into the shared
# code target: same headers and module configuration, linked against the one compiled copy.
function(glimmra_use_engine target)
    target_include_directories(${target} PRIVATE
        $<TARGET_PROPERTY:Glimmra,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE
        $<TARGET_PROPERTY:Glimmra,COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE Glimmra)
    target_compile_options(${target} PRIVATE ${GLIMMRA_WARNING_FLAGS})
endfunction()
