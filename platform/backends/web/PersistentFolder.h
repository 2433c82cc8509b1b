#pragma once

#include "platform/backends/BackendGuard.h"

namespace engine {

// A folder of the page's virtual file system kept in the browser's IndexedDB, so the save file
// and the photo outlive the page.
class PersistentFolder {
 public:
  enum class State { Loading, Loaded, Failed };

  // Mounts the lasting store at `path` (made when missing) and starts reading back what an
  // earlier visit saved there; state() tells when that has finished. From then on the folder is
  // also saved whenever the page is hidden or left, which takes files removed since the last save.
  static void mount(const char* path);
  // Loaded once the earlier files are in place; Failed when the browser's store could not be read
  // (the folder then works for this visit only).
  static State state();
  // Hands what changed in the folder since the last save to the lasting store, at once, so even a
  // page that is closing keeps it; the browser finishes the writing after this returns, in order,
  // so the last save always wins.
  static void save();
  // Saves after every file writeFileAtomically replaces.
  static void saveAfterEachWrite();
};

}  // namespace engine
