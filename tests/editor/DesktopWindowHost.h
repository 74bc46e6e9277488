#pragma once

namespace glimmra::test
{
/** Does what a host does before it opens the framework's windows on an X display: installs an
    error handler that lets a failed request pass. The framework installs its own only in an
    application; a plug-in's windows, and so these tests', rely on the host's, and without one
    the first harmless error (a window-manager property asked of a display that has no window
    manager) ends the process. Idempotent. */
void ignoreDisplayErrorsAsAHostDoes();
} // namespace glimmra::test
