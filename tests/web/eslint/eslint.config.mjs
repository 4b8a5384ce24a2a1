// The page's JavaScript: the web back end's libraries, which Emscripten
// merges into the program's script at link time, and the page's own files.
// Run from the source folder (tests/web/CMakeLists.txt). Scripts, not modules,
// and no syntax newer than Emscripten's own JavaScript optimiser reads.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    languageOptions: {ecmaVersion: 2021, sourceType: "script", globals: globals.browser},
    rules: {
      "eqeqeq": "error",
      "no-shadow": "error",
      "no-unused-vars": ["error", {caughtErrors: "none"}],
    },
  },
  {
    // What Emscripten gives a library: the means of adding to it at link
    // time, and the runtime its functions run in. Each file names the
    // library's own items it uses (/* global */).
    files: ["toolkit/web/*.js"],
    languageOptions: {
      globals: {
        mergeInto: "readonly",
        LibraryManager: "readonly",
        Module: "readonly",
        Asyncify: "readonly",
        HEAP32: "readonly",
        UTF8ToString: "readonly",
        lengthBytesUTF8: "readonly",
        stringToUTF8: "readonly",
        _malloc: "readonly",
      },
    },
  },
  {
    files: ["app/web/service-worker.js"],
    languageOptions: {globals: globals.serviceworker},
  },
];
