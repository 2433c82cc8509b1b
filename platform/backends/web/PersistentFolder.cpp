#include "platform/backends/web/PersistentFolder.h"

#include <emscripten.h>

#include "platform/storage/AtomicFile.h"

namespace {

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// Each save writes what changed since the last into the folder's IndexedDB store in one
// transaction, every request made before save() returns: a page that is closing still hands its
// last files to the browser, which a read-then-write copy would not have time for. Transactions on
// one store run in the order made, so the last save wins. Files removed (a finished design's save)
// are deleted there too.
EM_JS(void, persistentFolderMount, (const char* path), {
  var folder = {path : UTF8ToString(path), state : 0, stored : {}};
  var fail = function(what, error) {
    console.error('beadshop: ' + folder.path + ': ' + what + ' (' + error + ')');
  };
  // Path to modification time of what is in the folder now.
  var localFiles = function() {
    var files = {};
    IDBFS.getLocalSet(FS.lookupPath(folder.path).node.mount, function(error, set) {
      if (error) throw error;
      for (var file in set.entries) files[file] = set.entries[file]['timestamp'].getTime();
    });
    return files;
  };
  folder.save = function() {
    if (folder.state != 1) return;
    var db = IDBFS.dbs[folder.path];
    try {
      var now = localFiles();
      var store = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite').objectStore(IDBFS.DB_STORE_NAME);
      Object.keys(now).sort().forEach(function(file) {
        if (folder.stored[file] === now[file]) return;
        IDBFS.loadLocalEntry(file, function(error, entry) {
          if (error) throw error;
          store.put(entry, file);
        });
      });
      Object.keys(folder.stored).sort().reverse().forEach(function(file) {
        if (!(file in now)) store.delete(file);
      });
      var saved = now;
      store.transaction.onerror = function(event) {
        fail('the files could not be saved', event.target.error);
        // The next save writes everything again.
        if (folder.stored === saved) folder.stored = {};
      };
      if (store.transaction.commit) store.transaction.commit();
      folder.stored = now;
    } catch (e) {
      fail('the files could not be saved', e);
      folder.stored = {};
    }
  };
  Module.persistentFolder = folder;
  try {
    FS.mkdirTree(folder.path);
    FS.mount(IDBFS, {}, folder.path);
  } catch (e) {
    fail('the lasting store could not be mounted', e);
    folder.state = 2;
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) fail('the saved files could not be read back', error);
    folder.state = error ? 2 : 1;
    // What was read back is what the store holds.
    if (!error) folder.stored = localFiles();
  });
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') folder.save();
  });
  window.addEventListener('pagehide', folder.save);
});

EM_JS(int, persistentFolderState, (), { return Module.persistentFolder ? Module.persistentFolder.state : 0; });

EM_JS(void, persistentFolderSave, (), {
  if (Module.persistentFolder) Module.persistentFolder.save();
});
// clang-format on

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
