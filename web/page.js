// The page around the game: checks the browser, fetches a script when the address asks for one, loads the
// game with a progress bar, starts the sound at the first touch, and turns a failure into a plain message.
//   index.html?script=FILE   plays FILE (from this page's folder) as --script does; the console's last
//                            word is "script: passed" or "script: failed: <reason>"
//   index.html?args=...      more command-line options, separated by spaces (e.g. --seed 3 --ads none)
// Every trace line (--trace) is one JSON object a console line.
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById('canvas');
  var bar = document.getElementById('bar');
  var loading = document.getElementById('loading');
  var scriptName = params.get('script');
  var started = false;
  var ended = false;
  var lastError = '';

  function showMessage(text, detail) {
    if (ended) return;
    ended = true;
    loading.hidden = true;
    canvas.hidden = true;
    document.getElementById('message-text').textContent = text;
    document.getElementById('message-detail').textContent = detail || '';
    document.getElementById('message').hidden = false;
  }

  function scriptResult(passed, reason) {
    if (!scriptName || Module.scriptResult) return;
    Module.scriptResult = passed ? 'passed' : 'failed: ' + reason;
    console.log('script: ' + Module.scriptResult);
  }

  function fail(text, reason) {
    scriptResult(false, reason);
    showMessage(text, reason);
  }

  // What the game needs of the browser, asked before anything downloads.
  function webglMissing() {
    try {
      var c = document.createElement('canvas');
      return !(window.WebGLRenderingContext && (c.getContext('webgl') || c.getContext('experimental-webgl')));
    } catch (e) {
      return true;
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot play Rescue Squad.', 'It has no WebAssembly: try a newer browser.');
    return;
  }
  if (webglMissing()) {
    fail('This browser cannot play Rescue Squad.', 'It has no WebGL: turn on graphics acceleration or try another browser.');
    return;
  }

  // The browser starts sound only after a touch, a click or a key: every audio context the game makes is
  // resumed at the first one (touchend and pointerup count as such on phones; touchstart does not).
  var audioContexts = [];
  var BaseAudio = window.AudioContext || window.webkitAudioContext;
  if (BaseAudio) {
    var Tracked = function () {
      var ctx = new (Function.prototype.bind.apply(BaseAudio, [null].concat([].slice.call(arguments))))();
      audioContexts.push(ctx);
      return ctx;
    };
    Tracked.prototype = BaseAudio.prototype;
    window.AudioContext = Tracked;
    window.webkitAudioContext = Tracked;
  }
  function resumeSound() {
    audioContexts.forEach(function (ctx) {
      if (ctx.state === 'suspended') ctx.resume();
    });
    if (audioContexts.length && audioContexts.every(function (ctx) { return ctx.state === 'running'; })) {
      ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
        document.removeEventListener(type, resumeSound, true);
      });
    }
  }
  ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });
  // The state of each audio context, for the browser test.
  window.rescueSquadSound = function () {
    return audioContexts.map(function (ctx) { return ctx.state; });
  };

  // Nothing of the page moves under a child's fingers: no scroll, zoom, selection or long-press menu.
  ['touchmove', 'gesturestart', 'gesturechange', 'contextmenu', 'selectstart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  var args = ['--trace', '/dev/stdout'];
  var extra = (params.get('args') || '').trim();
  if (extra) args = args.concat(extra.split(/\s+/));
  // The script keeps its own file name, so that a failure names it and its line.
  var scriptPath = scriptName ? '/scripts/' + (scriptName.split('/').pop() || 'script.txt') : '';
  if (scriptName) args.push('--script', scriptPath);

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (line) { console.log(line); },
    printErr: function (line) {
      if (/^rescue-squad: /.test(line)) lastError = line.replace(/^rescue-squad: /, '');
      console.error(line);
    },
    setStatus: function (text) {
      // The data package reports "Downloading data... (done/total)".
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) bar.style.width = Math.round((100 * Number(m[1])) / Math.max(1, Number(m[2]))) + '%';
    },
    monitorRunDependencies: function (left) {
      if (left === 0 && !ended) {
        started = true;
        loading.hidden = true;
      }
    },
    onGameFinished: function (status) {
      if (scriptName) {
        if (status === 0) scriptResult(true);
        else scriptResult(false, lastError || 'the game ended with status ' + status);
      }
      if (status === 2) showMessage('Rescue Squad could not start.', lastError);
    },
    onAbort: function (what) {
      fail('Rescue Squad stopped.', lastError || String(what));
    },
  };

  // A failure while loading (the data missing, a network error) is thrown from the loader's callbacks.
  window.addEventListener('error', function (e) {
    if (ended) return;
    var reason = (e.error && e.error.message) || e.message || 'unknown error';
    if (!started) fail('The game could not be loaded.', reason);
    else fail('Rescue Squad stopped.', reason);
  });

  function loadGame() {
    var s = document.createElement('script');
    s.src = 'rescue-squad.js';
    s.onerror = function () { fail('The game could not be loaded.', 'rescue-squad.js is missing'); };
    document.body.appendChild(s);
  }

  if (!scriptName) {
    loadGame();
    return;
  }
  fetch(scriptName, { cache: 'no-store' })
    .then(function (r) {
      if (!r.ok) throw new Error('cannot fetch the script ' + scriptName + ' (' + r.status + ')');
      return r.text();
    })
    .then(function (text) {
      Module.rescueSquadScript = { path: scriptPath, text: text };
      loadGame();
    })
    .catch(function (e) { fail('The script could not be loaded.', e.message); });
})();
