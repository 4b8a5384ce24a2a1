// The page's side of accessibility.cpp: roles, names and the announcer.
mergeInto(LibraryManager.library, {
  // The label itself is a status that is not live: it leaves the tree while a
  // box is up and comes back after, and a live region's coming back would be
  // told as new text. What is told goes through the announcer instead, a
  // polite live region outside the windows that only the core's Announce fills.
  MakeLiveRegion: function(id, name) {
    var W = Module.pyrolune;
    var element = W.elements[id];
    element.setAttribute("role", "status");
    element.setAttribute("aria-live", "off");
    element.setAttribute("aria-label", UTF8ToString(name));
    if (W.announcer) return;
    W.announcer = document.createElement("div");
    W.announcer.className = "announcer";
    W.announcer.setAttribute("aria-live", "polite");
    W.announcer.setAttribute("aria-atomic", "true");
    document.body.append(W.announcer);
  },
  AnnounceText: function(text) {
    Module.pyrolune.announcer.textContent = UTF8ToString(text);
  },
  NameElement: function(id, name) {
    var element = Module.pyrolune.elements[id];
    var target = element.matches("input, textarea, button, [role=radiogroup]") ? element :
                 (element.querySelector("input") || element);
    target.setAttribute("aria-label", UTF8ToString(name));
  },
  MakeRadioGroup: function(id) {
    Module.pyrolune.elements[id].setAttribute("role", "radiogroup");
  }
});
