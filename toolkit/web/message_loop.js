// The page's side of message_loop.cpp: the program's wait for the page's next
// report, and the reading of the report it was woken for.
/* global Field, CopyToProgram */
mergeInto(LibraryManager.library, {
  WaitForPage: function() {
    var W = Module.pyrolune;
    W.sleep(function(wakeUp) {
      if (W.queue.length) {
        W.pending = W.queue.shift();
        W.used = 1;
        wakeUp();
        return;
      }
      W.wake = wakeUp;
    });
  },
  // The report's properties are named as the fields, in lower camel case.
  ReportNumber__deps: ["$Field"],
  ReportNumber: function(field) {
    var name = Object.keys(Field).find(function(each) { return Field[each] === field; });
    var value = Module.pyrolune.pending[name.charAt(0).toLowerCase() + name.slice(1)];
    return value === undefined ? -1 : value;
  },
  ReportText__deps: ["$CopyToProgram"],
  ReportText: function() {
    return CopyToProgram(Module.pyrolune.pending.text || "");
  },
  // The press ended already (a box it opened took the release): nothing is
  // shown pressed and no release is reported.
  EndPress: function() {
    var W = Module.pyrolune;
    if (W.pressed) W.pressed.element.classList.remove("down");
    W.pressed = null;
  },
  AnswerKey: function(used) {
    Module.pyrolune.used = used;
  }
});
