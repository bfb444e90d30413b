// Offline play: every file of this build is kept in a cache named after the build, and answered
// from it first; a new build's worker fills its own cache and drops the old ones. Language packs
// need no copy here: once installed they live in the game's saved files (IndexedDB).
const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = "workshop-" + BUILD;

// The page has already put the big files it fetched itself (the game, its data) into this
// build's cache; only what is not there yet comes down again.
self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => Promise.all(FILES.map((file) => cache.match(file).then((hit) => {
        if (hit) return null;
        return fetch(file, {cache: "no-cache"}).then((response) => {
          if (!response.ok) throw new Error(file + ": HTTP " + response.status);
          return cache.put(file, response);
        });
      }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((n) => n.startsWith("workshop-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  const path = new URL(request.url).pathname;
  // Packs are fetched from the network only: a pack half in a cache would help nobody, and the
  // game says "no connection" when there is none. Their list is kept for offline starts.
  if (path.includes("/packs/") && !path.endsWith("/packs/index.json")) return;
  if (path.endsWith("/packs/index.json")) {
    event.respondWith(
      fetch(request).then((response) => {
        const copy = response.clone();
        if (response.ok) caches.open(CACHE).then((cache) => cache.put(request, copy));
        return response;
      }).catch(() => caches.match(request, {ignoreSearch: true}).then(
        (hit) => hit || new Response("[]", {headers: {"Content-Type": "application/json"}}))));
    return;
  }
  event.respondWith(
    caches.match(request, {ignoreSearch: true}).then((hit) => hit || fetch(request)));
});
