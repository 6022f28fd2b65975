#include "packs/extend_res_manager.h"

#include <memory>

namespace packs {

Routine ExtendResManager::DownloadOne(std::string id, baselib::WebRequestDownload::UpdateCallback notify) {
  const auto found = ExtendResInfoDic.find(id);
  if (found == ExtendResInfoDic.end()) co_return;
  const std::string& localPath = found->second.localPath;
  const size_t slash = localPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : localPath.substr(0, slash);
  const std::string file = slash == std::string::npos ? localPath : localPath.substr(slash + 1);
  const auto download = std::make_shared<baselib::WebRequestDownload>(found->second.url);
  download->Start(folder, file, 0, std::move(notify));
  co_await download->WaitForWebRequestDownload();
}

void ExtendResManager::MergeInfo(const std::vector<ExtendResInfo>& localInfos,
                                 const std::vector<ExtendResInfo>& webInfos) const {
  for (size_t i = 0; i < localInfos.size() && i < webInfos.size(); ++i) {
    [[maybe_unused]] const bool isSame = localInfos[i].localPath == webInfos[i].localPath;
  }
}

}  // namespace packs
