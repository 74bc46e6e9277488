#include "DesktopWindowHost.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h> // after every other header: its macros (None, Bool, ...) clash with theirs

namespace glimmra::test
{
void ignoreDisplayErrorsAsAHostDoes()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}

namespace
{
/** The editor's tests open windows on the display from the start, as a host would. */
struct DisplayLikeAHost : ::testing::Environment
{
    void SetUp() override { ignoreDisplayErrorsAsAHostDoes(); }
};

[[maybe_unused]] const auto* const displayLikeAHost = ::testing::AddGlobalTestEnvironment (new DisplayLikeAHost);
} // namespace
} // namespace glimmra::test
