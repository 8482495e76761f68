// The service worker of the series' pages: it keeps a copy of each page's
// files once the page has been opened, so that a class goes on when the
// network drops. Reloading offline runs the menu and every lesson already
// opened; a lesson never opened says it is not installed, as the menu says
// of a missing one.
//
// Online, every file still comes from the server (a rebuilt page is what
// the next load shows) and the copy is brought up to date; the copy is used
// when the server cannot be reached, or does not answer in time.

'use strict';

const kCache = 'nubelia-pages';
// How long an answer from the server is waited for before the copy is used.
const kPatienceMs = 6000;

self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

// The copy is kept under the file's address without its query: the pages
// take their options in the query.
function keyOf(url) {
  const address = new URL(url, self.location.href);
  address.search = '';
  address.hash = '';
  return address.href;
}

function sameOrigin(url) {
  return new URL(url, self.location.href).origin === self.location.origin;
}

// A page names the files it was loaded from, before the worker could see
// them; those not kept yet are fetched and kept.
self.addEventListener('message', (event) => {
  const files = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(files.map((file) => {
    const key = keyOf(file);
    if (!sameOrigin(key)) return null;
    return cache.match(key).then((kept) => kept || fetch(key, { cache: 'no-cache' }).then((response) => {
      if (response.ok) return cache.put(key, response);
      return null;
    }).catch(() => null));
  }))));
});

async function fetchAndKeep(request, key) {
  const response = await fetch(request);
  if (request.method === 'GET' && response.ok) {
    const cache = await caches.open(kCache);
    await cache.put(key, response.clone());
  }
  return response;
}

function withPatience(promise) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the server did not answer')), kPatienceMs);
    promise.then((value) => { clearTimeout(timer); resolve(value); }, (error) => { clearTimeout(timer); reject(error); });
  });
}

// A copy answers a HEAD (the menu asks whether a lesson is there) without its body.
function fromCopy(kept, request) {
  if (request.method !== 'HEAD') return kept;
  return new Response(null, { status: kept.status, statusText: kept.statusText, headers: kept.headers });
}

async function answer(request) {
  const key = keyOf(request.url);
  const kept = await caches.match(key);
  if (!kept) {
    try {
      return await fetchAndKeep(request, key);
    } catch (error) {
      return new Response('NUBELIA: sem rede, e esta página ainda não foi aberta neste navegador.\n', {
        status: 503, headers: { 'Content-Type': 'text/plain; charset=utf-8' },
      });
    }
  }
  try {
    return await withPatience(fetchAndKeep(request, key));
  } catch (error) {
    return fromCopy(kept, request);
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if ((request.method !== 'GET' && request.method !== 'HEAD') || !sameOrigin(request.url)) return;
  event.respondWith(answer(request));
});
