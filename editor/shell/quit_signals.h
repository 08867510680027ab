#pragma once

namespace vindral {

/// From now on Ctrl+C, a closed terminal and the end of the session leave all event loops, so that a
/// running capture completes its file and a save takes its own away. Nothing is asked, since nobody
/// may be there to answer. The same signal a second time ends the program at once.
void QuitOnSignals();

}  // namespace vindral
