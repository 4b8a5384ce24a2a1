// The page's side of locale.cpp: the browser's thousands separator and its
// announced language changes.
/* global Report, CopyToProgram */
mergeInto(LibraryManager.library, {
  GroupSeparator__deps: ["$CopyToProgram"],
  GroupSeparator: function() {
    var separator = ",";
    try {
      var parts = new Intl.NumberFormat(undefined, {useGrouping: true}).formatToParts(1234567);
      var group = parts.find(function(part) { return part.type === "group"; });
      separator = group ? group.value : "";
    } catch (error) {
      // No grouping to be read: the separator stays ",".
    }
    return CopyToProgram(separator);
  },
  ListenForLanguageChange__deps: ["$Report"],
  ListenForLanguageChange: function() {
    var W = Module.pyrolune;
    window.addEventListener("languagechange", function() {
      W.deliver({kind: Report.RegionalSettingsChanged, element: -1});
    });
  }
});
