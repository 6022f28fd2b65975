/*
 * Starts the decoding at construction and gives access to its future, by polling or by a blocking
 * take.
 */
#include "commonui/images/picture_decoding.h"

#include <chrono>

namespace commonui {

PictureDecoding::PictureDecoding(std::string bytes, int largestSide)
    : m_result(std::async(std::launch::async,
                          [bytes = std::move(bytes), largestSide] { return Bitmap::Decode(bytes, largestSide); })) {}

// A zero wait only polls, so a frame is not held up.
bool PictureDecoding::IsDone() const { return m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// The future gives up its result once, so this may be called only once.
std::optional<Bitmap> PictureDecoding::Take() { return m_result.get(); }

}  // namespace commonui
