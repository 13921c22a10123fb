#include <kova/system/detail/exception_base.h>

namespace kova { namespace system { namespace detail {

ExceptionBase::ExceptionBase(const std::string& message)
    : message_(message), file_("<unknown file>"), function_("<unknown func>"), line_(-1)
{
}

ExceptionBase::~ExceptionBase() = default;

ExceptionBase& ExceptionBase::setLocation(const char* file, const char* function, int line)
{
    file_ = file;
    function_ = function;
    line_ = line;
    return *this;
}

const char* ExceptionBase::what() const noexcept
{
    if (what_.empty()) {
        try {
            std::string text;
            if (line_ > 0) {
                text += file_;
                text += "(";
                text += std::to_string(line_);
                text += ")";
            }
            text += ": ";
            text += typeName();
            const std::string msg = message();
            if (!msg.empty()) {
                text += ": ";
                text += msg;
            }
            what_ = std::move(text);
        } catch (...) {
            return "ExceptionBase";
        }
    }
    return what_.c_str();
}

std::string ExceptionBase::typeName() const
{
    return "ExceptionBase";
}

std::string ExceptionBase::message() const
{
    return message_;
}

}}} // namespace kova::system::detail
