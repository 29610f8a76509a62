// Runs inside the program's JavaScript, before main: the player's files (preferences, analytics,
// saves) live under /persist, copied from the page's IndexedDB before the game starts and back to it
// after every write the program reports.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('persist');
  FS.syncfs(true, function (error) {
    if (error)
      console.warn('Wavebreak: the saved files cannot be read (' + error + '); starting afresh');
    removeRunDependency('persist');
  });
});

// One copy at a time; writes during a copy bring one more copy after it.
Module.wbFlushStorage = (function () {
  let running = false;
  let again = false;
  function copy() {
    running = true;
    FS.syncfs(false, function (error) {
      if (error)
        console.warn('Wavebreak: the saved files cannot be written (' + error + ')');
      running = false;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  return function () {
    if (running)
      again = true;
    else
      copy();
  };
})();
