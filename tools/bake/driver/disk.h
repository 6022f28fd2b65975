#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folders on the way. Other threads and processes see the old file or the new one, never a piece.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
