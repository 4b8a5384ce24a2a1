// Registers the worker that keeps the page's files, so that the calculator
// also opens without the network. The page loads this once the program
// waits for its first input, and the worker, which fetches every file again
// to keep it, starts once the page has loaded, so that neither takes
// anything from the start. A page the worker already serves asks for a new
// build at once (the browser itself waits until the worker has been idle);
// with the network gone there is none to be had.
"use strict";
if ("serviceWorker" in navigator) {
  var pageLoaded = document.readyState === "complete" ? Promise.resolve() :
    new Promise(function(resolve) {
      window.addEventListener("load", resolve);
    });
  pageLoaded.then(function() {
    var kept = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.register("service-worker.js").then(function(registration) {
      if (kept) return registration.update().catch(function() {});
    }, function(error) {
      console.warn("Pyrolune will not open without the network:", error);
    });
  });
}
