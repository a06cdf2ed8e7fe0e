/*
 * Encodes the archive primitives into a growing byte string, and decodes them from a view with a
 * failure flag that stays set once raised. Multi-byte values are always stored little-endian,
 * whatever the host order. Texts and counts are written in the shortest form that fits, and the
 * reader tells the forms apart by their leading bytes, so the marker values must match on both
 * sides. Every read goes through Take, which bounds it by the bytes left and refuses all reads
 * after the first failure.
 */
#include "project/archive/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/little_endian.h"
#include "project/archive/windows1252.h"

namespace orvella {
namespace {

// Length forms: one byte below 0xFF; 0xFF and 16 bits below 0xFFFE; 0xFF, 0xFFFF and 32
// bits above. 0xFF 0xFFFE announces a text of 16-bit characters.
constexpr unsigned char kLongLength = 0xFF;
// Never written as a 16-bit length: WriteLength sends 0xFFFE and above to the 32-bit form, so
// after 0xFF these two bytes can only mean a wide text.
constexpr std::uint16_t kWideMark = 0xFFFE;
constexpr std::uint16_t kHugeLength = 0xFFFF;
// Counts have no one-byte form: below 0xFFFF they are a bare 16-bit value, otherwise 0xFFFF
// followed by 32 bits.
constexpr std::uint16_t kHugeCount = 0xFFFF;

template <typename Unsigned>
void AppendLittleEndian(std::string& bytes, Unsigned value) {
  unsigned char buffer[sizeof(Unsigned)];
  platform::StoreLittleEndian(value, buffer);
  bytes.append(reinterpret_cast<const char*>(buffer), sizeof(Unsigned));
}

}  // namespace

void ArchiveWriter::WriteInt32(std::int32_t value) {
  AppendLittleEndian(bytes_, static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteUint16(std::uint16_t value) { AppendLittleEndian(bytes_, value); }

void ArchiveWriter::WriteDouble(double value) {
  AppendLittleEndian(bytes_, std::bit_cast<std::uint64_t>(value));
}

void ArchiveWriter::WriteRaw(const void* data, std::size_t size) {
  bytes_.append(static_cast<const char*>(data), size);
}

// For example, 200 gives the single byte 0xC8, 300 gives 0xFF 0x2C 0x01, and 70000 gives 0xFF 0xFF
// 0xFF 0x70 0x11 0x01 0x00.
void ArchiveWriter::WriteLength(std::uint32_t length) {
  if (length < kLongLength) {
    bytes_ += static_cast<char>(length);
    return;
  }
  bytes_ += static_cast<char>(kLongLength);
  if (length < kWideMark) {
    WriteUint16(static_cast<std::uint16_t>(length));
    return;
  }
  WriteUint16(kHugeLength);
  WriteInt32(static_cast<std::int32_t>(length));
}

// The wide form is 0xFF 0xFE 0xFF, then the number of UTF-16 units (not bytes) in the ordinary
// length form, then each unit little-endian.
void ArchiveWriter::WriteText(std::string_view utf8) {
  if (const auto single = Utf8ToWindows1252(utf8)) {
    WriteLength(static_cast<std::uint32_t>(single->size()));
    bytes_ += *single;
    return;
  }
  const std::vector<char16_t> units = Utf8ToUtf16(utf8);
  bytes_ += static_cast<char>(kLongLength);
  WriteUint16(kWideMark);
  WriteLength(static_cast<std::uint32_t>(units.size()));
  for (const char16_t unit : units) WriteUint16(unit);
}

void ArchiveWriter::WriteCount(std::uint32_t count) {
  if (count < kHugeCount) {
    WriteUint16(static_cast<std::uint16_t>(count));
    return;
  }
  WriteUint16(kHugeCount);
  WriteInt32(static_cast<std::int32_t>(count));
}

// Comparing size with the bytes left, rather than adding size to at_, keeps a huge size from
// wrapping around; at_ never passes the end, so the subtraction cannot underflow.
bool ArchiveReader::Take(std::size_t size, const unsigned char*& data) {
  if (failed_ || size > bytes_.size() - at_) {
    failed_ = true;
    return false;
  }
  data = reinterpret_cast<const unsigned char*>(bytes_.data() + at_);
  at_ += size;
  return true;
}

std::int32_t ArchiveReader::ReadInt32() {
  const unsigned char* data = nullptr;
  if (!Take(4, data)) return 0;
  return static_cast<std::int32_t>(platform::LoadLittleEndian<std::uint32_t>(data));
}

std::uint16_t ArchiveReader::ReadUint16() {
  const unsigned char* data = nullptr;
  if (!Take(2, data)) return 0;
  return platform::LoadLittleEndian<std::uint16_t>(data);
}

double ArchiveReader::ReadDouble() {
  const unsigned char* data = nullptr;
  if (!Take(8, data)) return 0.0;
  return std::bit_cast<double>(platform::LoadLittleEndian<std::uint64_t>(data));
}

// The count is checked against the bytes left before size_bytes is used, so a huge span cannot
// overflow the byte total; a little-endian host copies the bytes as they are.
bool ArchiveReader::ReadDoubles(std::span<double> out) {
  if (out.size() > Remaining() / sizeof(double)) {
    failed_ = true;
    return false;
  }
  const unsigned char* data = nullptr;
  if (!Take(out.size_bytes(), data)) return false;
  if constexpr (std::endian::native == std::endian::little) {
    if (!out.empty()) std::memcpy(out.data(), data, out.size_bytes());
  } else {
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = std::bit_cast<double>(platform::LoadLittleEndian<std::uint64_t>(data + i * sizeof(double)));
    }
  }
  return true;
}

bool ArchiveReader::ReadRaw(void* out, std::size_t size) {
  const unsigned char* data = nullptr;
  if (!Take(size, data)) return false;
  std::memcpy(out, data, size);
  return true;
}

std::uint32_t ArchiveReader::ReadLength() {
  const unsigned char* data = nullptr;
  if (!Take(1, data)) return 0;
  if (data[0] != kLongLength) return data[0];
  const std::uint16_t length = ReadUint16();
  if (length != kHugeLength) return length;
  return static_cast<std::uint32_t>(ReadInt32());
}

// The three bytes are only peeked at, so an ordinary long length that starts with 0xFF still
// reaches ReadLength whole.
std::string ArchiveReader::ReadText() {
  const unsigned char* data = nullptr;
  // The wide mark sits where a 16-bit length would, so it is looked for before the length.
  if (Remaining() >= 3 && static_cast<unsigned char>(bytes_[at_]) == kLongLength &&
      static_cast<unsigned char>(bytes_[at_ + 1]) == (kWideMark & 0xff) &&
      static_cast<unsigned char>(bytes_[at_ + 2]) == (kWideMark >> 8)) {
    at_ += 3;
    const std::uint32_t units = ReadLength();
    // Bounding the unit count by half the bytes left stops a corrupt length from sizing a huge
    // vector.
    if (failed_ || units > Remaining() / 2) {
      failed_ = true;
      return {};
    }
    std::vector<char16_t> text(units);
    for (char16_t& unit : text) unit = ReadUint16();
    return Utf16ToUtf8(text);
  }
  const std::uint32_t length = ReadLength();
  if (!Take(length, data)) return {};
  return Windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), length));
}

std::uint32_t ArchiveReader::ReadCount() {
  const std::uint16_t count = ReadUint16();
  if (count != kHugeCount) return count;
  return static_cast<std::uint32_t>(ReadInt32());
}

std::int32_t ArchiveReader::ReadRecordCount(std::size_t minRecordBytes) {
  const std::int32_t count = ReadInt32();
  if (failed_) return 0;
  // The divisor is at least 1, so a record size of 0 cannot divide by zero; with 100 bytes left
  // and 12-byte records, at most 8 are allowed.
  if (count < 0 || static_cast<std::size_t>(count) > Remaining() / std::max<std::size_t>(1, minRecordBytes)) {
    failed_ = true;
    return 0;
  }
  return count;
}

}  // namespace orvella
