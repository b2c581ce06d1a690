#pragma once
// A JSON text written value by value on one line, with the commas between members and elements
// put in by the writer. Strings are UTF-8 in and valid JSON out: quotes, backslashes and control
// characters are escaped, and bytes that are not UTF-8 become U+FFFD. Numbers that JSON cannot
// write (NaN, infinities) are written as the strings "NaN", "Infinity" and "-Infinity".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zxdump {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the object being written.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view utf8);
  JsonWriter& Int(int64_t value);
  // A single-precision value as the shortest text that reads back as the same float.
  JsonWriter& Float(float value);
  JsonWriter& Bool(bool value);

  // Key and value in one call.
  template <class T>
  JsonWriter& Member(std::string_view name, const T& value) {
    Key(name);
    return Value(value);
  }

  const std::string& Text() const { return text_; }

 private:
  JsonWriter& Value(std::string_view v) { return String(v); }
  JsonWriter& Value(const std::string& v) { return String(v); }
  JsonWriter& Value(const char* v) { return String(v); }
  JsonWriter& Value(bool v) { return Bool(v); }
  JsonWriter& Value(float v) { return Float(v); }
  JsonWriter& Value(int v) { return Int(v); }
  JsonWriter& Value(int16_t v) { return Int(v); }
  JsonWriter& Value(uint8_t v) { return Int(v); }
  JsonWriter& Value(uint32_t v) { return Int(v); }
  JsonWriter& Value(int64_t v) { return Int(v); }
  JsonWriter& Value(size_t v) { return Int(static_cast<int64_t>(v)); }

  // Puts the comma before a value that is not the first of its container.
  void Separate();

  std::string text_;
  std::vector<bool> first_;  // per open container: nothing written into it yet
  bool afterKey_ = false;
};

// s as a JSON string, quotes included.
std::string JsonString(std::string_view utf8);

}  // namespace zxdump
