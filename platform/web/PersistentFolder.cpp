/*
 * Mounts a folder backed by the browser's IndexedDB and copies its files in at the start and out
 * on each save. The JavaScript object in Module.persistentFolder holds the state: 0 while loading,
 * 1 once loaded, 2 after a failure. Both copies run asynchronously, so callers poll state() to
 * learn when the folder can be read.
 */
#include "platform/web/PersistentFolder.h"

#include <emscripten.h>

#include "platform/storage/AtomicFile.h"

namespace {

// Files removed (a finished design's save) reach the lasting store with the next copy; leaving the
// page makes one, so nothing the page did is lost with it.
EM_JS(void, persistentFolderMount, (const char* path), {
  var folder = {path : UTF8ToString(path), state : 0, saving : false, again : false};
  folder.save = function() {
    // Copying out makes the store match the folder, so a save before loading ends, or after it
    // failed, could wipe the stored files.
    if (folder.state != 1) return;
    if (folder.saving) {
      // One copy runs at a time. Requests during it only set this flag, so three of them lead to a
      // single further copy.
      folder.again = true;
      return;
    }
    folder.saving = true;
    FS.syncfs(false, function done(error) {
      if (error) console.error('beadshop: ' + folder.path + ': the files could not be saved (' + error + ')');
      if (folder.again) {
        folder.again = false;
        // saving stays true across this follow-up copy, so a request that comes meanwhile is again
        // noted for later.
        FS.syncfs(false, done);
        return;
      }
      folder.saving = false;
    });
  };
  Module.persistentFolder = folder;
  try {
    FS.mkdirTree(folder.path);
    FS.mount(IDBFS, {}, folder.path);
  } catch (e) {
    console.error('beadshop: ' + folder.path + ': the lasting store could not be mounted (' + e + ')');
    folder.state = 2;
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) console.error('beadshop: ' + folder.path + ': the saved files could not be read back (' + error + ')');
    folder.state = error ? 2 : 1;
  });
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') folder.save();
  });
  window.addEventListener('pagehide', folder.save);
});

// Before mount there is no object, and the 0 reads as Loading.
EM_JS(int, persistentFolderState, (), { return Module.persistentFolder ? Module.persistentFolder.state : 0; });

EM_JS(void, persistentFolderSave, (), {
  if (Module.persistentFolder) Module.persistentFolder.save();
});

// Fits the hook's signature; the path is unused because a save covers the whole folder.
void saveAfterWrite(const std::filesystem::path&) { persistentFolderSave(); }

}  // namespace

namespace engine {

void PersistentFolder::mount(const char* path) { persistentFolderMount(path); }

PersistentFolder::State PersistentFolder::state() {
  switch (persistentFolderState()) {
    case 1:
      return State::Loaded;
    case 2:
      return State::Failed;
    default:
      return State::Loading;
  }
}

void PersistentFolder::save() { persistentFolderSave(); }

void PersistentFolder::saveAfterEachWrite() { setFileWrittenHook(&saveAfterWrite); }

}  // namespace engine
