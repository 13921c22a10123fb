#pragma once

#include <exception>
#include <string>

namespace kova { namespace system { namespace detail {

// Base of every exception the library throws. Carries a message and the throw site;
// `what` combines them with the class name on first use and caches the text.
class ExceptionBase : public std::exception
{
public:
    explicit ExceptionBase(const std::string& message);
    ExceptionBase(const ExceptionBase& other) = default;
    ~ExceptionBase() override;

    // Stores the throw site (the pointers themselves: texts of static storage).
    // A description already built keeps its old location.
    ExceptionBase& setLocation(const char* file, const char* function, int line);

    const char* what() const noexcept override;
    virtual std::string typeName() const;
    virtual std::string message() const;

    const char* file() const { return file_; }
    const char* function() const { return function_; }
    int line() const { return line_; }

private:
    std::string message_;
    const char* file_;
    const char* function_;
    int line_;
    mutable std::string what_;
};

}}} // namespace kova::system::detail

// Throws a copy of `exception` (a derived ExceptionBase) carrying the current throw site.
#define KOVA_THROW(ExceptionType, message)                                     \
    do {                                                                       \
        ExceptionType kovaThrown_(message);                                    \
        kovaThrown_.setLocation(__FILE__, __PRETTY_FUNCTION__, __LINE__);      \
        throw kovaThrown_;                                                     \
    } while (0)
