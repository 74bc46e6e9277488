#pragma once

#include <array>
#include <cstddef>

/** Every automatable parameter's ID, in host index order. New parameters are only ever appended,
    so that hosts' automation lanes, saved states and presets keep pointing at the same controls. This list feeds the ID constants, the
    index enum and the ordered ID array; the parameter table (ParameterTable.h) gives each one its
    name, range, default and text, and checks at compile time that its rows follow this order. */
#define GLIMMRA_PARAMETER_LIST(X) \
    X(o1on) X(o2on) X(o1shape) X(o1oct) X(o2shape) X(o2oct) X(o2fine) X(oscmix) X(sub) X(noise) \
    X(glide) X(voicemode) X(uvoices) X(udetune) X(width) X(osync) X(pwidth) X(ringmod) \
    X(crossmod) X(cutoff) X(reso) X(fenv) X(fdrive) X(fkey) X(fvel) X(fmode) X(fa) X(fd) \
    X(fsus) X(fr) X(aa) X(ad) X(asus) X(ar) X(fsync) X(async) X(fadiv) X(fddiv) X(frdiv) \
    X(aadiv) X(addiv) X(ardiv) X(fenvon) X(lfoon) X(lforate) X(lfosync) X(lfodiv) X(lfopitch) \
    X(lfocut) X(arpon) X(arpmode) X(arpdiv) X(arpoct) X(arpgate) X(arpswing) X(arpsaga) \
    X(bloom) X(settle) X(breath) X(bridge) X(age) X(chorus) X(mojo) X(echodiv) X(echofb) \
    X(echomix) X(rvbsize) X(rvbmix) X(out) \
    X(bendup) X(benddown) X(mwvib) X(mwcut) X(atcut) X(atvib) X(vellevel) \
    X(oschq)

namespace glimmra
{
/** Parameter ID strings, e.g. ids::cutoff == "cutoff". */
namespace ids
{
#define GLIMMRA_DECLARE_ID(name) inline constexpr const char* name = #name;
GLIMMRA_PARAMETER_LIST (GLIMMRA_DECLARE_ID)
#undef GLIMMRA_DECLARE_ID
} // namespace ids

/** Host index of each parameter. */
enum class Param : int
{
#define GLIMMRA_DECLARE_INDEX(name) name,
    GLIMMRA_PARAMETER_LIST (GLIMMRA_DECLARE_INDEX)
#undef GLIMMRA_DECLARE_INDEX
};

#define GLIMMRA_COUNT_ID(name) +1
inline constexpr std::size_t kNumParameters = 0 GLIMMRA_PARAMETER_LIST (GLIMMRA_COUNT_ID);
#undef GLIMMRA_COUNT_ID

/** All parameter IDs in host index order. */
inline constexpr std::array<const char*, kNumParameters> kParameterIds {
#define GLIMMRA_LIST_ID(name) ids::name,
    GLIMMRA_PARAMETER_LIST (GLIMMRA_LIST_ID)
#undef GLIMMRA_LIST_ID
};

constexpr const char* idOf (Param p) noexcept { return kParameterIds[static_cast<std::size_t> (p)]; }
} // namespace glimmra
