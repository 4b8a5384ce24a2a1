# Makes the program a static web page: one folder, site/, with index.html,
# pyrolune.js, pyrolune.wasm, the font the layouts are measured in
# (Liberation Sans, regular and bold, from Debian's fonts-liberation, cut
# down to the characters the windows draw as WOFF2, and whole), the
# web app manifest with its icons and the service worker that keeps it all
# for use without the network. Every address in it is relative, so any
# static file server can serve it under any path.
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
    --extern-pre-js=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compile_hints.js
    "-sEXPORTED_RUNTIME_METHODS=['addRunDependency','removeRunDependency','UTF8ToString','stringToUTF8','lengthBytesUTF8']")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PYROLUNE_SITE_DIR} SUFFIX .js
    LINK_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compile_hints.js)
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
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(icons ${PROJECT_SOURCE_DIR}/app/icon/pyrolune-192.png ${PROJECT_SOURCE_DIR}/app/icon/pyrolune-512.png)
  set(site ${PYROLUNE_SITE_DIR})
  # The texts the windows and the page draw, whose characters the cut font
  # holds: the layouts, the handlers' messages, the back end's own.
  file(GLOB texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/*.cpp
    ${PROJECT_SOURCE_DIR}/toolkit/web/*.cpp ${PROJECT_SOURCE_DIR}/toolkit/web/*.js)
  list(APPEND texts ${PYROLUNE_LAYOUTS} ${page})
  set(cut_fonts ${site}/PyroluneSans-Regular.woff2 ${site}/PyroluneSans-Bold.woff2)
  add_custom_command(OUTPUT ${site}/index.html ${cut_fonts}
    COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${icons} ${here}/manifest.webmanifest ${here}/offline.js
      ${site}/
    COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${site}/LiberationSans-LICENSE.txt
    COMMAND ${PYROLUNE_FONT_PYTHON} ${here}/make_page.py ${site} ${page} ${PYROLUNE_WEB_FONT_DIR}
      ${texts}
    DEPENDS ${texts} ${fonts} ${licence} ${icons} ${here}/manifest.webmanifest ${here}/offline.js
      ${here}/make_page.py ${here}/font_notice.py ${here}/subset_fonts.py
    COMMENT "The web page, its fonts cut down to what the windows draw, its icons")
  # Last, once every other file of the folder is there: the worker, whose
  # cache is named after them all. What the page needs to start is fetched
  # at the first visit; the rest when the page first asks for it.
  add_custom_command(OUTPUT ${site}/service-worker.js
    COMMAND ${Python3_EXECUTABLE} ${here}/stamp_worker.py ${site} ${here}/service-worker.js
      ./ pyrolune.js pyrolune.wasm offline.js PyroluneSans-Regular.woff2 PyroluneSans-Bold.woff2
    DEPENDS ${target} ${site}/index.html ${here}/service-worker.js ${here}/stamp_worker.py
    COMMENT "The web page's service worker")
  add_custom_target(${target}_page ALL DEPENDS ${site}/index.html ${site}/service-worker.js)
endfunction()
