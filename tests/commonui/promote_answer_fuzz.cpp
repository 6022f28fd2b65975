#include <cstdlib>

#include "commonui/promote/wire/interstitial_data_model.h"
#include "commonui/promote/wire/more_game_entry_data_response_model.h"
#include "engine/storage/format_error.h"
#include "engine/storage/json_mapping.h"

// The promotion server's two answers, read as the client reads them: anything may be refused, with a FormatError
// only, and what is accepted must be whole.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  using namespace engine;
  const std::string_view text(data, size);
  try {
    const auto icons = FromJson<commonui::MoreGameEntryDataResponseModel>(text);
    for (const commonui::MoreGameEntryData& icon : icons.data.appInfo) {
      if (icon.lowIconUrl.size() > size) std::abort();
    }
  } catch (const FormatError&) {
  }
  try {
    const Json answer = Json::Parse(text);
    const commonui::InterstitialDataModel offer = commonui::InterstitialDataModel::Read(answer["data"]);
    if (offer.IsPicture() != offer.materialsPic.has_value() || offer.IsVideo() != offer.materialsVid.has_value()) {
      std::abort();
    }
  } catch (const FormatError&) {
  }
  return 0;
}
