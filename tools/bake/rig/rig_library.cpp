/*
 * Reads rigs and answers which drawing a picture comes from, asking the art library once per
 * drawing and keeping the names. Read hands DrawingOf to the rig reader as its test of whether a
 * picture exists.
 */
#include "bake/rig/rig_library.h"

#include <fmt/format.h>

#include "engine/skeleton/format/rig_reader.h"

namespace bake {

RigLibrary::RigLibrary(const Sources& sources) : m_sources(sources), m_art(sources) {}

engine::Rig RigLibrary::Read(std::string_view name) {
  const Source* source = m_sources.Find(fmt::format("rigs/{}.yaml", name));
  if (!source) throw std::runtime_error(fmt::format("there is no rig '{}'", name));
  return engine::ReadRig(std::string(name), engine::Node::Parse(source->text, source->file),
                         [this](const std::string& picture) { return !DrawingOf(picture).empty(); });
}

// Tries ever shorter names: for "hat_red/brim" first all of it, then "hat_red", then "hat". A
// drawing that exists but lacks the picture does not end the search.
std::string RigLibrary::DrawingOf(const std::string& picture) {
  // A picture's name is its drawing's, with perhaps "_variant" and "/part" after it.
  for (std::size_t end = picture.size(); end != 0 && end != std::string::npos;
       end = picture.find_last_of("/_", end - 1)) {
    std::string drawing = picture.substr(0, end);
    if (!m_sources.Find("art/" + drawing + ".svg")) continue;
    const auto [known, isNew] = m_picturesByDrawing.try_emplace(drawing);
    if (isNew) {
      for (std::string& name : m_art.PictureNames(drawing)) known->second.insert(std::move(name));
    }
    if (known->second.contains(picture)) return drawing;
  }
  return {};
}

}  // namespace bake
