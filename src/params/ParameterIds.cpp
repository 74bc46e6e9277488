/*
 * Expands the parameter list into an array of ID strings.
 */
#include "params/ParameterIds.h"

namespace glimmra
{
const std::array<const char*, kNumParameters> kParameterIds {
#define GLIMMRA_LIST_ID(name) #name,
    GLIMMRA_PARAMETER_LIST (GLIMMRA_LIST_ID)
#undef GLIMMRA_LIST_ID
};
} // namespace glimmra
