// Registers the worker that keeps the page's files, so that the calculator
// also opens without the network. Once the page has loaded and the program
// waits for its first input (its mark "pyrolune-running"), so that the
// worker, which fetches every file again to keep it, takes nothing from the
// start. A page the worker already serves asks for a new build at once (the
// browser itself waits until the worker has been idle); with the network gone
// there is none to be had.
"use strict";
if ("serviceWorker" in navigator) {
  var pageLoaded = new Promise(function(resolve) {
    window.addEventListener("load", resolve);
  });
  var programRunning = new Promise(function(resolve) {
    new PerformanceObserver(function(marks, observer) {
      if (marks.getEntriesByName("pyrolune-running").length) {
        observer.disconnect();
        resolve();
      }
    }).observe({type: "mark", buffered: true});
  });
  Promise.all([pageLoaded, programRunning]).then(function() {
    var kept = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.register("service-worker.js").then(function(registration) {
      if (kept) return registration.update().catch(function() {});
    }, function(error) {
      console.warn("Pyrolune will not open without the network:", error);
    });
  });
}
