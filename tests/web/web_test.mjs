// The browser game in headless Chromium, played by touches only (scripts/web-test.sh):
//   node web_test.mjs URL SHOTS_DIR
// Every step leaves a screenshot in SHOTS_DIR; any error in the browser's console fails the run.
// Plans of the bot play through "?autoplay=PLAN&touch=relay": the game hands each touch its plan
// wants to this script, which makes it a real touch of the screen (DevTools' touch events).
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [url, shots] = process.argv.slice(2);
const base = url.endsWith("/") ? url : url + "/";
fs.mkdirSync(shots, {recursive: true});
const started = Date.now();
const problems = [];
const figures = {};

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
         "--window-size=1280,720", "--autoplay-policy=user-gesture-required"],
});
const consoleErrors = [];
let lastLine = "the start";  // the last line this test printed, to place a console error
const warnings = [];
// The browser's own line for a failed request, which the steps that break the network on purpose
// allow; the game's errors and the page's never.
let allowFailedLoads = false;
function watch(p) {
  p.on("console", (m) => {
    const text = m.text();
    if (m.type() === "warn" || m.type() === "warning") warnings.push(text);
    if (m.type() === "error" && !(allowFailedLoads && text.startsWith("Failed to load resource"))) {
      const where = m.location() && m.location().url;
      consoleErrors.push(text + (where ? ` (${where})` : "") + ` after "${lastLine}"`);
    }
    if (process.env.WEB_TEST_VERBOSE) console.log("  console." + m.type() + ": " + text);
  });
  p.on("pageerror", (e) => consoleErrors.push("page error: " + e.message));
}
// The page the steps play on (the refused-storage step swaps in pages of their own for a while).
let page = await browser.newPage();
await page.setViewport({width: 1280, height: 720, hasTouch: true});
let cdp = await page.createCDPSession();
watch(page);
// Headless Chromium lets sound out at once; a tablet's browser holds it until the first touch.
// The pages are given that browser's rule: every audio context starts held.
const holdSound = () => {
  const Real = window.AudioContext;
  if (!Real) return;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
  };
  window.webkitAudioContext = window.AudioContext;
};
await page.evaluateOnNewDocument(holdSound);
// Pages stay in the window, but for the one step that checks the first touch's fullscreen: once
// a page has been fullscreen, headless Chromium makes its touches uncancellable and logs each one.
const stayWindowed = () => {
  Element.prototype.requestFullscreen = () => Promise.reject(new DOMException("windowed", "NotAllowedError"));
};
await page.evaluateOnNewDocument(stayWindowed);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const missingPicture = (w) => w.includes("sprite load error") || /^\[warning\] skeleton /.test(w);
// The bytes the server has sent so far, by file ({path: [requests, bytes]}).
const served = async () => (await fetch(base + "__served")).json();
let step = 0;
function log(text) {
  lastLine = text;
  console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
}
// A page with its DevTools session and the fingers it holds down. The steps play on `cur`, the
// main page (the refused-storage step swaps in pages of its own for a while); the two toys are
// made on pages of their own beside the other steps.
const player = (pg, session) => ({page: pg, cdp: session, held: new Map()});
let cur = player(page, cdp);

async function shot(name, p = cur) {
  const file = path.join(shots, `${String(++step).padStart(2, "0")}-${name}.png`);
  await p.page.screenshot({path: file});
  return file;
}
let passed = 0;
function check(ok, what) {
  if (ok) {
    passed++;
  } else {
    problems.push(what);
  }
  log((ok ? "ok: " : "FAILED: ") + what);
}
const state = (p = cur) =>
  p.page.evaluate(() => Object.assign({}, window.workshopState, {relay: undefined}));

async function touch(e, p = cur) {
  const point = {x: e.x, y: e.y, id: e.finger, radiusX: 4, radiusY: 4, force: 1};
  if (e.kind === "start") p.held.set(e.finger, point);
  if (e.kind === "move") p.held.set(e.finger, point);
  if (e.kind === "end") p.held.delete(e.finger);
  const type = {start: "touchStart", move: "touchMove", end: "touchEnd"}[e.kind];
  await p.cdp.send("Input.dispatchTouchEvent", {type: type, touchPoints: [...p.held.values()]});
}
async function tapAt(x, y, p = cur) {
  await touch({kind: "start", finger: 9, x: x, y: y}, p);
  await sleep(80);
  await touch({kind: "end", finger: 9, x: x, y: y}, p);
}
// Makes the touches the page's plan handed over, then lets the game go on; their number.
async function relayOnce(p = cur) {
  const events = await p.page.evaluate(() => (window.workshopState ? window.workshopState.relay.splice(0) : []));
  for (const e of events) await touch(e, p);
  if (events.length > 0) await p.page.evaluate(() => { window.workshopState.relayWaiting = false; });
  return events.length;
}

// Runs the page until `done(state)` holds, making the touches the plan hands over.
async function play(until, timeoutMs, what, quiet = false, p = cur) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if ((await relayOnce(p)) === 0) {
      const s = await state(p);
      if (s && until(s)) return s;
      await sleep(10);
    }
  }
  if (!quiet) check(false, `${what} within ${timeoutMs / 1000} s (screen ${(await state(p)).screen})`);
  return null;
}
// Lets the page run for `ms`, making the touches its plan hands over.
async function relayFor(ms, p = cur) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if ((await relayOnce(p)) === 0) await sleep(10);
  }
}
async function open(query, p = cur) {
  p.held.clear();
  await p.page.goto(base + (query ? "?" + query : ""), {waitUntil: "load"});
}
// Waits until the game has run `n` more frames.
async function frames(n, what, p = cur) {
  const from = (await state(p)).frames;
  return play((s) => s.frames >= from + n, 20000, what, false, p);
}

