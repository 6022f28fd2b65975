/*
 * Produces a gzip stream in three parts: a header, the deflated data and a footer with checksum
 * and length. The state moves from Header through Footer and Finished to Closed, and the first
 * Write or Finish puts out the header. Compressed bytes return from the deflater through Put,
 * which checks the base stream after each write.
 */
#include "baselib/packing/gzip_output_stream_with_name.h"

#include <fstream>

#include "baselib/common.h"
#include "baselib/helpers/try_or_log.h"
#include "baselib/text/text_encoding.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/crypto/checksum.h"

namespace baselib {
namespace {

constexpr std::string_view SIGNATURE_AND_METHOD = "\x1F\x8B\x08";
constexpr char HAS_NAME = 0x08;
constexpr char HAS_COMMENT = 0x10;
constexpr char NO_EXTRA_FLAGS = 0;
constexpr char UNKNOWN_SYSTEM = '\xFF';

}  // namespace

GZipOutputStreamWithName::GZipOutputStreamWithName(std::ostream& baseOutputStream, std::string fileName,
                                                   std::string comment)
    : GZipOutputStreamWithName(baseOutputStream) {
  // Setting these after the delegated constructor is in time, as the header is not written yet.
  m_fileName = std::move(fileName);
  m_comment = std::move(comment);
}

GZipOutputStreamWithName::GZipOutputStreamWithName(std::ostream& baseOutputStream, size_t size)
    : m_base(baseOutputStream), m_deflater([this](std::string_view bytes) { Put(bytes); }, size) {}

GZipOutputStreamWithName::~GZipOutputStreamWithName() {
  TryOrLog([this] { Dispose(); });
}

void GZipOutputStreamWithName::SetLevel(int level) {
  if (level < 0 || level > Deflater::BEST_LEVEL) throw std::out_of_range("Compression level must be 0-9");
  m_deflater.SetLevel(level);
}

void GZipOutputStreamWithName::Write(std::string_view buffer, size_t offset, size_t count) {
  if (m_state == State::Header) WriteHeader();
  // Footer means that the header is out and the footer still due, the one state that takes data.
  if (m_state != State::Footer) throw std::logic_error("Write not permitted in current state");
  const std::string_view bytes = buffer.substr(offset, count);
  // substr shortens a range that overruns: offset 8 and count 5 in 10 bytes leave 2, which is
  // caught here.
  if (bytes.size() < count) throw std::out_of_range("The range ends beyond the buffer");
  m_crc = Crc32(bytes, m_crc);
  // Counts the uncompressed bytes modulo 2^32, as gzip's length field does.
  m_length += bytes.size();
  m_deflater.Write(bytes);
}

void GZipOutputStreamWithName::Finish() {
  if (m_state == State::Header) WriteHeader();
  if (m_state != State::Footer) return;
  // Set before writing, so that a Finish that throws is not repeated by the destructor.
  m_state = State::Finished;
  m_deflater.Finish();
  PutNumber(m_crc);
  PutNumber(m_length);
  m_base.flush();
  CheckBase();
}

void GZipOutputStreamWithName::Dispose() {
  Finish();
  if (std::exchange(m_state, State::Closed) == State::Closed || !isStreamOwner) return;
  if (auto* file = dynamic_cast<std::filebuf*>(m_base.rdbuf())) file->close();
}

void GZipOutputStreamWithName::WriteHeader() {
  m_state = State::Footer;
  Put(SIGNATURE_AND_METHOD);
  // With both texts the flags are 0x18, with neither 0.
  Put(std::string(1, static_cast<char>((m_fileName.empty() ? 0 : HAS_NAME) | (m_comment.empty() ? 0 : HAS_COMMENT))));
  PutNumber(static_cast<int64_t>(WallClock::UtcNow().UnixSeconds()));
  Put(std::string{NO_EXTRA_FLAGS, UNKNOWN_SYSTEM});
  for (const std::string& text : {m_fileName, m_comment}) {
    if (!text.empty()) Put(EncodeText(text, TextEncoding::Ascii) + '\0');
  }
}

void GZipOutputStreamWithName::Put(std::string_view bytes) {
  m_base << bytes;
  CheckBase();
}

void GZipOutputStreamWithName::PutNumber(uint32_t number) {
  // gzip stores numbers lowest byte first, the memory order of a little-endian machine.
  Put({reinterpret_cast<const char*>(&number), sizeof number});
}

void GZipOutputStreamWithName::CheckBase() const {
  if (!m_base) throw std::runtime_error("The gzip stream cannot be written");
}

}  // namespace baselib
