#pragma once

// The coroutine support types under their standard names: from the standard header where the
// library has it, else from the experimental one of the older library the browser build uses.
// Names found in std make the compiler take the standard path for every coroutine.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