const hall = (s) => s.screen === "rm_menu" && s.hallShownMs > 0;
// Presses Escape in the hall until the exit dialog is open (the fairy's introduction freezes the
// hall for its first seconds).
async function escapeToExit() {
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press("Escape");
    const s = await play((st) => st.dialog === "exit", 2500, "Escape opens the exit dialog", true);
    if (s) return s;
  }
  return null;
}

// Numbers about a picture of the screen: distinct colours, and the colour of a few places.
async function looks(file) {
  const data = fs.readFileSync(file).toString("base64");
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    for (let i = 0; i < px.length; i += 4 * 97) colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    const at = (fx, fy) => {
      const i = (Math.floor(fy * c.height) * c.width + Math.floor(fx * c.width)) * 4;
      return [px[i], px[i + 1], px[i + 2]];
    };
    // A few places on each door (the fairy may be flying over one of them).
    const door = (fx) => [0.45, 0.55, 0.65].flatMap((fy) => [-0.03, 0, 0.03].map((dx) => at(fx + dx, fy)));
    return {colours: colours.size, leftDoor: door(0.2), rightDoor: door(0.8)};
  }, data);
}
// The hall, a stage and the parents' area at one window shape, for a person to look at.
async function tour(language, width, height) {
  await page.setViewport({width: width, height: height, hasTouch: true});
  const tag = `${language}-${width}x${height}`;
  for (const [query, until, name] of [
      ["", hall, "hall"],
      ["autoplay=menu:solid&touch=relay", (s) => s.screen === "rm_8_solid_0" && !s.pending, "stage"],
      ["autoplay=gate&touch=relay", (s) => s.screen === "rm_parental" && !s.pending, "parents"]]) {
    await open(query);
    const s = await play(until, 90000, `the ${name} shows at ${tag}`);
    if (!s) continue;
    await play((st) => st.frames > s.frames + 150, 20000, `the ${name} settles`);
    const file = await shot(`tour-${tag}-${name}`);
    const look = await looks(file);
    check(look.colours > 150, `the ${name} is drawn at ${width}×${height} in ${language} (${look.colours} colours)`);
  }
  await page.setViewport({width: 1280, height: 720, hasTouch: true});
}
// The child's shelf in a window's picture: how much of a place's box (a toy's box standing on a
// bench, as the game's shelf table has it, its feet at `feetX`) differs between two pictures.
async function placeChange(fileA, fileB, feetX) {
  const a = fs.readFileSync(fileA).toString("base64");
  const b = fs.readFileSync(fileB).toString("base64");
  return page.evaluate(async (a64, b64, feetX) => {
    const pixels = async (b64) => {
      const img = new Image();
      img.src = "data:image/png;base64," + b64;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return {w: c.width, h: c.height, px: g.getImageData(0, 0, c.width, c.height).data};
    };
    const [pa, pb] = [await pixels(a64), await pixels(b64)];
    // Design units (1024 x 575, the whole design area in a 16:9 window): feet on the plank at
    // y 526, the box 54 x 60 above them.
    let changed = 0, total = 0;
    for (let y = Math.floor(466 / 575 * pa.h); y < 526 / 575 * pa.h; y++) {
      for (let x = Math.floor((feetX - 27) / 1024 * pa.w); x < (feetX + 27) / 1024 * pa.w; x++) {
        const i = (y * pa.w + x) * 4;
        const d = Math.abs(pa.px[i] - pb.px[i]) + Math.abs(pa.px[i + 1] - pb.px[i + 1]) +
                  Math.abs(pa.px[i + 2] - pb.px[i + 2]);
        if (d > 24) changed++;
        total++;
      }
    }
    return changed / total;
  }, a, b, feetX);
}
// Waits (up to two minutes: the workshops' pictures come down once the hall shows, and the
// software renderer is shared by several pages) until the first place shows a toy while the last
// place, empty, looks as in `empty` (so the hall is not still fading in); the last picture's
// share of each box that changed.
async function shelfToyShown(p, empty, name) {
  let first = 0;
  let last = 1;
  for (const end = Date.now() + 120000; Date.now() < end;) {
    const file = await shot(name, p);
    first = await placeChange(empty, file, 50);
    last = await placeChange(empty, file, 986);
    if (first > 0.2 && last < 0.05) break;
    fs.rmSync(file);
    step--;
    await sleep(2000);
  }
  return {first: first, last: last};
}
// A saved file as a page's IndexedDB holds it (null when it holds none).
const savedIn = (pg, name) => pg.evaluate((n) => new Promise((resolve) => {
  const open = indexedDB.open("workshop");
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const get = open.result.transaction(["files"], "readonly").objectStore("files").get(n);
    get.onsuccess = () => {
      const v = get.result;
      resolve(v && v.data ? new TextDecoder().decode(v.data) : null);
      open.result.close();
    };
    get.onerror = () => resolve(null);
  };
}), name);
// Makes and packs one toy on a page of its own. With `shelf`, the page's hall is pictured before,
// the toy is looked for in IndexedDB and on the shelf after a reload, and the page is kept open
// (returned) for the offline start; otherwise it is closed.
async function makeToy(plan, packaging, next, name, shelf = false) {
  const context = await browser.createBrowserContext();
  let keep = null;
  try {
    const pg = await context.newPage();
    // Small: the software renderer draws three pages at once here.
    await pg.setViewport({width: 640, height: 360, hasTouch: true});
    watch(pg);
    await pg.evaluateOnNewDocument(holdSound);
    await pg.evaluateOnNewDocument(stayWindowed);
    const p = player(pg, await pg.createCDPSession());
    let empty = null;
    if (shelf) {
      await open("", p);
      const h = await play(hall, 60000, `the ${name}'s hall shows`, false, p);
      if (h) {
        await play((st) => st.frames > h.frames + 150, 60000, "the hall settles", false, p);
        empty = await shot(`${name}-shelf-empty`, p);
      }
    }
    const t0 = Date.now();
    await open(`autoplay=${plan}&touch=relay`, p);
    const s = await play((st) => st.screen === packaging, 900000, `a ${name} reaches the packaging`, false, p);
    if (!s) return null;
    await play((st) => st.frames > s.frames + 150, 20000, "the packaging opens", false, p);
    await shot(`${name}-packaging`, p);
    const packed = await play((st) => st.screen === next, 300000, `the ${name} is packed`, false, p);
    if (packed) {
      await shot(`${name}-packed-next`, p);
      check(true, `a ${name} made and packed in ${((Date.now() - t0) / 1000).toFixed(0)} s`);
    }
    if (shelf && packed && empty) {
      let kept = null;
      for (const end = Date.now() + 10000; Date.now() < end && !kept;) {
        const text = await savedIn(pg, "shelf.json");
        const toys = text ? JSON.parse(text).toys : [];
        if (toys.length === 1) kept = toys[0];
        else await sleep(100);
      }
      check(kept !== null && kept.kind === "stuffed",
            `the packed ${name} is kept in IndexedDB (${JSON.stringify(kept)})`);
      const warned = warnings.length;
      await open("", p);
      const again = await play(hall, 60000, `the hall shows after the ${name}`, false, p);
      if (again) {
        const {first, last} = await shelfToyShown(p, empty, `${name}-on-the-shelf`);
        const standIns = warnings.slice(warned).filter(missingPicture);
        check(first > 0.2 && last < 0.05 && standIns.length === 0,
              `after a reload the ${name} stands on the shelf's first place ` +
              `(${(100 * first).toFixed(0)}% of its box changed, ${(100 * last).toFixed(0)}% of ` +
              `the empty last one; stand-in pictures: ${standIns.length ? standIns[0] : "none"})`);
        keep = {context: context, p: p, empty: empty};
      }
    }
  } catch (e) {
    problems.push(`making a ${name} failed: ` + (e && e.stack ? e.stack : e));
  } finally {
    if (!keep) await context.close();
  }
  return keep;
}
// A saved file as IndexedDB holds it (null when it holds none).
const readSaved = (name) => savedIn(page, name);
const readPrivate = (name) => page.evaluate((n) => {
  try { return FS.readFile("/private/" + n, {encoding: "utf8"}); } catch (e) { return null; }
}, name);

