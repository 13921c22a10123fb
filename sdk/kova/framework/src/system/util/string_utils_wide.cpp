// Conversions between narrow and wide text: UTF-8 through Boost.Locale, the narrow code
// page through iconv.
#include <kova/system/util/string_utils.h>

#include <boost/locale/encoding_utf.hpp>

#include <cerrno>
#include <climits>
#include <iconv.h>
#include <mutex>

namespace kova { namespace system { namespace util {

namespace {

const char kWideEncoding[] = "WCHAR_T";

// Function-local so that callers from other static initialisers see it constructed.
struct CodePageSetting
{
    std::mutex mutex;
    std::string name = "CP936";
};

CodePageSetting& codePageSetting()
{
    static CodePageSetting setting;
    return setting;
}

// One iconv descriptor, closed on scope exit.
class Converter
{
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `size` bytes of `input` into `out` (raw bytes of the target encoding).
    // Input iconv cannot convert is skipped by `unitSize` bytes and replaced by
    // `replacement`. False on any other iconv failure.
    bool run(const char* input, std::size_t size, std::size_t unitSize,
             const std::string& replacement, std::string& out)
    {
        out.assign(size * 2 + 16, '\0');
        char* in = const_cast<char*>(input);
        std::size_t inLeft = size;
        std::size_t used = 0;
        while (inLeft > 0) {
            char* outPtr = &out[used];
            std::size_t outLeft = out.size() - used;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            used = out.size() - outLeft;
            if (rc != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
            } else if (errno == EILSEQ || errno == EINVAL) {
                if (out.size() - used < replacement.size())
                    out.resize(out.size() * 2);
                out.replace(used, replacement.size(), replacement);
                used += replacement.size();
                const std::size_t skip = inLeft < unitSize ? inLeft : unitSize;
                in += skip;
                inLeft -= skip;
            } else {
                return false;
            }
        }
        // Lets a stateful code page return to its initial shift state.
        for (;;) {
            char* outPtr = &out[used];
            std::size_t outLeft = out.size() - used;
            const std::size_t rc = iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
            used = out.size() - outLeft;
            if (rc != static_cast<std::size_t>(-1))
                break;
            if (errno != E2BIG)
                return false;
            out.resize(out.size() * 2);
        }
        out.resize(used);
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace

bool utf8ToWide(const char* text, std::size_t length, std::wstring& out)
{
    out = boost::locale::conv::utf_to_utf<wchar_t>(text, text + length);
    return true;
}

bool utf8ToWide(const std::string& text, std::wstring& out)
{
    return utf8ToWide(text.data(), text.size(), out);
}

bool wideToUtf8(const wchar_t* text, std::size_t length, std::string& out)
{
    out = boost::locale::conv::utf_to_utf<char>(text, text + length);
    return true;
}

bool wideToUtf8(const std::wstring& text, std::string& out)
{
    return wideToUtf8(text.data(), text.size(), out);
}

bool ansiToWide(const char* text, int length, std::wstring& out)
{
    out.clear();
    if (length < 1)
        return true;
    if (text == nullptr || length == INT_MAX)
        return false;
    Converter converter(kWideEncoding, ansiCodePage().c_str());
    const wchar_t replacementChar = 0xFFFD;
    const std::string replacement(reinterpret_cast<const char*>(&replacementChar),
                                  sizeof replacementChar);
    std::string bytes;
    if (!converter.valid()
        || !converter.run(text, static_cast<std::size_t>(length), 1, replacement, bytes))
        return false;
    out.resize(bytes.size() / sizeof(wchar_t));
    bytes.copy(reinterpret_cast<char*>(&out[0]), out.size() * sizeof(wchar_t));
    return !out.empty();
}

bool wideToAnsi(const wchar_t* text, int length, std::string& out)
{
    out.clear();
    if (length < 1)
        return true;
    if (text == nullptr || length == INT_MAX)
        return false;
    Converter converter(ansiCodePage().c_str(), kWideEncoding);
    if (!converter.valid()
        || !converter.run(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(length) * sizeof(wchar_t), sizeof(wchar_t),
                          "?", out)) {
        out.clear();
        return false;
    }
    return !out.empty();
}

bool setAnsiCodePage(const std::string& name)
{
    Converter probe(kWideEncoding, name.c_str());
    if (name.empty() || !probe.valid())
        return false;
    CodePageSetting& setting = codePageSetting();
    std::lock_guard<std::mutex> lock(setting.mutex);
    setting.name = name;
    return true;
}

std::string ansiCodePage()
{
    CodePageSetting& setting = codePageSetting();
    std::lock_guard<std::mutex> lock(setting.mutex);
    return setting.name;
}

}}} // namespace kova::system::util
