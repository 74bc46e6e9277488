# Shared settings for the instrument's targets.

# Plug-in URI of the LV2 bundle. Debian's JUCE falls back to the bare product name when the
# plug-in code does not see this definition, so it is passed explicitly as well.
set(GLIMMRA_LV2_URI "https://korvan.audio/plugins/glimmra")

# Warnings for the project's own sources (not the JUCE module sources).
set(GLIMMRA_WARNING_FLAGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wunused -Woverloaded-virtual
                          -Wcast-align -Wnull-dereference -Wformat=2
                          # The note that 32-byte vectors pass differently with and without AVX
                          # concerns calls between separately compiled objects; the lane helpers
                          # are always inlined into their kernels.
                          -Wno-psabi)

# Compiles a target against the framework exactly as the shared code target Glimmra compiled the
# module code: the same module include paths and every definition those sources saw (module
# settings, module availability, the plug-in's JucePlugin_* values). Private to the target, so
# that none of these reach the plug-in wrappers, which set their own build flags.
function(glimmra_use_framework target)
    target_include_directories(${target} PRIVATE
        $<TARGET_PROPERTY:Glimmra,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE
        $<TARGET_PROPERTY:Glimmra,COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE Glimmra)
    target_compile_options(${target} PRIVATE ${GLIMMRA_WARNING_FLAGS})
    # No fused multiply-adds: every product and sum is rounded on its own, so that the vector
    # kernels give the very bits of the one-at-a-time code on every processor. (The x86-64
    # targets have no fused instruction to use; on 64-bit ARM the compiler would fuse by default.)
    target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()

# One of the project's libraries (engine, editor). Built as the plug-in's own code is: position
# independent with hidden symbols, since the plug-in bundles link it. Neither math flag changes a
# computed value: they only drop errno bookkeeping and floating-point trap assumptions, which lets
# the compiler keep hot loops tight.
function(glimmra_project_library target)
    glimmra_use_framework(${target})
    target_compile_options(${target} PRIVATE -fno-math-errno -fno-trapping-math)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        VISIBILITY_INLINES_HIDDEN ON
        CXX_VISIBILITY_PRESET hidden
        C_VISIBILITY_PRESET hidden)
endfunction()

# A console program, test runner or benchmark on the engine alone: no window code, no display.
function(glimmra_use_engine target)
    glimmra_use_framework(${target})
    target_link_libraries(${target} PRIVATE glimmra_engine)
endfunction()

# A program that opens the instrument's window (the editor's tests, the editor benchmark).
function(glimmra_use_editor target)
    glimmra_use_framework(${target})
    target_link_libraries(${target} PRIVATE glimmra_editor)
endfunction()
