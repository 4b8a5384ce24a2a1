# Makes the program a static web page: one folder, site/, with index.html,
# pyrolune.js, pyrolune.wasm and the font the layouts are measured in
# (Liberation Sans, regular and bold, from Debian's fonts-liberation), which
# any static file server can serve.
set(PYROLUNE_WEB_FONT_DIR /usr/share/fonts/truetype/liberation CACHE PATH
  "Where LiberationSans-Regular.ttf and LiberationSans-Bold.ttf are")
set(PYROLUNE_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE INTERNAL "The web page's folder")

function(pyrolune_add_web_page target)
  include(web-resources)
  pyrolune_add_web_resources(${target})
  target_link_libraries(${target} PRIVATE pyrolune_toolkit_web)
  # The runtime's helpers that the page and the back end's JavaScript call:
  # Emscripten 3.1.6 puts them all in, newer ones only those named here.
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
    "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency','UTF8ToString','stringToUTF8','lengthBytesUTF8']")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PYROLUNE_SITE_DIR} SUFFIX .js)
  set(page ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index.html)
  set(fonts)
  foreach(face Regular Bold)
    set(font ${PYROLUNE_WEB_FONT_DIR}/LiberationSans-${face}.ttf)
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "${font} is missing: install Debian's fonts-liberation")
    endif()
    list(APPEND fonts ${font})
  endforeach()
  set(licence /usr/share/doc/fonts-liberation/copyright)
  set(maker ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_page.py)
  add_custom_command(OUTPUT ${PYROLUNE_SITE_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${PYROLUNE_SITE_DIR}/
    COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${PYROLUNE_SITE_DIR}/LiberationSans-LICENSE.txt
    COMMAND ${PYROLUNE_FONT_PYTHON} ${maker} ${page} ${PYROLUNE_WEB_FONT_DIR}/LiberationSans-Regular.ttf
      ${PYROLUNE_SITE_DIR}/index.html
    DEPENDS ${page} ${fonts} ${licence} ${maker} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/font_notice.py
    COMMENT "The web page and its font")
  add_custom_target(${target}_page ALL DEPENDS ${PYROLUNE_SITE_DIR}/index.html)
endfunction()
