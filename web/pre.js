// Runs inside the game's module before it starts (emcc --pre-js): the data folder kept in IndexedDB,
// the script a page address asked for, and the copy to IndexedDB after every write.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL_Delay busy-waits rather than suspending the game (only a script's frame wait does that).
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
  var storage = (Module.rescueSquadStorage = {
    kept: true,      // IndexedDB holds the data folder
    running: false,  // a copy is under way
    again: false,    // a write came during it: copy once more
    failures: 0,     // failed copies in a row
    copies: 0,       // copies that succeeded
    timer: null,     // the retry after a failure
  });
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    storage.kept = false;
    console.error('rescue-squad: this browser has no lasting storage (' + e + '); progress lasts until the page closes');
  }
  if (storage.kept) {
    addRunDependency('rescue-squad-data');
    FS.syncfs(true, function (err) {
      if (err) {
        storage.kept = false;
        console.error('rescue-squad: the stored progress cannot be read (' + err + '); progress lasts until the page closes');
      }
      removeRunDependency('rescue-squad-data');
    });
  }
  if (Module.rescueSquadScript) {
    FS.mkdirTree('/scripts');
    FS.writeFile(Module.rescueSquadScript.path, Module.rescueSquadScript.text);
  }
});

// After every write in /data (engine/platform/web/data_folder.cpp). Copies never overlap: a write during
// one asks for another after it. A failed copy is reported and retried, sooner at first, until one
// succeeds; the data stays in memory meanwhile.
Module.rescueSquadDataWritten = function () {
  var storage = Module.rescueSquadStorage;
  if (!storage.kept) return;
  if (storage.running) {
    storage.again = true;
    return;
  }
  if (storage.timer) {
    clearTimeout(storage.timer);
    storage.timer = null;
  }
  storage.running = true;
  storage.again = false;
  FS.syncfs(false, function (err) {
    storage.running = false;
    if (err) {
      storage.failures++;
      var wait = Math.min(30, Math.pow(2, storage.failures - 1));
      console.error('rescue-squad: progress could not be stored in the browser (' + err + '); trying again in ' +
                    wait + ' s (attempt ' + storage.failures + ')');
      storage.timer = setTimeout(Module.rescueSquadDataWritten, wait * 1000);
      return;
    }
    if (storage.failures) console.log('rescue-squad: progress stored after ' + (storage.failures + 1) + ' attempts');
    storage.failures = 0;
    storage.copies++;
    if (storage.again) Module.rescueSquadDataWritten();
  });
};
