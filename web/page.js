// The page around the game: downloads the asset packs with a progress bar, keeps the saves in
// IndexedDB, starts the engine, sizes the canvas to the window and shows what went wrong in a
// notice of its own (never a blank page). window.ringhold lets tests read the game's summary.
'use strict';
(function () {
  const PACKS = 'AssetBundles/WebGL/';
  const fill = document.getElementById('fill');
  const what = document.getElementById('what');
  const boot = document.getElementById('boot');
  const canvas = document.getElementById('canvas');
  const opened = performance.now();
  let failed = false;

  function notice(text) {
    failed = true;
    boot.style.display = 'none';
    document.getElementById('noticeText').textContent = text;
    document.getElementById('notice').style.display = 'block';
  }
  document.getElementById('noticeRetry').onclick = () => location.reload();

  // Downloads every pack named in the index, a few at a time, reporting the bytes as they come.
  async function fetchPacks(onProgress) {
    const listing = await fetch(PACKS + 'index.json', { cache: 'no-cache' });
    if (!listing.ok) throw new Error('the list of game data could not be downloaded (' + listing.status + ')');
    const index = await listing.json();
    const total = index.files.reduce((n, f) => n + f.size, 0);
    let received = 0;
    async function one(f) {
      const r = await fetch(PACKS + f.path, { cache: 'no-cache' });
      if (!r.ok || !r.body) throw new Error('the game data "' + f.path + '" could not be downloaded (' + r.status + ')');
      const bytes = new Uint8Array(f.size);
      let got = 0;
      const reader = r.body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        if (got + value.length > f.size) throw new Error('the game data "' + f.path + '" is larger than listed');
        bytes.set(value, got);
        got += value.length;
        received += value.length;
        onProgress(received, total);
      }
      if (got !== f.size) throw new Error('the game data "' + f.path + '" arrived incomplete (' + got + ' of ' + f.size + ' bytes)');
      return { path: f.path, bytes };
    }
    const files = [];
    let next = 0;
    const worker = async () => {
      while (next < index.files.length) files.push(await one(index.files[next++]));
    };
    await Promise.all(Array.from({ length: 6 }, worker));
    return files;
  }

  // Benchmarks start the game with flags (?arg=--world&arg=--scenario&arg=/bench/z1000.json)
  // and files the page fetches first (?fetch=bench/z1000.json, stored at /bench/z1000.json).
  const query = new URLSearchParams(location.search);
  const extra = Promise.all(query.getAll('fetch').map(async f => {
    const r = await fetch(f, { cache: 'no-cache' });
    if (!r.ok) throw new Error('the file "' + f + '" could not be downloaded (' + r.status + ')');
    return { path: '/' + f.replace(/^\/+/, ''), bytes: new Uint8Array(await r.arrayBuffer()) };
  }));
  extra.catch(e => notice('Ringhold cannot start: ' + e.message + '.'));

  const packs = fetchPacks((got, total) => {
    fill.style.width = (100 * got / total).toFixed(1) + '%';
    what.textContent = (got / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB';
  });
  packs.catch(e => notice('Ringhold cannot start: ' + e.message + '. Check the connection and reload.'));

  // The game asks for this at boot: a touch screen plays the phone rules.
  const touch = (navigator.maxTouchPoints || 0) > 0 && matchMedia('(pointer: coarse)').matches;

  window.ringhold = {
    notice,
    openedAt: opened,
    lobbyAt: null,          // ms after the page opened when the lobby was first drawn
    touch,
    summary() {
      if (!window.Module || !Module.calledRun) return null;
      const text = Module.ccall('ringhold_summary', 'string', [], []);
      return text ? JSON.parse(text) : null;
    },
    // Where a widget ("Lobby/Play") or a point of the ground ([x, z]) is on the page, or null.
    locate(what) {
      if (!window.Module || !Module.calledRun) return null;
      const text = Array.isArray(what)
        ? Module.ccall('ringhold_locate_ground', 'string', ['number', 'number'], what)
        : Module.ccall('ringhold_locate', 'string', ['string'], [what]);
      return JSON.parse(text);
    },
    // Writes of the saves to IndexedDB finished so far, and whether one is under way.
    persisted() {
      const p = window.Module && Module.ringholdPersist;
      return p ? { done: p.done, failed: p.failed, busy: p.busy } : { done: 0, failed: 0, busy: false };
    },
    stats() {
      if (!window.Module || !Module.calledRun) return null;
      return JSON.parse(Module.ccall('ringhold_stats', 'string', [], []));
    },
  };

  window.Module = {
    canvas,
    arguments: query.getAll('arg'),
    print: text => console.log(text),
    printErr: text => console.warn(text),
    preRun: [function () {
      // Saves, the language file and preferences live in IndexedDB under /persist.
      FS.mkdir('/persist');
      FS.mount(IDBFS, {}, '/persist');
      Module.addRunDependency('persist');
      FS.syncfs(true, err => {
        if (err) console.warn('ringhold: the saved games could not be read from the browser: ' + err);
        Module.removeRunDependency('persist');
      });
      Module.addRunDependency('packs');
      packs.then(files => {
        FS.mkdirTree('/data/' + PACKS);
        for (const f of files) {
          const full = '/data/' + PACKS + f.path;
          FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
          FS.writeFile(full, f.bytes);
        }
        what.textContent = 'Starting';
        Module.removeRunDependency('packs');
      }, () => {});
      Module.addRunDependency('files');
      extra.then(files => {
        for (const f of files) {
          FS.mkdirTree(f.path.substring(0, f.path.lastIndexOf('/')) || '/');
          FS.writeFile(f.path, f.bytes);
        }
        Module.removeRunDependency('files');
      }, () => {});
    }],
    onRuntimeInitialized() { boot.style.display = 'none'; },
    onAbort(reason) { notice('Ringhold stopped: ' + reason + '. Reload the page to play again.'); },
  };
  window.addEventListener('error', e => { if (!failed && !window.Module.calledRun) notice('Ringhold cannot start: ' + e.message); });
  // F11 and the game's button ask for fullscreen; the browser only grants it from a key or press.
  window.addEventListener('keydown', e => {
    if (e.key === 'F11') {
      e.preventDefault();
      if (document.fullscreenElement) document.exitFullscreen(); else document.documentElement.requestFullscreen().catch(() => {});
    }
  });
  const s = document.createElement('script');
  s.src = 'ringhold.js';
  s.onerror = () => notice('Ringhold cannot start: the game program could not be downloaded. Check the connection and reload.');
  document.body.appendChild(s);
})();
