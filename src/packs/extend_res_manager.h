#pragma once

#include <map>
#include <string>
#include <vector>

#include "baselib/download/web_request_download.h"
#include "baselib/singletons/boot_mono_singleton.h"
#include "packs/common.h"
#include "packs/extend_res_info.h"

namespace packs {

/// Fetches single extension files by id.
class ExtendResManager final : public baselib::BootMonoSingleton<ExtendResManager> {
 public:
  /// Ends when the transfer does; an unknown id fetches nothing.
  Routine DownloadOne(std::string id, baselib::WebRequestDownload::UpdateCallback notify);
  /// Compares the two lists' local paths pairwise, and changes nothing.
  void MergeInfo(const std::vector<ExtendResInfo>& localInfos, const std::vector<ExtendResInfo>& webInfos) const;

  std::map<std::string, ExtendResInfo> ExtendResInfoDic;
};

}  // namespace packs
