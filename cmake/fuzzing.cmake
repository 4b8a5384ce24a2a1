# The fuzz build: clang's libFuzzer with ASan and UBSan. Everything compiled
# here carries the fuzzer's coverage counters; only the fuzz target links its
# main.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang; the fuzz preset names clang++, the release's own")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
