# Every test carries the label of its kind and, by that kind, "fast" or
# "slow". The fast set (`ctest --preset debug-fast`) is what a developer runs
# after each change, within a minute; the slow kinds start whole programs,
# desktops, Wine, an emulated PC or fuzzers.
set(PYROLUNE_FAST_TEST_KINDS calc toolkit layout qt resources style docs model)
set(PYROLUNE_SLOW_TEST_KINDS e2e a11y random fuzz wine packaging emulated)

# Labels the tests named after `kind` with it and its speed. In a cross build
# the unit tests run under Wine, whose start alone takes seconds: they are
# labelled wine and slow as well.
function(pyrolune_label_tests kind)
  if(kind IN_LIST PYROLUNE_FAST_TEST_KINDS)
    set(speed fast)
  elseif(kind IN_LIST PYROLUNE_SLOW_TEST_KINDS)
    set(speed slow)
  else()
    message(FATAL_ERROR "unknown kind of test: ${kind}")
  endif()
  set(labels ${kind})
  if(CMAKE_CROSSCOMPILING_EMULATOR AND kind MATCHES "^(calc|toolkit)$")
    list(APPEND labels wine)
    set(speed slow)
  endif()
  set_tests_properties(${ARGN} PROPERTIES LABELS "${labels};${speed}")
endfunction()
