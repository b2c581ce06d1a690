#pragma once
// The error a control raises when a property cannot take the value given, such as a folder list
// sent to a folder that does not exist or a drive that is not ready. The number is one of the file
// error numbers of file_error.h, so a form can catch it and react as it does to any file error.
#include <stdexcept>
#include <string>

namespace ui {

class ControlError : public std::runtime_error {
 public:
  ControlError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace ui
