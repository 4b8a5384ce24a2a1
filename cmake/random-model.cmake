# The C++ half of the random runs' model: the judge and the random user's
# texts (tests/windows/random_input), with the rules of every random run
# (tests/random_input/rules.tsv) built in, so that the program carrying them
# needs no file beside it wherever it runs (under Wine, in the emulated PC).
function(pyrolune_add_random_model target)
  set(model ${PROJECT_SOURCE_DIR}/tests/windows/random_input)
  set(rules ${PROJECT_SOURCE_DIR}/tests/random_input/rules.tsv)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rules})
  file(READ ${rules} PYROLUNE_RANDOM_RULES)
  configure_file(${model}/rules_table.h.in ${CMAKE_CURRENT_BINARY_DIR}/rules_table.h @ONLY)
  target_sources(${target} PRIVATE ${model}/entry_texts.cpp ${model}/oracle.cpp ${model}/rules.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
