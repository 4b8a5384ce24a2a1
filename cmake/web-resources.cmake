# Embeds the window layouts (under the names in PYROLUNE_LAYOUT_RESOURCES,
# "TFORM1", ...) into a web program as the table toolkit/web/resources.h
# declares. Written at configure time; a changed layout reconfigures
# (ui/CMakeLists.txt).
function(pyrolune_add_web_resources target)
  set(entries "")
  foreach(name layout IN ZIP_LISTS PYROLUNE_LAYOUT_RESOURCES PYROLUNE_LAYOUTS)
    file(READ ${layout} text)
    if(text MATCHES "\\)layout\"")
      message(FATAL_ERROR "${layout}: holds the text )layout\" that ends the embedded string")
    endif()
    string(APPEND entries "    {\"${name}\", R\"layout(${text})layout\"},\n")
  endforeach()
  list(LENGTH PYROLUNE_LAYOUTS count)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_web_resources.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT [[
// Written by cmake/web-resources.cmake from the layouts; do not edit.
#include "toolkit/web/resources.h"

namespace tk::web {

const EmbeddedResource kEmbeddedResources[] = {
@entries@};
const int kEmbeddedResourceCount = @count@;

}  // namespace tk::web
]] @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()
