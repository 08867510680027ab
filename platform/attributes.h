#pragma once

/// Marks a function that a library or plug-in exports under its plain name.
#define VINDRAL_EXPORT extern "C" __attribute__((visibility("default")))

/// Compiles a hot loop a second time for AVX2; the loader picks the one that the processor runs.
/// The sanitizers' run-time isn't up yet when the loader picks, so they get the plain one.
#if defined(VINDRAL_SANITIZED) || defined(__clang__) || !defined(__x86_64__)
#define VINDRAL_HOT_LOOP
#else
#define VINDRAL_HOT_LOOP __attribute__((target_clones("avx2", "default")))
#endif
