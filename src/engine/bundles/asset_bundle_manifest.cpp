/*
 * Converts a manifest to and from JSON, answers questions about it by bundle name, and builds one
 * from direct dependencies. FromDirectDependencies does the real work: it writes out each bundle's
 * full list in advance, so that GetAllDependencies merely copies it.
 */
#include "engine/bundles/asset_bundle_manifest.h"

#include <algorithm>
#include <set>

#include "engine/storage/json_mapping.h"

namespace engine {

void AssetBundleManifest::Entry::Describe(Fields<Entry>& fields) {
  fields.Optional("Name", &Entry::Name);
  fields.Optional("Hash", &Entry::Hash);
  fields.Optional("Dependencies", &Entry::Dependencies);
}

void AssetBundleManifest::Record::Describe(Fields<Record>& fields) {
  fields.Optional("AssetBundles", &Record::AssetBundles);
}

AssetBundleManifest AssetBundleManifest::Parse(std::string_view text) {
  AssetBundleManifest manifest;
  manifest.m_record = FromJson<Record>(text);
  return manifest;
}

AssetBundleManifest AssetBundleManifest::FromDirectDependencies(std::vector<Entry> entries) {
  AssetBundleManifest direct;
  // An untouched copy to search, since the loop overwrites the lists in `entries` one after
  // another.
  direct.m_record.AssetBundles = entries;
  for (Entry& entry : entries) {
    // Breadth first, so that the nearest dependencies come first.
    std::vector<std::string> all;
    // Starting with the entry's own name keeps a cycle from listing a bundle as its own
    // dependency.
    std::set<std::string, std::less<>> seen{entry.Name};
    const auto visit = [&](const std::vector<std::string>& names) {
      for (const std::string& name : names) {
        if (seen.insert(name).second) all.push_back(name);
      }
    };
    visit(entry.Dependencies);
    // `all` is both result and queue, and grows during the loop. If A needs B and C, B needs D,
    // and D needs A, it starts as B, C; B adds D; D adds nothing, as A is already seen.
    for (std::size_t i = 0; i < all.size(); ++i) {
      // A name without an entry stays in the list but leads no further.
      if (const Entry* found = direct.Find(all[i])) visit(found->Dependencies);
    }
    entry.Dependencies = std::move(all);
  }
  AssetBundleManifest manifest;
  manifest.m_record.AssetBundles = std::move(entries);
  return manifest;
}

std::string AssetBundleManifest::ToText() const { return ToJson(m_record); }

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const Entry& entry : m_record.AssetBundles) names.push_back(entry.Name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view assetBundleName) const {
  const Entry* entry = Find(assetBundleName);
  return entry ? entry->Dependencies : std::vector<std::string>{};
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view assetBundleName) const {
  const Entry* entry = Find(assetBundleName);
  // A hash text that does not parse gives the same invalid hash as an unknown bundle.
  return entry ? Hash128::Parse(entry->Hash) : Hash128{};
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view name) const {
  const auto found = std::find_if(m_record.AssetBundles.begin(), m_record.AssetBundles.end(),
                                  [name](const Entry& entry) { return entry.Name == name; });
  return found == m_record.AssetBundles.end() ? nullptr : &*found;
}

}  // namespace engine
