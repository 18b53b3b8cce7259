// JavaScript the game's module links (emcc --js-library).
mergeInto(LibraryManager.library, {
  // fsync returns at once: the data folder is copied to IndexedDB by the page after every write
  // (Module.rescueSquadDataWritten in pre.js), reported and retried there. Emscripten's own fsync would,
  // in a build with Asyncify, suspend the game in the middle of a frame to copy the whole folder.
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    return 0;
  },
});
