#pragma once
// PDF pages compressed at a faster level than zlib's default.
//
// Qt's PDF writer compresses each page's drawing at zlib's default level, and it has no setting
// for it. For a chart's long runs of coordinates that level spends four times as long as level 2,
// which gives a page 15 % larger: compressing took nearly half of a heavy chart's PDF export.
namespace ui::qt {

// While one lives on a thread, what Qt compresses there through zlib's plain entry point
// (deflateInit, which the PDF writer uses for its pages) is compressed at kFastPdfLevel. Scopes
// nest; other threads are not affected.
class FastPdfCompression {
 public:
  FastPdfCompression();
  ~FastPdfCompression();
  FastPdfCompression(const FastPdfCompression&) = delete;
  FastPdfCompression& operator=(const FastPdfCompression&) = delete;

 private:
  int previous_;
};

inline constexpr int kFastPdfLevel = 2;

}  // namespace ui::qt
