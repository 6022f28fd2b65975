/*
 * Packs and unpacks single files in a layout of 5 bytes of properties, 8 bytes of length and then
 * the data. Both directions set up a liblzma stream in a Coder, whose Run moves the file through
 * two fixed buffers into a PendingFile. That is committed only after the stream has ended, as
 * every failure before it throws. Unpacking tests the stated length and the free room first, and
 * goes on testing the real output while it runs.
 */
#include "engine/storage/archive/lzma_file.h"

#include <array>
#include <cstring>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <lzma.h>

#include "engine/storage/format_error.h"
#include "engine/storage/pending_file.h"

namespace engine {
namespace {

constexpr uint32_t DICTIONARY_SIZE = 4 << 20;
constexpr size_t PROPERTIES_SIZE = 5;
constexpr size_t CHUNK_SIZE = 64 * 1024;
/// How often the room left on the disk is asked while a file unpacks.
constexpr uint64_t ROOM_CHECK_BYTES = 1 << 20;
/// A header may ask for a dictionary of 4 GiB; the largest that common packers use is 64 MiB.
constexpr uint64_t DECODER_MEMORY_LIMIT = 130 << 20;

void Check(lzma_ret result) {
  if (result == LZMA_OK || result == LZMA_STREAM_END) return;
  // Once the input is used up and the end is still missing, liblzma can make no progress and
  // answers with this code.
  if (result == LZMA_BUF_ERROR) throw FormatError("The LZMA file ends too early");
  if (result == LZMA_MEMLIMIT_ERROR || result == LZMA_MEM_ERROR)
    throw FormatError("The LZMA file needs too much memory");
  throw FormatError("The LZMA file is damaged");
}

void CheckRoom(const LzmaRoomCheck& hasRoomFor, uint64_t bytes) {
  if (!hasRoomFor(bytes)) {
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                            "Unpacking the LZMA file would leave too little free space");
  }
}

/// Owns an encoder or a decoder and runs a file through it.
struct Coder {
  // Also runs when setting up the coder failed; lzma_end accepts a stream that holds only its
  // initial value.
  ~Coder() { lzma_end(&stream); }

  void Run(File& source, File& target, uint64_t maxSize = UINT64_MAX, const LzmaRoomCheck& hasRoomFor = {},
           uint64_t stated = UINT64_MAX) {
    std::vector<char> input(CHUNK_SIZE);
    std::vector<char> output(CHUNK_SIZE);
    lzma_action action = LZMA_RUN;
    for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
      if (stream.avail_in == 0 && action == LZMA_RUN) {
        stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
        stream.avail_in = source.Read(input);
        // An empty read is the end of the source. The action then stays LZMA_FINISH, and further
        // calls only bring out what the coder still holds.
        if (stream.avail_in == 0) action = LZMA_FINISH;
      }
      stream.next_out = reinterpret_cast<uint8_t*>(output.data());
      stream.avail_out = output.size();
      result = lzma_code(&stream, action);
      Check(result);
      // Tested before the write, so the piece that passes the limit never reaches the target.
      if (stream.total_out > maxSize)
        throw FormatError(fmt::format("The LZMA file unpacks to more than {} bytes", maxSize));
      // The output's total before this call. Going from 983040 to 1048576 bytes changes the
      // quotient from 0 to 1, so the room is asked; the next 64 KiB leave it at 1 and ask nothing.
      const uint64_t before = stream.total_out - (output.size() - stream.avail_out);
      if (hasRoomFor && before / ROOM_CHECK_BYTES != stream.total_out / ROOM_CHECK_BYTES)
        CheckRoom(hasRoomFor, stated == UINT64_MAX ? 0 : stated - std::min(stated, stream.total_out));
      target.Write({output.data(), output.size() - stream.avail_out});
    }
  }

  lzma_stream stream = LZMA_STREAM_INIT;
};

}  // namespace

void CompressLzmaFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  File input(source, File::Mode::Read);
  lzma_options_lzma options{};
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  options.dict_size = DICTIONARY_SIZE;

  // The library's own encoder for this layout cannot state a length, so the header is ours and the rest is raw.
  const std::array filters{lzma_filter{LZMA_FILTER_LZMA1EXT, &options}, lzma_filter{LZMA_VLI_UNKNOWN, nullptr}};
  std::string header(PROPERTIES_SIZE, '\0');
  // Fills the first 5 bytes of the header from the same options that the encoder gets, so that a
  // decoder is set up to match.
  Check(lzma_properties_encode(filters.data(), reinterpret_cast<uint8_t*>(header.data())));
  const int64_t length = input.Size();
  header.append(reinterpret_cast<const char*>(&length), sizeof length);

  Coder coder;
  Check(lzma_raw_encoder(&coder.stream, filters.data()));
  PendingFile output(target);
  output.Write(header);
  coder.Run(input, output);
  output.Commit();
}

void DecompressLzmaFile(const std::filesystem::path& source, const std::filesystem::path& target, uint64_t maxSize,
                        const LzmaRoomCheck& hasRoomFor) {
  File input(source, File::Mode::Read);
  std::array<char, PROPERTIES_SIZE + sizeof(uint64_t)> header{};
  // All ones is the layout's mark for a length that is not stated.
  uint64_t stated = UINT64_MAX;
  // A file too short for the 13 header bytes counts as one that states no length, and it is left
  // to the decoder to refuse it.
  if (input.Read(header) == header.size()) std::memcpy(&stated, header.data() + PROPERTIES_SIZE, sizeof stated);
  if (stated != UINT64_MAX && stated > maxSize) {
    throw FormatError(fmt::format("The LZMA file would unpack to {} bytes, more than {}", stated, maxSize));
  }
  if (hasRoomFor) CheckRoom(hasRoomFor, stated == UINT64_MAX ? 0 : stated);
  // The decoder reads the header itself, so it has to start from the first byte again.
  input.Seek(0);
  Coder coder;
  Check(lzma_alone_decoder(&coder.stream, DECODER_MEMORY_LIMIT));
  PendingFile output(target);
  coder.Run(input, output, maxSize, hasRoomFor, stated);
  output.Commit();
}

}  // namespace engine
