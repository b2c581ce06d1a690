// PDT files: the header fields and how many records the reader took.
#include <string>

#include "base/text_codec.h"
#include "codecs/pdt_messages.h"
#include "codecs/pdt_reader.h"
#include "tools/dump_parts.h"
#include "tools/json_writer.h"

namespace zxdump {
namespace {

void WriteHundredths(JsonWriter& j, std::string_view key, int16_t stored) {
  j.Member(key, codecs::HundredthsToValue(stored));
  j.Member(std::string(key) + "_hundredths", stored);
}

std::string Detail(const codecs::PdtReadResult& r) {
  if (r.Fault == codecs::PdtFault::OpenFailed) return base::FileErrorText(r.ErrorNumber);
  if (r.Outcome == codecs::PdtOutcome::StepAxisNotOff) {
    return "step-axis flag " + std::to_string(r.Header.StepAxisFlag) + " at byte offset 125";
  }
  std::string d = codecs::PdtFieldName(r.FaultField);
  d += " at byte offset " + std::to_string(r.FaultOffset);
  switch (r.Fault) {
    case codecs::PdtFault::EndOfFile:
      d += ": the file ends inside it";
      break;
    case codecs::PdtFault::ReadFailed:
      d += ": " + base::FileErrorText(r.ErrorNumber);
      break;
    case codecs::PdtFault::BadFlag:
      d += ": neither 0 nor 1";
      break;
    case codecs::PdtFault::BadStepAxisFlag:
      d += ": not 0, 1 or 2";
      break;
    default:
      break;
  }
  return d;
}

}  // namespace

Dump DumpPdt(const std::string& path) {
  const codecs::PdtReadResult r = codecs::ReadPdtFile(path);
  Dump dump;
  if (!r.Good()) {
    dump.message = codecs::PdtReadMessage(r);
    dump.detail = Detail(r);
    return dump;
  }
  const codecs::PdtHeader& h = r.Header;
  JsonWriter j;
  j.BeginObject().Member("file", path).Member("kind", KindName(DumpKind::kPdt));
  j.Key("layout").BeginObject().Member("header_bytes", codecs::kPdtHeaderSize);
  j.Member("record_bytes", codecs::kPdtRecordSize).EndObject();
  j.Key("header").BeginObject();
  // The texts are CP932 in the file, blanks and zero bytes included.
  j.Key("texts").BeginArray();
  for (const std::string& text : h.Texts) j.String(base::Cp932ToUtf8(text));
  j.EndArray();
  j.Key("flags").BeginArray();
  for (const uint8_t flag : h.Flags) j.Int(flag);
  j.EndArray();
  j.Member("step_axis_flag", h.StepAxisFlag);
  WriteHundredths(j, "start", h.Start);
  WriteHundredths(j, "stop", h.Stop);
  WriteHundredths(j, "step", h.Step);
  j.Member("direction", h.Direction == 0 ? "forward" : "reverse").Member("direction_byte", h.Direction);
  j.Member("ndat", h.Ndat);
  j.EndObject();
  j.Member("points", r.Points.size());
  j.EndObject();
  dump.ok = true;
  dump.json = j.Text();
  return dump;
}

}  // namespace zxdump
