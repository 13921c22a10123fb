#pragma once

#include <string>

namespace kova { namespace robot_platforms { namespace detail {

// The value of one HTTP header: a text or a number. Assigning a number keeps the text that
// was there, unused.
class HttpHeaderValue
{
public:
    HttpHeaderValue() : isString_(true), number_(0) {}
    HttpHeaderValue(const std::string& text) : isString_(true), number_(0), text_(text) {}
    HttpHeaderValue(int number) : isString_(false), number_(number) {}

    HttpHeaderValue& operator=(const std::string& text)
    {
        isString_ = true;
        text_ = text;
        return *this;
    }
    HttpHeaderValue& operator=(int number)
    {
        isString_ = false;
        number_ = number;
        return *this;
    }

    bool isString() const { return isString_; }
    const std::string& stringValue() const { return text_; }
    int intValue() const { return number_; }

    // Equal when of the same kind with the same value of that kind.
    bool operator==(const HttpHeaderValue& other) const
    {
        return isString_ == other.isString_ && (isString_ ? text_ == other.text_ : number_ == other.number_);
    }
    bool operator!=(const HttpHeaderValue& other) const { return !(*this == other); }

private:
    bool isString_;
    int number_;
    std::string text_;
};

}}} // namespace kova::robot_platforms::detail
