#pragma once

namespace brisvola {

// Declares every window of the program (core/WindowSet.h), in the order the program makes them;
// used by start-up and by tests. The one place that knows every app.
void registerAppWindows();

} // namespace brisvola
