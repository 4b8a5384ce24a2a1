# Every target of ours compiles with the same strict warnings, as errors.
add_library(pyrolune_warnings INTERFACE)
target_compile_options(pyrolune_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Werror)
