// Keeps the page's files for use without the network: the files the page
// needs to start are fetched into the cache at the first visit, any other
// file of the folder as the page asks for it, and every request of the
// folder is answered from the cache first. The build puts VERSION (a digest
// of the folder's files) and PRECACHE before this text, so that a new build
// takes a new cache and the old one goes.
/* global VERSION, PRECACHE */
"use strict";
var CACHE = "pyrolune-" + VERSION;

self.addEventListener("install", function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    // Checked with the server, not taken from the browser's own cache: a
    // new build's files, not those of the last.
    return cache.addAll(PRECACHE.map(function(url) {
      return new Request(url, {cache: "no-cache"});
    }));
  }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf("pyrolune-") === 0 && name !== CACHE;
    }).map(function(name) {
      return caches.delete(name);
    }));
  }).then(function() {
    return self.clients.claim();
  }));
});

function fromNetwork(request) {
  return fetch(request).then(function(response) {
    if (response.status === 200 && response.type === "basic") {
      var copy = response.clone();
      caches.open(CACHE).then(function(cache) { cache.put(request, copy); });
    }
    return response;
  });
}

self.addEventListener("fetch", function(event) {
  var request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(request, {ignoreSearch: true}).then(function(cached) {
      if (cached) return cached;
      // The page under any of its names (the folder, index.html) is the one
      // the cache holds as the folder.
      if (request.mode === "navigate") {
        return fromNetwork(request).catch(function() { return cache.match("./"); });
      }
      return fromNetwork(request);
    });
  }));
});
