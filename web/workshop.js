// The page's side of the browser game (linked in front of the compiled game as --pre-js): the
// saved files in IndexedDB, language packs over HTTP, the connection, the back gesture, sound
// unlocked by the first touch, and a few facts for the browser test (window.workshopState).
Module.workshop = (function () {
  const PRIVATE = "/private";
  const DOWNLOADS = "/downloads";
  const DB_NAME = "workshop";
  const STORE = "files";
  const LOAD_TIMEOUT_MS = 4000;

  const state = (window.workshopState = {
    screen: "",
    dialog: "", // the kind of the dialog window on the screen
    frames: 0,
    fingers: 0, // fingers on the screen, as the game counts them
    hallShownMs: 0,
    storage: "loading", // "indexeddb", or "off: <why>"
    persisted: 0, // transactions committed
    restLoaded: false,
    persistentStorage: false, // the browser agreed to keep the saved files
    persistAsked: false,
    fullscreen: false, // the first touch took the whole screen
    errors: [],
    relay: [], // touches an autoplay plan asks the browser test to make
    relayWaiting: false, // the game waits until the test has made them
  });

  let db = null;
  let synced = new Map(); // path -> {node, timestamp, size} as IndexedDB has it
  let inFlight = false;
  let again = false;
  let failedAt = 0;

  function storageOff(why) {
    state.storage = "off: " + why;
    db = null;
    console.warn("[warning] saved progress is off: the browser refuses storage (" + why +
                 "); the game starts with its defaults and keeps nothing");
  }

  // Every file under the private folder: path -> {node, timestamp, size}.
  function walk() {
    const files = new Map();
    (function visit(dir, prefix) {
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const path = dir + "/" + name;
        const node = FS.lookupPath(path).node;
        if (FS.isDir(node.mode)) {
          visit(path, prefix + name + "/");
        } else if (FS.isFile(node.mode)) {
          files.set(prefix + name, {node: node, timestamp: node.timestamp, size: node.usedBytes});
        }
      }
    })(PRIVATE, "");
    return files;
  }

  function changed(a, b) {
    return !b || a.node !== b.node || a.timestamp !== b.timestamp || a.size !== b.size;
  }

  // Copies what changed since the last commit in one readwrite transaction: IndexedDB commits all
  // of it or, when the tab dies or the quota is hit, none of it. The copies are taken at once,
  // between two frames, so no file is ever seen half written.
  function persist() {
    if (!db) return;
    if (inFlight) {
      again = true;
      return;
    }
    const now = walk();
    const puts = [];
    const deletes = [];
    // (No destructuring here: Emscripten's own JavaScript optimiser cannot read it.)
    now.forEach((info, path) => {
      if (changed(info, synced.get(path))) puts.push({path: path, data: FS.readFile(PRIVATE + "/" + path)});
    });
    for (const path of synced.keys()) if (!now.has(path)) deletes.push(path);
    if (puts.length === 0 && deletes.length === 0) return;
    let tx;
    try {
      tx = db.transaction([STORE], "readwrite");
      const store = tx.objectStore(STORE);
      for (const p of puts) store.put({data: p.data}, p.path);
      for (const path of deletes) store.delete(path);
    } catch (e) {
      storageOff(e.name || String(e));
      return;
    }
    inFlight = true;
    const finish = (ok, why) => {
      inFlight = false;
      if (ok) {
        synced = now;
        state.persisted++;
      } else if (Date.now() - failedAt > 10000) {
        failedAt = Date.now();
        console.warn("[warning] saved files could not be kept (" + why +
                     "); the previous ones stay as they were");
      }
      if (again) {
        again = false;
        setTimeout(persist, ok ? 0 : 1000);
      }
    };
    tx.oncomplete = () => finish(true, "");
    tx.onabort = () => finish(false, (tx.error && tx.error.name) || "aborted");
  }

  // Reads the saved files into the private folder before the game starts. A browser that
  // refuses IndexedDB (private mode, blocked storage) or never answers leaves it empty.
  function load(done) {
    let finished = false;
    const end = () => {
      if (finished) return;
      finished = true;
      try {
        synced = walk();
      } catch (e) {
        synced = new Map();
      }
      done();
    };
    const timer = setTimeout(() => {
      if (!finished) {
        storageOff("no answer from IndexedDB");
        end();
      }
    }, LOAD_TIMEOUT_MS);
    let request;
    try {
      request = indexedDB.open(DB_NAME, 1);
    } catch (e) {
      clearTimeout(timer);
      storageOff(e.name || String(e));
      end();
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onerror = (e) => {
      e.preventDefault();
      clearTimeout(timer);
      storageOff((request.error && request.error.name) || "open failed");
      end();
    };
    request.onsuccess = () => {
      if (finished) return;
      const opened = request.result;
      const files = [];
      try {
        const tx = opened.transaction([STORE], "readonly");
        const cursor = tx.objectStore(STORE).openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (c) {
            files.push({path: String(c.key), data: c.value && c.value.data});
            c.continue();
          }
        };
        tx.oncomplete = () => {
          clearTimeout(timer);
          if (finished) return;
          for (const file of files) {
            const path = file.path;
            const data = file.data;
            if (!(data instanceof Uint8Array) || path.split("/").includes("..")) continue;
            const full = PRIVATE + "/" + path;
            const slash = full.lastIndexOf("/");
            FS.mkdirTree(full.substring(0, slash));
            FS.writeFile(full, data);
          }
          db = opened;
          state.storage = "indexeddb";
          end();
        };
        tx.onabort = () => {
          clearTimeout(timer);
          storageOff((tx.error && tx.error.name) || "read failed");
          end();
        };
      } catch (e) {
        clearTimeout(timer);
        storageOff(e.name || String(e));
        end();
      }
    };
  }

  // The packs beside the page; an empty list when neither the network nor the cache has it.
  function loadPackList(done) {
    fetch("packs/index.json", {cache: "no-cache"})
      .then((r) => (r.ok ? r.json() : []))
      .then((list) => {
        api.packList = Array.isArray(list) ? list.filter((c) => typeof c === "string") : [];
      })
      .catch(() => {
        api.packList = [];
      })
      .finally(done);
  }

  // 0 idle, 1 running, 2 done, 3 not found, 4 connection lost, 5 no room.
  const idle = {state: 0, received: 0, total: 0, controller: null};

  function fetchPack(code, dir) {
    cancelFetch();
    const f = (api.fetch = {state: 1, received: 0, total: 0, controller: new AbortController()});
    const signal = f.controller.signal;
    const part = dir + "/" + code + ".tar.part";
    (async () => {
      let out = null;
      try {
        const m = await fetch("packs/" + code + ".manifest.json", {signal: signal, cache: "no-cache"});
        if (!m.ok) {
          f.state = 3;
          return;
        }
        const manifest = new Uint8Array(await m.arrayBuffer());
        const r = await fetch("packs/" + code + ".tar", {signal: signal, cache: "no-cache"});
        if (!r.ok || !r.body) {
          f.state = 3;
          return;
        }
        f.total = Number(r.headers.get("Content-Length")) || 0;
        out = FS.open(part, "w");
        const reader = r.body.getReader();
        for (;;) {
          const chunk = await reader.read();
          if (chunk.done) break;
          if (api.fetch !== f) throw new DOMException("cancelled", "AbortError");
          FS.write(out, chunk.value, 0, chunk.value.length);
          f.received += chunk.value.length;
        }
        FS.close(out);
        out = null;
        FS.writeFile(dir + "/" + code + ".manifest.json", manifest);
        FS.rename(part, dir + "/" + code + ".tar");
        f.state = 2;
      } catch (e) {
        if (out) FS.close(out);
        try {
          FS.unlink(part);
        } catch (ignored) {}
        if (api.fetch !== f) return; // cancelled: nobody is waiting
        f.state = e && e.errno === 51 /* ENOSPC */ ? 5 : 4;
      }
    })();
  }

  function cancelFetch() {
    const f = api.fetch;
    api.fetch = idle;
    if (f && f.controller) f.controller.abort();
  }

  // What the page fetched itself goes into this build's offline copy, so that the service
  // worker need not fetch it a second time.
  const CACHE = "workshop-" + (window.WORKSHOP_BUILD || "");
  function keepForOffline(name) {
    const d = Module.downloads && Module.downloads[name];
    if (!d || !d.bytes || !("caches" in window)) return Promise.resolve();
    const type = name.endsWith(".wasm") ? "application/wasm" : "application/octet-stream";
    const url = new URL(name, location.href).href;
    return caches.open(CACHE)
      .then((cache) => cache.match(url).then((hit) => hit || cache.put(url,
        new Response(d.bytes, {headers: {"Content-Type": type, "Content-Length": String(d.bytes.length)}}))))
      .catch((e) => console.warn("[warning] " + name + " is not kept for offline play: " + e));
  }
  function registerWorker() {
    // Offline, the worker already installed serves the game; its update check would only fail.
    if (!("serviceWorker" in navigator) || location.protocol === "file:" || !navigator.onLine) return;
    Promise.all(["workshop.wasm", "data-core.data", "data-rest.data"].map(keepForOffline))
      .then(() => navigator.serviceWorker.register("sw.js"))
      .catch((e) => console.warn("[warning] no offline play: " + e));
  }

  // The rest of the data (the workshops' pictures) follows once the first screen is up; the
  // doors wait for it (rest.state: 0 arriving, 1 there, 2 failed). A download that brings no byte
  // for a minute counts as broken, as does one the browser sees cut; it is tried again when the
  // game asks (a door tapped) or the connection comes back.
  const REST_STALL_MS = 60000;
  const rest = {state: 0, received: 0, total: 0};
  let restLoading = false;
  let restStarted = false;
  function loadRest() {
    if (rest.state === 1 || restLoading) return;
    restLoading = true;
    rest.state = 0;
    const t0 = performance.now();
    console.log("workshop pictures: downloading data-rest.data");
    const d = Module.download("data-rest.data", REST_STALL_MS);
    d.onprogress = () => {
      rest.received = d.received;
      rest.total = d.total;
    };
    d.promise
      .then(() => Module.runPackage("data-rest.js"))
      .then(() => {
        rest.state = 1;
        rest.received = rest.total = d.received;
        state.restLoaded = true;
        console.log("workshop pictures: " + (d.received / 1e6).toFixed(1) + " MB in " +
                    ((performance.now() - t0) / 1000).toFixed(1) + " s");
        registerWorker();
      })
      .catch((e) => {
        rest.state = 2;
        console.warn("[warning] the workshop pictures did not come (" + (e && (e.message || e.name) || e) +
                     "); the doors wait for the connection");
      })
      .finally(() => {
        restLoading = false;
      });
  }
  function retryRest() {
    if (rest.state === 2) loadRest();
  }
  window.addEventListener("online", retryRest);

  // Saved progress and packs are kept even when the device runs short of room.
  function keepStorage() {
    if (navigator.storage && navigator.storage.persist) {
      state.persistAsked = true;
      navigator.storage.persisted()
        .then((already) => already || navigator.storage.persist())
        .then((granted) => {
          state.persistentStorage = !!granted;
        })
        .catch(() => {});
    }
  }

  function frame(screen, dialog, frames, fingers, pending, waiting) {
    state.doorWaiting = !!waiting;
    state.screen = screen;
    state.dialog = dialog;
    state.frames = frames;
    state.fingers = fingers;
    state.pending = pending;
    if (!state.hallShownMs && screen === "rm_menu" && !pending) state.hallShownMs = performance.now();
    // Once the first screen is up (the hall, or the language screen on a very first start), the
    // workshops' pictures follow.
    // (The bench scene draws none of them: its figure stays its own.)
    if (!restStarted && screen !== "rm_start" && screen !== "rm_swap" && screen !== "rm_bench_scene" &&
        !pending) {
      restStarted = true;
      loadRest();
      keepStorage();
    }
  }

  // The game has said goodbye: back past its own two places in the tab's history to the page
  // before it. A tab that began with the game has nothing before it; the game starts afresh.
  let leaving = false;
  function leave() {
    if (leaving) return;
    leaving = true;
    persist();
    let gone = false;
    window.addEventListener("pagehide", () => (gone = true), {once: true});
    history.go(-2);
    setTimeout(() => {
      if (!gone) location.reload();
    }, 1500);
  }

  const api = {
    leave: leave,
    persist: persist,
    fetchPack: fetchPack,
    cancelFetch: cancelFetch,
    fetch: idle,
    packList: [],
    frame: frame,
    rest: rest,
    retryRest: retryRest,
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    Module.preRunDone = true;
    // The hall's data first (the page fetches it while the game compiles).
    if (Module.coreReady) {
      addRunDependency("workshop-core");
      Module.coreReady.then(() => removeRunDependency("workshop-core"), () => {});
    }
    FS.mkdir(PRIVATE);
    FS.mkdir(DOWNLOADS);
    addRunDependency("workshop-storage");
    load(() => removeRunDependency("workshop-storage"));
    addRunDependency("workshop-packs");
    loadPackList(() => removeRunDependency("workshop-packs"));
  });

  // Log lines go to the console at their level.
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => {
    if (text.startsWith("[error]")) {
      state.errors.push(text);
      console.error(text);
    } else if (text.startsWith("[warning]")) {
      console.warn(text);
    } else {
      console.log(text);
    }
  };

  // The back gesture and Escape are the back key; the page itself is never left that way.
  history.pushState({workshop: true}, "");
  window.addEventListener("popstate", () => {
    history.pushState({workshop: true}, "");
    if (Module.calledRun) Module._workshop_back_key();
  });
  window.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && Module.calledRun) {
      e.preventDefault();
      Module._workshop_back_key();
    }
  }, true);

  // Browsers hold sound until the first touch; then the game's audio is let out. A hidden page
  // holds it again (the game's frames stop too, in the game) until the page is seen again.
  const audio = () => Module.SDL2 && Module.SDL2.audioContext;
  let unlocked = false;
  // The first touch also takes the whole screen where the browser allows it (an installed app
  // is fullscreen already).
  let askedFullscreen = false;
  const fullscreen = () => {
    if (askedFullscreen || document.fullscreenElement) return;
    askedFullscreen = true;
    const el = document.documentElement;
    const go = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!go) return;
    try {
      const p = go.call(el, {navigationUI: "hide"});
      if (p && p.then) p.then(() => (state.fullscreen = true), () => {});
    } catch (e) {}
  };
  const unlock = (e) => {
    if (e && (e.type === "touchend" || e.type === "pointerup")) fullscreen();
    unlocked = true;
    const ctx = audio();
    if (ctx && ctx.state !== "running" && !document.hidden && !upright.matches) ctx.resume();
  };
  for (const type of ["touchstart", "touchend", "pointerup", "keydown"]) {
    window.addEventListener(type, unlock, true);
  }
  // Held upright, the page shows its turn-the-tablet picture (web/index.html) over the game,
  // which waits meanwhile, frames and sound, as a hidden page does.
  const upright = window.matchMedia("(orientation: portrait) and (max-aspect-ratio: 9/10)");
  const held = () => document.hidden || upright.matches;
  const soundFollows = () => {
    const ctx = audio();
    if (!ctx) return;
    if (held()) {
      ctx.suspend();
    } else if (unlocked) {
      ctx.resume();
    }
  };
  const tellUpright = () => {
    state.upright = upright.matches;
    if (Module.calledRun && Module._workshop_upright) Module._workshop_upright(upright.matches ? 1 : 0);
    soundFollows();
  };
  upright.addEventListener("change", tellUpright);
  Module.postRun = Module.postRun || [];
  Module.postRun.push(tellUpright);
  document.addEventListener("visibilitychange", soundFollows);
  Object.defineProperty(state, "audio", {
    enumerable: true,
    get: () => (audio() ? audio().state : "none"),
  });

  // Saved files go to IndexedDB before the page goes away or hides.
  window.addEventListener("pagehide", () => persist());

  return api;
})();
