#include "codecs/pattern_cuts.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "codecs/text_line_reader.h"

namespace codecs {

std::string DescribeProblem(const ReadProblem& problem) {
  std::string text;
  if (problem.line > 0) {
    text = "line " + std::to_string(problem.line);
    if (problem.column > 0) text += ", column " + std::to_string(problem.column);
    text += ": ";
  }
  return text + problem.what;
}

const CutKey* FindCutKey(const PatternCut& cut, std::string_view name) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const CutKey& key : cut.keys) {
    if (key.name.size() == name.size() && std::equal(name.begin(), name.end(), key.name.begin(),
                                                     [&](char a, char b) { return lower(a) == lower(b); }))
      return &key;
  }
  return nullptr;
}

std::string CutValueText(double value) {
  return base::FormatNumber(value, "####0.####");
}

std::vector<CutPoint> ResolveNulls(const std::vector<CutValue>& values, NullPoints nulls) {
  std::vector<CutPoint> points;
  points.reserve(values.size());
  bool haveLevel = false;
  float lowest = 0;
  for (const CutValue& v : values) {
    if (v.null || !std::isfinite(v.point.amplitude)) continue;
    lowest = haveLevel ? std::min(lowest, v.point.amplitude) : v.point.amplitude;
    haveLevel = true;
  }
  for (const CutValue& v : values) {
    if (!v.null || !haveLevel) {
      points.push_back(v.point);
    } else if (nulls == NullPoints::kBelowCut) {
      points.push_back({v.point.angle, lowest - 10});
    }
  }
  return points;
}

CutsRead ReadCutsFile(const std::string& path, const std::function<CutsRead(TextLineReader&)>& read) {
  FileByteSource source(path);
  if (!source.IsOpen()) {
    CutsRead cuts;
    cuts.fileError = source.ErrorNumber();
    return cuts;
  }
  TextLineReader file(source);
  CutsRead cuts = read(file);
  if (file.Failed()) cuts.fileError = source.ErrorNumber();
  return cuts;
}

}  // namespace codecs
