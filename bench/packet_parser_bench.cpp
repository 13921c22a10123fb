// The link's packet parser beside a reused Json::Reader (as the link read packets before it)
// on the same reply texts, taken in turns in one benchmark (see alternation.h): a reply whose
// result is one string of 1 MiB or 16 MiB holding escapes. Every turn is checked: the result
// string read at the length Json::Reader gives, or the cut string refused. Goals: each row
// within 1.5x of Json::Reader, and each 16 MiB row within 20x of its 1 MiB row (linear time,
// whatever the string holds).
#include <kova/robot_platforms/detail/tessaro_packet_parser.h>

#include "alternation.h"
#include "goal_report.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using kova::robot_platforms::detail::parsePacket;

const std::size_t kSmall = std::size_t(1) << 20;
const std::size_t kLarge = std::size_t(16) << 20;

// `bytes` of the string's text (as written between its quotes), `piece` over and over.
std::string repeated(const std::string& piece, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    text.resize(bytes - bytes % piece.size());
    return text;
}

// Escapes only, none of them a quote: the closing quote is far ahead of every backslash.
std::string escapes(std::size_t bytes)
{
    return repeated("\\n\\t\\\\\\/\\u00e9", bytes);
}

// Base64 from a writer that escapes "/": one "\/" in every 64 bytes.
std::string base64(std::size_t bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
    std::string piece;
    for (int i = 0; i < 62; ++i)
        piece += alphabet[(i * 7) % 63];
    return repeated(piece + "\\/", bytes);
}

// Log text: a "\n" in every 80 bytes.
std::string logText(std::size_t bytes)
{
    std::string line = "2027-01-04 09:50:00.123 [info] controller: wheel odometry resumed after reset ";
    line.resize(78, '.');
    return repeated(line + "\\n", bytes);
}

std::string reply(const std::string& string) { return R"({"request_id":7,"result":")" + string + "\"}"; }

// The same reply cut before the string's closing quote.
std::string cutReply(const std::string& string) { return R"({"request_id":7,"result":")" + string; }

// The result string's length, or none (-1) when the text does not parse.
long resultLength(bool parsed, const Json::Value& value)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!parsed || !value["result"].getString(&begin, &end))
        return -1;
    return end - begin;
}

// A cut text must be refused; the first reads of both must agree, and each turn must read
// what they read.
void parse(benchmark::State& state, const std::string& text, bool cut)
{
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    Json::Reader reader;
    Json::Value ours;
    Json::Value theirs;
    const bool oursParsed = parsePacket(begin, end, ours);
    const bool theirsParsed = reader.parse(begin, end, theirs, false);
    if (theirsParsed == cut || oursParsed != theirsParsed || ours != theirs) {
        state.SkipWithError("the parser does not read the text as Json::Reader does");
        return;
    }
    const long length = resultLength(theirsParsed, theirs);
    kova_bench::alternate(
        state, "parser_us",
        [&] {
            Json::Value value;
            return resultLength(parsePacket(begin, end, value), value) == length;
        },
        "reader_us",
        [&] {
            Json::Value value;
            return resultLength(reader.parse(begin, end, value, false), value) == length;
        });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Registers a kind's two rows and its three goals.
template <class Make>
void kind(kova_bench::GoalReport& goals, const std::string& name, Make make, bool cut)
{
    std::string rows[2];
    const std::size_t sizes[2] = {kSmall, kLarge};
    for (int i = 0; i < 2; ++i) {
        const std::string string = make(sizes[i]);
        rows[i] = name + "/" + std::to_string(sizes[i] >> 20) + "MiB";
        benchmark::RegisterBenchmark(rows[i].c_str(), parse, cut ? cutReply(string) : reply(string), cut)
            ->Unit(benchmark::kMillisecond);
        goals.atMost(rows[i], {rows[i], "parser_us"}, {rows[i], "reader_us"}, 1.5);
    }
    goals.atMost(name + "/growth", {rows[1], "parser_us"}, {rows[0], "parser_us"}, 20.0);
}

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    kind(goals, "Escapes", escapes, false);
    kind(goals, "Base64EscapedSlash", base64, false);
    kind(goals, "LogTextNewlines", logText, false);
    kind(goals, "CutEscapes", escapes, true);
    return goals.run(argc, argv);
}
