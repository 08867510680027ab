#pragma once

// What the sanitizers are told to pass over in every test program. Include it in a program's main
// file only: the runtimes look these functions up in the program itself.

// The font libraries keep their caches until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\n";
}

// Qt and the sound server's client library hand memory from thread to thread through locks and
// atomics of their own, which are not instrumented, so what they hand over would pass for a race:
// text painted on Qt's thread pool, the call that a queued invokeMethod carries to the windows'
// thread, and the client library's packets and locks, which it passes to its own thread. Each
// entry names the place where the memory is handed over, so that a race in our code still shows.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "race:invokeMethod\n"
           "race:pa_mutex_lock\n"
           "race:pa_packet_new_data\n"
           "race:pa_iochannel_read_with_ancil_data\n";
}

// Some tests fork a writer and kill it as it works. A thread that an earlier test of the program
// left running, such as the one that removes files in the background, makes that a fork of a
// process with threads, and the writer's first thread of its own would then end the child at
// once, before it wrote what the test waits to find. The child never touches what other threads
// held: it writes, and dies.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options() {
    return "die_after_fork=0";
}
