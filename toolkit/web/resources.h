#pragma once

// The resources a web program embeds: its layouts by class name ("TFORM1").
// The program defines the table (cmake/web-resources.cmake writes it).

namespace tk::web {

struct EmbeddedResource {
  const char* name;
  const char* text;
};

extern const EmbeddedResource kEmbeddedResources[];
extern const int kEmbeddedResourceCount;

}  // namespace tk::web
