//# allFunctionsCalledOnLoad
// The line above, first in pyrolune.js, has the browser compile all of the
// glue while it streams in, off the main thread: the start calls most of its
// functions, each of which would otherwise be compiled at its first call.
