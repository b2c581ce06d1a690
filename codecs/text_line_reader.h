#pragma once
// Sequential reading of a text file line by line, bounded in memory whatever the file holds.
// A line ends at CR LF, at LF alone or at CR alone, so files written on any system read alike;
// a last line without an end counts. A UTF-8 byte-order mark at the very start is no part of
// the first line. Lines longer than kMaxLineBytes keep only their first kMaxLineBytes bytes and
// are marked truncated; the rest is read past, never stored.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace codecs {

// Where the bytes come from: an open file or a block of memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes into data; 0 at the end of the data or after a read error.
  virtual size_t Read(char* data, size_t size) = 0;
  // Whether a read failed (as opposed to reaching the end).
  virtual bool Failed() const = 0;
};

class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(char* data, size_t size) override;
  bool Failed() const override { return false; }

 private:
  std::string_view bytes_;
};

class FileByteSource : public ByteSource {
 public:
  // Opens a plain file for reading; ErrorNumber() tells why when it could not be opened (a
  // folder, a device or a pipe is refused).
  explicit FileByteSource(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  int ErrorNumber() const { return error_; }
  size_t Read(char* data, size_t size) override;
  bool Failed() const override { return error_ != 0; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  int error_ = 0;  // a file error number of base/file_error.h
};

struct TextLine {
  std::string bytes;  // without the line end; at most kMaxLineBytes
  bool truncated = false;
};

class TextLineReader {
 public:
  // Far longer than any line of numbers in columns; a longer line is no data line anyway.
  static constexpr size_t kMaxLineBytes = 8192;

  explicit TextLineReader(ByteSource& source) : source_(source) {}

  // The next line; false at the end of the file (no line read) or after a read error.
  bool ReadLine(TextLine& line);
  // Makes the next ReadLine deliver the line just read once more.
  void UnreadLine() { replay_ = haveLast_; }
  // A read error occurred (the end of the file is no error).
  bool Failed() const { return source_.Failed(); }
  // The file's line number (from 1) of the line ReadLine delivered last; 0 before the first.
  int LineNumber() const { return lineNumber_; }

 private:
  // The next byte, or -1 at the end.
  int Next();
  int Peek();

  ByteSource& source_;
  std::vector<char> chunk_ = std::vector<char>(65536);
  size_t pos_ = 0;
  size_t size_ = 0;
  bool atStart_ = true;
  bool ended_ = false;
  TextLine last_;
  bool haveLast_ = false;
  bool replay_ = false;
  int lineNumber_ = 0;
};

}  // namespace codecs