try {
  // 0. A tablet's first visits, each in a fresh profile (nothing cached, no service worker).
  const LEFT_DOOR = {x: 310, y: 340};
  // A page of its own in a new profile; `setup(pg)` runs before it opens.
  async function freshPage(setup, windowed = true) {
    const context = await browser.createBrowserContext();
    const pg = await context.newPage();
    await pg.setViewport({width: 1280, height: 720, hasTouch: true});
    watch(pg);
    await pg.evaluateOnNewDocument(holdSound);
    if (windowed) await pg.evaluateOnNewDocument(stayWindowed);
    if (setup) await setup(pg);
    return {context: context, p: player(pg, await pg.createCDPSession())};
  }
  // Taps a door until it answers: the hall's doors are dead while the fairy introduces it.
  async function tapDoorUntil(p, door, until, what) {
    for (const end = Date.now() + 60000; Date.now() < end;) {
      await tapAt(door.x, door.y, p);
      const s = await play(until, 1500, what, true, p);
      if (s) return s;
    }
    check(false, what);
    return null;
  }
  const inWorkshop = (s) => s.screen === "rm_8_solid_0" && !s.pending;

  // At 3 Mbit/s: the splash with its moving bar, the hall, and a door tapped while the
  // workshops' pictures are still coming, which leads in once they are there. Every byte the
  // server sends for this visit (the service worker's included) is counted.
  {
    const before = await served();
    const {context, p} = await freshPage(async (pg) => {
      const c = await pg.createCDPSession();
      await c.send("Network.enable");
      await c.send("Network.emulateNetworkConditions",
                   {offline: false, latency: 40, downloadThroughput: 3e6 / 8, uploadThroughput: 1e6 / 8});
    });
    try {
      const t0 = Date.now();
      await p.page.goto(base, {waitUntil: "load"});
      const bar = () => p.page.evaluate(() => {
        const b = document.getElementById("loading-bar");
        return b ? b.getBoundingClientRect().width : -1;
      });
      await sleep(2500);
      const w1 = await bar();
      await shot("splash", p);
      await sleep(2500);
      const w2 = await bar();
      const paint = await p.page.evaluate(() => {
        const e = performance.getEntriesByType("paint").find((x) => x.name === "first-contentful-paint");
        return e ? e.startTime : -1;
      });
      figures.slow_first_paint_ms = Math.round(paint);
      check(paint > 0 && paint < 1000 && w2 > w1 && w1 > 0,
            `at 3 Mbit/s the splash paints at ${Math.round(paint)} ms and its bar moves (${Math.round(w1)} → ${Math.round(w2)} px)`);
      const hallAt = await play(hall, 120000, "the hall shows at 3 Mbit/s", false, p);
      if (hallAt) {
        const bytes = await p.page.evaluate((t) => {
          const all = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
          return all.filter((e) => e.responseEnd <= t).reduce((sum, e) => sum + (e.transferSize || 0), 0);
        }, hallAt.hallShownMs);
        figures.slow_bytes_before_hall = bytes;
        figures.slow_first_hall_frame_ms = Math.round(hallAt.hallShownMs);
        log(`at 3 Mbit/s: ${(bytes / 1e6).toFixed(1)} MB and ${(hallAt.hallShownMs / 1000).toFixed(1)} s to the first hall frame`);
        const waiting = await tapDoorUntil(p, LEFT_DOOR, (s) => s.doorWaiting || inWorkshop(s),
                                           "a door tapped while the pictures come answers");
        if (waiting) {
          const tapped = Date.now();
          const early = await state(p);
          if (early.doorWaiting) {
            await relayFor(600, p);
            await shot("door-waits-for-pictures", p);
          }
          const inside = await play(inWorkshop, 120000, "the waiting door leads in", false, p);
          if (inside) {
            figures.door_tap_to_workshop_ms = Date.now() - tapped;
            await play((s) => s.frames > inside.frames + 90, 20000, "the stage opens", false, p);
            const file = await shot("door-led-in-after-pictures", p);
            const look = await looks(file);
            check(early.doorWaiting && look.colours > 150,
                  `the door waited for the pictures and led in ${((Date.now() - tapped) / 1000).toFixed(1)} s after the tap (${look.colours} colours)`);
          }
        }
        // The service worker, once the pictures are there, takes nothing the page already has.
        await p.page.evaluate(() => navigator.serviceWorker.ready);
        await sleep(1500);
        const after = await served();
        const count = (f) => ((after["/" + f] || [0, 0])[0] - (before["/" + f] || [0, 0])[0]);
        let total = 0;
        for (const [file, [, b]] of Object.entries(after)) total += b - ((before[file] || [0, 0])[1]);
        figures.first_visit_bytes = total;
        figures.first_visit_ms = Date.now() - t0;
        check(count("data-core.data") === 1 && count("data-rest.data") === 1 && count("workshop.wasm") === 1,
              `a first visit downloads each big file once: ${(total / 1e6).toFixed(1)} MB in all ` +
              `(data-core ${count("data-core.data")}, data-rest ${count("data-rest.data")}, wasm ${count("workshop.wasm")})`);
        const kept = await p.page.evaluate(() => window.workshopState.persistentStorage !== undefined &&
                                                 window.workshopState.persistAsked === true);
        check(kept, "the game asks the browser to keep its saved files (navigator.storage.persist)");
      }
    } finally {
      await context.close();
    }
  }

  // The pictures held back, then (in another fresh profile) the network cut after the hall: the
  // door waits; when the download breaks a tap says "no connection"; once the connection is back
  // the door leads in.
  for (const how of ["held", "cut"]) {
    let hold = how === "held";
    let cut = how === "cut";
    const held = [];
    const {context, p} = await freshPage(async (pg) => {
      await pg.setRequestInterception(true);
      pg.on("request", (r) => {
        if (!r.url().endsWith("/data-rest.data")) return r.continue();
        if (cut) return r.abort("internetdisconnected");
        if (hold) return held.push(r);
        return r.continue();
      });
    });
    allowFailedLoads = true;
    try {
      await open("", p);
      if (how === "held" && await play(hall, 60000, "the hall shows with the pictures held back", false, p)) {
        const waiting = await tapDoorUntil(p, LEFT_DOOR, (s) => s.doorWaiting, "the door waits while the pictures are held back");
        if (waiting) {
          await relayFor(3000, p);
          const s = await state(p);
          check(s.screen === "rm_menu" && s.doorWaiting, `held back, the door keeps the child in the hall (${s.screen})`);
          hold = false;
          for (const r of held.splice(0)) r.continue();
          const inside = await play(inWorkshop, 60000, "the held-back pictures arrive and the door leads in", false, p);
          check(inside !== null, "once the held-back pictures arrive the door leads in by itself");
        }
      }
      if (how === "cut" && await play(hall, 60000, "the hall shows before the cut", false, p)) {
        const dialog = await tapDoorUntil(p, LEFT_DOOR, (s) => s.dialog === "no_inet",
                                          "with the network cut a door says \"no connection\"");
        if (dialog) {
          await relayFor(800, p);
          await shot("door-no-connection", p);
          await p.page.keyboard.press("Escape");
          await play((s) => s.dialog === "", 5000, "the dialog closes", false, p);
          cut = false;
          // The connection comes back (the page hears it and fetches again).
          await p.page.evaluate(() => window.dispatchEvent(new Event("online")));
          await play((s) => s.restLoaded, 60000, "the pictures come once the connection is back", false, p);
          const inside = await tapDoorUntil(p, LEFT_DOOR, inWorkshop, "the door works again once the connection is back");
          check(inside !== null, "after a cut download the door works again once the connection is back");
        }
      }
    } finally {
      allowFailedLoads = false;
      await context.close();
    }
  }

  // The hall's data cut on its way at the very start: the splash stays and fetches it again.
  {
    let cuts = 0;
    const {context, p} = await freshPage(async (pg) => {
      await pg.setRequestInterception(true);
      pg.on("request", (r) => {
        if (r.url().endsWith("/data-core.data") && cuts++ === 0) return r.abort("connectionreset");
        return r.continue();
      });
    });
    allowFailedLoads = true;
    try {
      const warned = warnings.length;
      await open("", p);
      const s = await play(hall, 60000, "the hall shows after a cut start", false, p);
      const said = warnings.slice(warned).filter((w) => w.includes("data-core.data did not come"));
      check(s !== null && cuts === 2 && said.length === 1,
            `a start whose data is cut fetches it again and opens the hall (${cuts} requests, ${said.length} warning)`);
    } finally {
      allowFailedLoads = false;
      await context.close();
    }
  }

  // A browser without WebGL 2 (older tablets): a clear page in the device's language, nothing
  // of the game downloaded.
  for (const lang of ["en", "de"]) {
    const {context, p} = await freshPage(async (pg) => {
      await pg.evaluateOnNewDocument((l) => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === "webgl2" ? null : real.call(this, kind, ...rest);
        };
        delete window.WebGL2RenderingContext;
        Object.defineProperty(navigator, "languages", {get: () => [l + "-XX", "en"]});
      }, lang);
    });
    try {
      await open("", p);
      await sleep(1500);
      const page2 = await p.page.evaluate(() => {
        const el = document.getElementById("nogl");
        return {shown: !!el && getComputedStyle(el).display !== "none",
                title: (document.getElementById("nogl-title") || {}).textContent || "",
                lang: document.documentElement.lang};
      });
      const big = await p.page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name)
        .filter((n) => /data-core\.data|workshop\.wasm|workshop\.js/.test(n)).map((n) => n.split("/").pop()));
      await shot(`no-webgl2-${lang}`, p);
      check(page2.shown && page2.lang === lang && big.length === 0,
            `without WebGL 2 the page says so in ${lang} ("${page2.title}") and fetches nothing big (${big.join(", ") || "nothing"})`);
    } finally {
      await context.close();
    }
  }

  // The first touch takes the whole screen. A tablet held upright: a picture asks for it to be
  // turned; landscape shows the game.
  {
    const {context, p} = await freshPage(null, false);
    try {
      await open("", p);
      await play(hall, 60000, "the hall shows", false, p);
      await tapAt(640, 700, p);
      await play((s) => s.fullscreen, 5000, "the first touch takes the whole screen", true, p);
      const full = await p.page.evaluate(() => !!document.fullscreenElement);
      check((await state(p)).fullscreen && full, "the first touch takes the whole screen");
      const shown = () => p.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
      await p.page.setViewport({width: 800, height: 1280, hasTouch: true});
      await sleep(1200);
      const upright = await shown();
      await shot("portrait-turn-the-tablet", p);
      // The game waits behind the picture, and goes on once the tablet is turned.
      const a = await state(p);
      await sleep(1000);
      const b = await state(p);
      await p.page.setViewport({width: 1024, height: 768, hasTouch: true});
      await sleep(300);
      const flat = await shown();
      const on = await play((s) => s.frames > b.frames + 30, 10000, "the game goes on when turned", false, p);
      check(b.frames - a.frames <= 2 && on !== null,
            `upright the game waits (${b.frames - a.frames} frames in 1 s); turned it goes on`);
      await p.page.setViewport({width: 915, height: 412, hasTouch: true});
      await sleep(300);
      const phone = await shown();
      check(upright && !flat && !phone, `upright (800×1280) a picture asks to turn the tablet; at 1024×768 and 915×412 the game shows (${upright}, ${flat}, ${phone})`);
    } finally {
      await context.close();
    }
  }

  // 1. The hall, on a first visit: how much came down before it showed, and how soon.
  await open("");
  const first = await play(hall, 60000, "the hall shows");
  if (first) {
    const nav = await page.evaluate((t) => {
      const all = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
      return all.filter((e) => e.responseEnd <= t).reduce((sum, e) => sum + (e.transferSize || 0), 0);
    }, first.hallShownMs);
    figures.first_visit_bytes_before_hall = nav;
    figures.first_hall_frame_ms = Math.round(first.hallShownMs);
    check(nav <= 15e6, `first visit downloads ${(nav / 1e6).toFixed(1)} MB before the hall (at most 15)`);
    await play((s) => s.frames > first.frames + 240, 30000, "the hall plays on");
    const file = await shot("hall");
    const look = await looks(file);
    // The doors: a red one on the left, a blue one on the right.
    const reds = look.leftDoor.filter((c) => c[0] > c[2] + 40).length;
    const blues = look.rightDoor.filter((c) => c[2] > c[0] + 40).length;
    const red = reds >= 6;
    const blue = blues >= 6;
    check(look.colours > 200 && red && blue,
          `the hall is drawn with its doors (${look.colours} colours, ${reds} of 9 places red on the left, ${blues} of 9 blue on the right)`);

    // Sound waits for the first touch; six fingers on the floor of the hall, of which the game
    // takes five; they move and lift together.
    check((await state()).audio === "suspended", `no sound before the first touch (${(await state()).audio})`);
    const floor = [0.34, 0.40, 0.46, 0.52, 0.58, 0.64].map((fx, i) => ({finger: i, x: fx * 1280, y: 0.96 * 720}));
    for (const f of floor) await touch(Object.assign({kind: "start"}, f));
    await frames(6, "fingers down");
    const down = (await state()).fingers;
    for (const f of floor) await touch(Object.assign({kind: "move"}, f, {x: f.x + 12, y: f.y - 6}));
    await frames(3, "fingers moved");
    const moved = (await state()).fingers;
    for (const f of floor) await touch(Object.assign({kind: "end"}, f));
    await frames(6, "fingers up");
    const up = (await state()).fingers;
    check(down === 5 && moved === 5 && up === 0,
          `six fingers on the screen: the game holds five, keeps them as they move and lets all go (${down}, ${moved}, ${up})`);
    await play((s) => s.audio === "running", 5000, "the sound starts");
    check((await state()).audio === "running", "the first touch lets the sound out");

    // Escape is the back key: in the hall it opens the exit dialog, which its close button shuts.
    const exit = await escapeToExit();
    check(exit !== null, "Escape opens the exit dialog in the hall");
    if (exit) {
      await frames(40, "the dialog settles");
      await shot("hall-exit-dialog");
      await tapAt(1103, 137);  // the dialog's close button
      const closed = await play((s) => s.dialog === "", 5000, "the close button shuts the dialog");
      check(closed !== null && closed.screen === "rm_menu", "a tap on its close button shuts it");
    }

    // A hidden page runs no frames and holds its sound; seen again, it goes on.
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(300);
    const hidden = await page.evaluate(() => document.hidden);
    const before = await state();
    await sleep(1500);
    const during = await state();
    await page.bringToFront();
    await other.close();
    const seen = await play((s) => s.frames > during.frames + 30, 10000, "the game goes on when seen again");
    check(hidden && during.frames - before.frames <= 2 && during.audio === "suspended" &&
          seen !== null && seen.audio === "running",
          `hidden, the game stops (${during.frames - before.frames} frames in 1.5 s, sound ${during.audio}); ` +
          `seen again it goes on (sound ${seen && seen.audio})`);
  }

  // 2. One toy of each kind made and packed, each on a page of its own while the steps below
  // go on (the game plays at its own pace, voice lines and all: some minutes a toy).
  const toys = Promise.all([
    makeToy("solid:4", "rm_8_solid_packaging", "rm_8_solid_0", "solid-toy"),
    makeToy("stuffed", "rm_8_stuffed_packaging", "rm_8_stuffed_0", "stuffed-toy", true)]);

  // Both doors.
  for (const [plan, screen, name] of [["menu:stuffed", "rm_8_stuffed_0", "right-door"],
                                      ["menu:solid", "rm_8_solid_0", "left-door"]]) {
    await open(`autoplay=${plan}&touch=relay`);
    const s = await play((st) => st.screen === screen && !st.pending, 90000, `the ${name} leads in`);
    if (s) {
      await play((st) => st.frames > s.frames + 120, 20000, "the stage opens");
      await shot(name);
      check(true, `the ${name} leads to ${screen}`);
      // The browser's back gesture is the back key too: on a stage it opens the pause, and
      // Escape there closes it again.
      await page.evaluate(() => history.back());
      const paused = await play((st) => st.screen === "rm_pause", 10000, "the back gesture opens the pause");
      if (paused) {
        await frames(40, "the pause settles");
        await page.keyboard.press("Escape");
        const back = await play((st) => st.screen === screen, 10000, "Escape closes the pause");
        check(back !== null && page.url().includes(`autoplay=${plan}`),
              `on ${screen} the back gesture opens the pause and Escape closes it; the page stays`);
      }
    }
  }
  // 3. The pause over a stage, and Play.
  await open("autoplay=pause&touch=relay");
  const paused = await play((s) => s.screen === "rm_pause", 120000, "the pause opens");
  if (paused) {
    await play((s) => s.frames > paused.frames + 30, 10000, "the pause settles");
    await shot("pause");
    const back = await play((s) => s.screen.startsWith("rm_8_solid"), 60000, "Play goes back to the stage");
    if (back) {
      await shot("pause-play");
      check(true, "Play returns to the stage it paused");
    }
  }

  // 4. The parents' gate, the sound switched off, and a reload that keeps it.
  await open("autoplay=parents&touch=relay");
  const parental = await play((s) => s.screen === "rm_parental", 90000, "the gate leads to the parents' area");
  if (parental) {
    // The area slides in, then the plan taps the sound switch.
    let settings = {};
    for (const end = Date.now() + 30000; Date.now() < end && Number(settings.sound) !== 0;) {
      await relayFor(250);
      settings = JSON.parse((await readPrivate("setting.json")) || "{}");
    }
    let kept = {};
    for (const end = Date.now() + 10000; Date.now() < end && Number(kept.sound) !== 0;) {
      await sleep(100);
      kept = JSON.parse((await readSaved("setting.json")) || "{}");
    }
    await frames(30, "the switch shows its new state");
    await shot("parents-sound-off");
    check(Number(settings.sound) === 0 && Number(kept.sound) === 0,
          `sound is off in the saved settings and in IndexedDB's copy (${JSON.stringify(kept)})`);
    // The privacy link (design 760, 465; the 1280 x 720 page shows the design area at 1.25)
    // opens the game's own page of the site in a new tab.
    const opened = browser.waitForTarget((t) => t.url().includes("/pages/privacy_en.html"),
                                         {timeout: 15000}).catch(() => null);
    await tapAt(760 * 1.25, 465 * 1.25);
    const target = await opened;
    let heading = "";
    if (target) {
      const tab = await target.page();
      if (tab) {
        await tab.waitForSelector("h1", {timeout: 10000}).catch(() => null);
        heading = await tab.evaluate(() => (document.querySelector("h1") || {}).textContent || "");
        await tab.close();
      }
    }
    check(heading === "Privacy policy",
          `the privacy link opens the game's privacy page of the site (${target ? target.url() : "none"})`);
  }
  await open("");
  const again = await play(hall, 60000, "the hall shows after a reload");
  if (again) {
    const settings = JSON.parse((await readPrivate("setting.json")) || "{}");
    check(Number(settings.sound) === 0, "after a reload the sound is still off");
    await shot("reload-settings-kept");
    // Quitting: the back key on the exit dialog says goodbye and leaves the game for the page
    // before it (the parents' visit above).
    if (await escapeToExit()) {
      await frames(20, "the dialog opens");
      await page.keyboard.press("Escape");
    }
    for (const end = Date.now() + 30000; Date.now() < end && !page.url().includes("autoplay=parents");) {
      await sleep(100);
    }
    check(page.url().includes("autoplay=parents"),
          `quitting from the exit dialog leaves the game for the page before it (${page.url()})`);
  }

  // Storage the browser refuses (private mode, blocked site data) or never answers: the game
  // starts with its defaults and says why in one warning, with no error.
  for (const [why, refuse] of [
      ["refused", () => { indexedDB.open = () => { throw new DOMException("blocked", "SecurityError"); }; }],
      ["silent", () => { indexedDB.open = () => ({}); }]]) {
    const mainPage = page;
    const mainCdp = cdp;
    const mainPlayer = cur;
    const context = await browser.createBrowserContext();
    try {
      page = await context.newPage();
      await page.setViewport({width: 1280, height: 720, hasTouch: true});
      cdp = await page.createCDPSession();
      cur = player(page, cdp);
      watch(page);
      await page.evaluateOnNewDocument(refuse);
      const warned = warnings.length;
      await open("");
      const s = await play(hall, 30000, `the hall shows with storage ${why}`);
      const said = warnings.slice(warned).filter((w) => w.includes("saved progress is off"));
      const settings = JSON.parse((await readPrivate("setting.json")) || "{}");
      check(s !== null && s.storage.startsWith("off:") && said.length === 1 && Number(settings.sound) !== 0,
            `storage ${why}: the hall opens with the defaults (sound ${settings.sound}) and one warning (${said[0] || "none"})`);
      if (s) await shot(`storage-${why}-hall`);
    } finally {
      await context.close();
      page = mainPage;
      cdp = mainCdp;
      cur = mainPlayer;
    }
  }

  // The hall, a stage and the parents' area in English, at a wide and at a 4:3 window.
  await tour("en", 1280, 720);
  await tour("en", 1024, 768);

  // 5. A language pack over the network, with its progress bar (the network slowed down so that
  // the bar can be seen filling).
  await page.emulateNetworkConditions({download: 1.5e6, upload: 1e6, latency: 20});
  let packLines = 0;
  const countLines = (m) => { if (m.text().includes("pack")) packLines++; };
  page.on("console", countLines);
  await open("autoplay=language:de&touch=relay");
  const progress = await (async () => {
    const end = Date.now() + 120000;
    while (Date.now() < end) {
      await relayOnce();
      const f = await page.evaluate(() => Module.workshop && Module.workshop.fetch &&
        {state: Module.workshop.fetch.state, received: Module.workshop.fetch.received, total: Module.workshop.fetch.total});
      if (f && f.state === 1 && f.total > 0 && f.received > f.total * 0.3) return f;
      await new Promise((r) => setTimeout(r, 20));
    }
    return null;
  })();
  check(progress !== null, "the pack's download reports its progress");
  if (progress) await shot("pack-progress");
  await page.emulateNetworkConditions(null);
  const installed = await play((s) => s.screen === "rm_menu" && s.frames > 0, 180000, "the pack installs and the hall opens in German");
  if (installed) {
    await play((s) => s.frames > installed.frames + 120, 20000, "the hall greets");
    await shot("pack-installed-hall");
    const manifest = await readPrivate("packs/de/.pack.json");
    check(manifest !== null, "the German pack is in the saved files");
    const settings = JSON.parse((await readPrivate("setting.json")) || "{}");
    check(settings.lang === "de", `the game plays in German now (${settings.lang})`);
  }
  page.off("console", countLines);
  check(packLines <= 8, `the pack's download logs its start and end, not its progress (${packLines} lines)`);

  // The same German hall, stage and parents' area.
  await tour("de", 1280, 720);
  await tour("de", 1024, 768);

  // A pack the page does not have, one damaged on the way and one whose connection goes in the
  // middle: each ends in the "no connection" dialog over the language buttons, and nothing of
  // it is installed. (The service worker is bypassed so that the test sees the pack's requests.)
  const realTar = await (await fetch(base + "packs/fr.tar")).arrayBuffer();
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  let breakPack = "";
  const onRequest = (request) => {
    const u = request.url();
    if (breakPack === "missing" && u.includes("/packs/fr.")) {
      request.respond({status: 404, contentType: "text/plain", body: "no such pack"});
    } else if (breakPack === "damaged" && u.endsWith("/packs/fr.tar")) {
      const bytes = Buffer.from(realTar);
      bytes[Math.floor(bytes.length / 2)] ^= 0xff;
      request.respond({status: 200, contentType: "application/x-tar", body: bytes});
    } else {
      request.continue();
    }
  };
  page.on("request", onRequest);
  allowFailedLoads = true;
  for (const how of ["missing", "damaged", "cut"]) {
    breakPack = how;
    if (how === "cut") {
      await page.emulateNetworkConditions({download: 1.5e6, upload: 1e6, latency: 20});
    }
    await open("autoplay=language:fr&touch=relay");
    if (how === "cut") {
      const started = await play((s) => s.screen === "rm_langSel", 90000, "the language screen opens");
      if (started) {
        const end = Date.now() + 60000;
        let f = null;
        while (Date.now() < end) {
          await relayOnce();
          f = await page.evaluate(() => Module.workshop.fetch &&
            {state: Module.workshop.fetch.state, received: Module.workshop.fetch.received, total: Module.workshop.fetch.total});
          if (f && f.state === 1 && f.total > 0 && f.received > f.total * 0.1) break;
          await sleep(20);
        }
        await page.setOfflineMode(true);
      }
    }
    const dialog = await play((s) => s.screen === "rm_langSel" && s.dialog === "no_inet", 90000,
                              `the ${how} pack ends in the "no connection" dialog`);
    if (dialog) {
      await frames(60, "the dialog settles");
      await shot(`pack-${how}-no-connection`);
      const installed = await readPrivate("packs/fr/.pack.json");
      const settings = JSON.parse((await readPrivate("setting.json")) || "{}");
      check(installed === null && settings.lang === "de",
            `a ${how} pack says "no connection", installs nothing and keeps German (${settings.lang})`);
    }
    if (how === "cut") {
      await page.setOfflineMode(false);
      await page.emulateNetworkConditions(null);
    }
  }
  breakPack = "";
  allowFailedLoads = false;
  page.off("request", onRequest);
  await page.setRequestInterception(false);
  await page.setBypassServiceWorker(false);

  // The bench scene's frames per second in this browser, at the desktop bench's window, beside
  // the desktop build's own figure on this machine (figures, not checks); it draws its real art.
  await page.setViewport({width: 1280, height: 800, hasTouch: true});
  const benchWarned = warnings.length;
  await open("bench=1");
  if (await play((s) => s.screen === "rm_bench_scene" && s.frames > 60, 60000, "the bench scene runs")) {
    await sleep(2000);
    const a = await state();
    const t0 = Date.now();
    await sleep(5000);
    const b = await state();
    figures.bench_fps = Math.round((10 * (b.frames - a.frames) * 1000) / (Date.now() - t0)) / 10;
    if (process.env.DESKTOP_BENCH_FPS) figures.desktop_bench_fps = Number(process.env.DESKTOP_BENCH_FPS);
    await shot("bench-scene");
    const missing = warnings.slice(benchWarned).filter(missingPicture);
    check(missing.length === 0, `the bench scene draws its own pictures (${missing.length} missing-picture warnings)`);
  }
  await page.setViewport({width: 1280, height: 720, hasTouch: true});

  const [, shelfPage] = await toys;

  // 6. No network: the game still starts, and a missing pack says "no connection".
  await new Promise((r) => setTimeout(r, 1500));  // the service worker has cached this build
  const sw = await page.evaluate(async () => {
    const r = await navigator.serviceWorker.ready;
    return !!r.active;
  });
  check(sw, "the service worker is active");
  // With the network cut the browser logs its own line for a request the game makes (a page
  // served by the worker may still be told it is online); the game's own errors still count.
  allowFailedLoads = true;
  await page.setOfflineMode(true);
  await open("");
  const offline = await play(hall, 60000, "the hall shows without a network");
  if (offline) {
    await play((s) => s.frames > offline.frames + 120, 20000, "the hall plays offline");
    await shot("offline-hall");
    check(true, "the game starts without a network");
  }
  await open("autoplay=language:fr&touch=relay");
  const noNet = await play((s) => s.screen === "rm_langSel", 90000, "the language screen opens offline");
  if (noNet) {
    const dialog = await play((s) => s.dialog === "no_inet", 30000, "the tap on a missing pack offline");
    if (dialog) {
      await frames(60, "the dialog settles");
      await shot("offline-no-connection");
      check(true, "offline, a tap on a missing pack says \"no connection\"");
    }
  }
  await page.setOfflineMode(false);

  // The stuffed toy's own page started again without a network: the toy is still on the shelf.
  if (shelfPage) {
    const p = shelfPage.p;
    try {
      await p.page.evaluate(async () => { await navigator.serviceWorker.ready; });
      await new Promise((r) => setTimeout(r, 1500));  // the worker has cached this build
      await p.page.setOfflineMode(true);
      const warned = warnings.length;
      await open("", p);
      const s = await play(hall, 60000, "the toy's hall shows without a network", false, p);
      if (s) {
        const {first, last} = await shelfToyShown(p, shelfPage.empty, "offline-shelf");
        const standIns = warnings.slice(warned).filter(missingPicture);
        check(first > 0.2 && last < 0.05 && standIns.length === 0,
              `offline, the kept toy still stands on the shelf (${(100 * first).toFixed(0)}% of ` +
              `its box changed, ${(100 * last).toFixed(0)}% of the empty last one; stand-in ` +
              `pictures: ${standIns.length ? standIns[0] : "none"})`);
      }
    } finally {
      await shelfPage.context.close();
    }
  }
  allowFailedLoads = false;
} catch (e) {
  problems.push("the test itself failed: " + (e && e.stack ? e.stack : e));
} finally {
  await browser.close();
}

for (const e of consoleErrors) problems.push("console error: " + e);
// A stand-in for a missing picture is a fault wherever it shows, not only on the bench.
for (const w of [...new Set(warnings.filter(missingPicture))]) problems.push("missing picture: " + w);
figures.web_test_seconds = Math.round((Date.now() - started) / 1000);
console.log(JSON.stringify({figures: figures, problems: problems, screenshots: shots}));
console.log(`browser: ${passed} passed, ${problems.length} failed`);
process.exit(problems.length === 0 ? 0 : 1);
