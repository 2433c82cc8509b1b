#pragma once

// Every backend header includes this first. Only the targets that link beadshop_backends (the
// hosts: the app, the web entry point, tests, benchmarks, tools) carry BEADSHOP_BACKENDS, so a
// backend included from game/ or the engine layer stops the build here: they reach a backend
// through its engine interface only.
#ifndef BEADSHOP_BACKENDS
#error "backend header outside a target that links beadshop_backends; use the engine interface instead"
#endif
