#include "DesktopWindowHost.h"

#include <X11/Xlib.h>

namespace glimmra::test
{
void ignoreDisplayErrorsAsAHostDoes()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}
} // namespace glimmra::test
