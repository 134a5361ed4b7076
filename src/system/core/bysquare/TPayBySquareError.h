#pragma once
#include <stdexcept>
#include <string>

// Every refused value or unreadable text of a PAY by square payload; the message is
// the English text of the check.
class TPayBySquareError : public std::runtime_error {
public:
  explicit TPayBySquareError(const std::string& sMsg) : std::runtime_error(sMsg) {}
};
