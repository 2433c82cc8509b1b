// The game offline: every file of one build goes into one cache named after the build, all or
// nothing, at install; the page is served from that cache first. A new build installs beside the
// old one and, once active, removes it, so a page always loads one build's script and module. The
// fonts of single languages are not fetched at install: each goes into the cache once its language
// has asked for it.
const kCache = 'beadshop-@VERSION@';
const kFiles = @FILES@;
const kOnUse = @ON_USE@;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Names with a content hash may come from the browser's HTTP cache; the others are asked for
    // again, so the page cached here is this build's.
    const hashed = /\.[0-9a-f]{12}\./;
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: hashed.test(file) ? 'default' : 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('beadshop-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page hands over the language fonts it fetched before this worker took it over.
self.addEventListener('message', (event) => {
  const keep = (event.data?.keep ?? []).filter((name) => kOnUse.includes(name));
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(keep)));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // Any address of the page ("./", "?level=3") is the cached page.
    const cached = request.mode === 'navigate' ? await cache.match('./') : await cache.match(request);
    if (cached) return cached;
    const response = await fetch(request);
    const name = new URL(request.url).pathname.split('/').pop();
    if (response.ok && kOnUse.includes(name)) await cache.put(request, response.clone());
    return response;
  })());
});
