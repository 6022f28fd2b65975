/*
 * Writes one sorting layer and order to a list of renderers. The list is gathered anew when the
 * layer is set by name, or at the start with autoSet on; a new order goes to the list as it
 * stands.
 */
#include "baselib/ui/sort_layer_helper_script.h"

#include "engine/render/renderer.h"

namespace baselib {

void SortLayerHelperScript::Describe(Fields<SortLayerHelperScript>& fields) {
  fields.Optional("renderers", &SortLayerHelperScript::m_renderers);
  fields.Optional("autoSet", &SortLayerHelperScript::m_autoSet);
  fields.Optional("layerName", &SortLayerHelperScript::m_layerName);
  fields.Optional("layerValue", &SortLayerHelperScript::m_layerValue);
  // The name has to match the one that the layer is described under above.
  fields.Note(SortingLayerAttribute{"layerName"});
}

void SortLayerHelperScript::SetLayerName(std::string_view name) {
  m_layerName = SortingLayer::Named(name);
  CollectAndApply();
}

void SortLayerHelperScript::SetLayerValue(int value) {
  m_layerValue = value;
  Apply();
}

void SortLayerHelperScript::Started() {
  if (m_autoSet) CollectAndApply();
}

void SortLayerHelperScript::CollectAndApply() {
  m_renderers = GetComponentsInChildren<Renderer>();
  Apply();
}

void SortLayerHelperScript::Apply() const {
  for (const Ref<Renderer>& renderer : m_renderers) {
    // A renderer may have gone since the list was gathered.
    if (!renderer) continue;
    renderer->sortingLayer = m_layerName;
    renderer->sortingOrder = m_layerValue;
  }
}

}  // namespace baselib
