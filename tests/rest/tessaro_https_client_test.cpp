/*
 * Checks the Tessaro HTTPS client in two stages: first the requests it builds, with no connection,
 * then whole exchanges with a fake agent on the loopback address. An exchange test gives the agent
 * its answers, sends requests with tagged completions, and blocks until the client's worker has
 * recorded an entry for each tag it waits on. Results are turned into text so that completions of
 * different types fit in one list. An answer has to be set before the request that needs it is
 * sent, and the agent's requests are read back only after their completions came.
 */
#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/features/location_provider/bitmap_map.h>
#include <kova/robot_platforms/detail/rest/path_encoding.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "support/fake_agent.h"
#include "support/json_text.h"
#include "support/stalled_listener.h"

#include <boost/asio/error.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace rest = kova::robot_platforms::detail::rest;
namespace tessaro = kova::robot_platforms::tessaro;
using namespace kova::features::location_provider;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova::robot_platforms::detail::TessaroHttpsConnection;
using kova::robot_platforms::detail::TessaroHttpsRequestPtr;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using kova_test::FakeAgent;
using kova_test::parseJson;
using boost::system::error_code;
using Bytes = std::vector<std::uint8_t>;

const char kAccept[] = "Accept: application/vnd.quorvik.cloud.version+json";

// Opens the request builder to tests.
class OpenClient : public TessaroHttpsClient
{
public:
    using TessaroHttpsClient::sendRequest;
};

// Overloads picked by the result type of a completion: bool and Map match exactly here, other
// types go to the template and become compact JSON. An int also goes to the template, as an exact
// match beats a conversion to bool, so 0 reads "0" and not "false".
std::string resultText(bool value) { return value ? "true" : "false"; }
std::string resultText(const Map& map) { return map ? "map" : "no map"; }
template <class T>
std::string resultText(const T& value)
{
    return kova_test::compactJson(rest::toJson(value));
}

// The completions of one test, in the order they ran; each must run exactly once.
class Completions
{
public:
    // The lambda holds a plain pointer to this object, which therefore has to live until the last
    // completion has run.
    template <class T>
    TessaroHttpsClient::Completion<T> of(const std::string& tag)
    {
        return [this, tag](const error_code& code, T value) { record(tag, code, resultText(value)); };
    }
    TessaroHttpsClient::VoidCompletion none(const std::string& tag)
    {
        return [this, tag](const error_code& code) { record(tag, code, ""); };
    }

    struct Entry
    {
        std::string tag;
        error_code code;
        std::string result;
    };

    // The entry of `tag`, once it came; fails the test after 20 s.
    Entry waitFor(const std::string& tag)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        const bool came = changed_.wait_for(lock, std::chrono::seconds(20), [&]() { return find(tag) != nullptr; });
        EXPECT_TRUE(came) << tag;
        // Copied while the lock is still held, because a later push_back may move the entries and
        // leave the pointer dangling. After a timeout the default entry has a code that means
        // success, so it is the failed expectation above that marks the test.
        return came ? *find(tag) : Entry();
    }

    std::size_t count(const std::string& tag) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::size_t n = 0;
        for (const Entry& entry : entries_)
            n += entry.tag == tag;
        return n;
    }

private:
    void record(const std::string& tag, const error_code& code, const std::string& result)
    {
        // Notified under the lock: a waiter that sees the entry may end the test and destroy
        // this object while the worker thread is still inside the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(Entry{tag, code, result});
        changed_.notify_all();
    }

    // The caller holds mutex_. Gives the first entry with the tag, or null; the pointer is good
    // only until the next entry is added.
    const Entry* find(const std::string& tag) const
    {
        for (const Entry& entry : entries_)
            if (entry.tag == tag)
                return &entry;
        return nullptr;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
};

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Map sampleMap()
{
    BitmapMap map = BitmapMap::create();
    map.setMapData(-1.25f, 3.5f, 3, 2, 0.05f, {0, 127, 255, 255, 0, 1}, 0);
    return map;
}

// Takes the expected bytes from the map's own writer, so the upload tests check how a package
// frames a map and not the map format itself.
Bytes streamForm(Map map)
{
    Bytes bytes;
    kova::system::serialization::BufferStreamAdaptor stream(bytes);
    map.writeToStream(stream);
    return bytes;
}

// Whether a body is sent depends on the JSON value, not on the method. Null, an empty array and an
// empty object give no bytes, while false, 0 and an empty string are real values and are written
// with a newline at the end. Object keys come out sorted: type, kind, partially becomes kind,
// partially, type. The path is not encoded by the builder, so free text goes through encodePath
// first, which keeps slashes but turns "a b?c=1#d" into a%20b%3Fc%3D1%23d.
TEST(TessaroHttpsRequestBuilding, MakesMethodUriTheOneHeaderAndTheBody)
{
    const struct
    {
        const char* method;
        std::string path;
        Json::Value body;
        std::string uri;
        std::string bodyText;
    } rows[] = {
        {"GET", "locationprovider/pose", Json::Value(), "/tessaro/locationprovider/pose", ""},
        {"PUT", "artifactprovider/walls", Json::Value(Json::arrayValue), "/tessaro/artifactprovider/walls", ""},
        {"POST", "x", Json::Value(Json::objectValue), "/tessaro/x", ""},
        {"PUT", "locationprovider/maplocalization", Json::Value(false), "/tessaro/locationprovider/maplocalization",
         "false\n"},
        {"DELETE", "locationprovider/map", Json::Value(0), "/tessaro/locationprovider/map", "0\n"},
        {"POST", "systemresource/systemparameter", Json::Value(""), "/tessaro/systemresource/systemparameter",
         "\"\"\n"},
        {"GET", "locationprovider/map", parseJson(R"({"type":0,"kind":0,"partially":false})"),
         "/tessaro/locationprovider/map", "{\"kind\":0,\"partially\":false,\"type\":0}\n"},
        {"GET", "api/device/0000/scheduled-tasks/" + std::to_string(7), Json::Value(),
         "/tessaro/api/device/0000/scheduled-tasks/7", ""},
        {"POST", "sensor/data/" + rest::encodePath("sensors/3/flatten_depth_camera_scan"), Json::Value(1),
         "/tessaro/sensor/data/sensors/3/flatten_depth_camera_scan", "1\n"},
        {"POST", "api/device/0000/diagnosis/" + rest::encodePath(""), Json::Value(),
         "/tessaro/api/device/0000/diagnosis/", ""},
        {"POST", "api/device/0000/diagnosis/" + rest::encodePath("a b?c=1#d"), Json::Value(),
         "/tessaro/api/device/0000/diagnosis/a%20b%3Fc%3D1%23d", ""},
    };
    for (const auto& row : rows) {
        const TessaroHttpsRequestPtr request = TessaroHttpsClient::buildRequest(row.method, row.path, row.body);
        EXPECT_EQ(row.method, request->method());
        EXPECT_EQ(row.uri, request->uri());
        EXPECT_EQ(std::vector<std::string>{kAccept}, TessaroHttpsConnection::requestHeaderLines(*request));
        EXPECT_EQ(row.bodyText, text(request->body())) << row.uri;
    }
}

TEST(TessaroHttpsRequestBuilding, MapUploadSendsThePackageStreamForm)
{
    // Two flag bytes, then type and kind as four bytes each, lowest first: type 0 is 0 0 0 0 and
    // kind 10 is 10 0 0 0.
    const Bytes head{1, 1, 0, 0, 0, 0, 10, 0, 0, 0}; // has a map, partially, bitmap type, sweep kind
    Bytes full = head;
    const Bytes mapForm = streamForm(sampleMap());
    full.insert(full.end(), mapForm.begin(), mapForm.end());
    // Both rows pass a map argument, so the first byte stays 1 even for the empty Map; only the
    // map's own bytes are absent.
    const struct
    {
        Map map;
        Bytes body;
    } rows[] = {
        {sampleMap(), full},
        {Map(), head}, // the map writer fails and adds nothing
    };
    for (const auto& row : rows) {
        const TessaroHttpsRequestPtr request = TessaroHttpsClient::buildRequest(
            "POST", "locationprovider/map",
            TessaroHttpsClient::MapPackage(row.map, MapTypeBitmapMap, MapKindSweepMap, true));
        EXPECT_EQ("/tessaro/locationprovider/map", request->uri());
        EXPECT_EQ(std::vector<std::string>{kAccept}, TessaroHttpsConnection::requestHeaderLines(*request));
        EXPECT_EQ(row.body, request->body());
    }
}

// Members are destroyed in reverse order: the client goes first, while the completions its worker
// may still call and the agent it talks to are alive. Each test gets its own set, so the request
// counts start at zero.
class TessaroHttpsClientTest : public ::testing::Test
{
protected:
    void SetUp() override { client->connect("http://127.0.0.1", agent.port()); }

    FakeAgent agent;
    Completions completions; // outlives the client, whose worker records into it
    boost::shared_ptr<OpenClient> client = boost::make_shared<OpenClient>();
};

// Code and value are checked apart. A cut body, an unreadable status and a redirect all count as
// no reply, and the value keeps its zeros even where a body with x was sent. A 404 is no error for
// a call with a typed result: it gives success and the default value. The 503 is reported as
// http_internal_server_error, so that code is not limited to status 500.
TEST_F(TessaroHttpsClientTest, RepliesOnTheWireAreDecodedOnce)
{
    const error_code ok;
    const error_code noReply = tessaro::make_error_code(tessaro::connection_fail);
    const struct
    {
        const char* target;
        AgentReply reply;
        error_code code;
        std::string result;
    } rows[] = {
        {"/tessaro/plain", AgentReply::ok(R"({"x":1.5,"y":2})"), ok, R"({"x":1.5,"y":2.0})"},
        {"/tessaro/http2", AgentReply::status("HTTP/2 200", R"({"x":1,"y":2})"), ok, R"({"x":1.0,"y":2.0})"},
        {"/tessaro/short", AgentReply::status("HTTP/1.1 200", R"({"x":1,"y":2})"), ok, R"({"x":1.0,"y":2.0})"},
        {"/tessaro/interim", AgentReply::ok(R"({"x":3,"y":4})").interim(), ok, R"({"x":3.0,"y":4.0})"},
        {"/tessaro/cut", AgentReply::ok(R"({"x":1,"y":2})").closeMidBody(), noReply, R"({"x":0.0,"y":0.0})"},
        {"/tessaro/weird", AgentReply::status("HTTP/1.1 2x0 OK", R"({"x":1,"y":2})"), noReply,
         R"({"x":0.0,"y":0.0})"},
        {"/tessaro/moved", AgentReply::status("HTTP/1.1 301 Moved Permanently").header("Location: /tessaro/plain"),
         noReply, R"({"x":0.0,"y":0.0})"},
        {"/tessaro/gone", AgentReply::status("HTTP/1.1 404 Not Found", "{\"x\":1}"), ok, R"({"x":0.0,"y":0.0})"},
        {"/tessaro/failed", AgentReply::status("HTTP/1.1 503 Service Unavailable", "{\"x\":1}"),
         tessaro::make_error_code(tessaro::http_internal_server_error), R"({"x":0.0,"y":0.0})"},
    };
    for (const auto& row : rows) {
        // Skips the nine characters of "/tessaro/", which the client puts in front again:
        // "/tessaro/plain" is requested as "plain". The full target doubles as the tag, so it has
        // to be unique among the rows.
        agent.answer(row.target, row.reply);
        client->sendRequest("GET", row.target + 9, Json::Value(), completions.of<kova::core::Location>(row.target));
    }
    for (const auto& row : rows) {
        const Completions::Entry entry = completions.waitFor(row.target);
        EXPECT_EQ(row.code, entry.code) << row.target << ": " << entry.code.message();
        EXPECT_EQ(row.result, entry.result) << row.target;
    }
    const std::vector<AgentRequest> requests = agent.requests();
    // Nine rows make nine requests; following the Location of the redirect would add a tenth, for
    // /tessaro/plain.
    EXPECT_EQ(sizeof(rows) / sizeof(rows[0]), requests.size()) << "the redirect is not followed";
    for (const auto& row : rows)
        EXPECT_EQ(1u, completions.count(row.target)) << row.target;
}

// GET and DELETE carry a body here too. The replies 1 and 0 are numbers, yet a bool result accepts
// them as true and false.
TEST_F(TessaroHttpsClientTest, BodiesGoOutOnEveryMethodWithTheOneAcceptHeader)
{
    agent.answer("/tessaro/locationprovider/map", AgentReply::ok("1"));
    agent.answer("/tessaro/artifactprovider/wall", AgentReply::ok("0"));
    client->sendRequest("GET", "locationprovider/map", parseJson(R"({"kind":10,"type":0})"),
                        completions.of<bool>("get"));
    client->sendRequest("DELETE", "artifactprovider/wall", Json::Value(7u), completions.of<bool>("delete"));
    EXPECT_EQ("true", completions.waitFor("get").result);
    EXPECT_EQ("false", completions.waitFor("delete").result);
    // The two transfers run side by side: they may reach the agent in either order.
    std::vector<AgentRequest> requests = agent.requests();
    ASSERT_EQ(2u, requests.size());
    if (requests[0].method != "GET")
        std::swap(requests[0], requests[1]);
    EXPECT_EQ("GET", requests[0].method);
    EXPECT_EQ("/tessaro/locationprovider/map", requests[0].target);
    EXPECT_EQ("{\"kind\":10,\"type\":0}\n", requests[0].body);
    EXPECT_EQ("DELETE", requests[1].method);
    EXPECT_EQ("/tessaro/artifactprovider/wall", requests[1].target);
    EXPECT_EQ("7\n", requests[1].body);
    for (const AgentRequest& request : requests)
        EXPECT_EQ("application/vnd.quorvik.cloud.version+json", request.header("Accept"));
}

// The agent has two answers for one target and hands them out in the order they were set. The
// upload is awaited before the download is sent, since side by side the two could swap answers.
TEST_F(TessaroHttpsClientTest, MapUploadAndMapReplyTravelAsStreamForms)
{
    const Bytes mapForm = streamForm(sampleMap());
    agent.answer("/tessaro/locationprovider/map", AgentReply::ok("true"));
    agent.answer("/tessaro/locationprovider/map", AgentReply::ok(text(mapForm)));
    client->sendRequest("POST", "locationprovider/map",
                        TessaroHttpsClient::MapPackage(sampleMap(), MapTypeBitmapMap, MapKindExploreMap, false),
                        completions.of<bool>("upload"));
    EXPECT_EQ("true", completions.waitFor("upload").result);
    client->sendRequest("GET", "locationprovider/map", Json::Value(), completions.of<Map>("download"));
    EXPECT_EQ("map", completions.waitFor("download").result);
    const std::vector<AgentRequest> requests = agent.requests();
    ASSERT_EQ(2u, requests.size());
    const Bytes head{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // has a map, not partially, bitmap type, explore kind
    EXPECT_EQ(text(head) + text(mapForm), requests[0].body);
}

// With no value to hand back, a 404 is reported as http_not_found, unlike in the typed call above,
// where it becomes a default value with a success code.
TEST_F(TessaroHttpsClientTest, OperationsWithoutResultReportTheirStatus)
{
    agent.answer("/tessaro/action/cancellation", AgentReply::status("HTTP/1.1 204 No Content"));
    agent.answer("/tessaro/action/cancellation", AgentReply::status("HTTP/1.1 404 Not Found"));
    client->sendRequest("PUT", "action/cancellation", parseJson(R"({"id":1})"), completions.none("done"));
    EXPECT_FALSE(completions.waitFor("done").code);
    client->sendRequest("PUT", "action/cancellation", parseJson(R"({"id":2})"), completions.none("refused"));
    EXPECT_EQ(tessaro::make_error_code(tessaro::http_not_found), completions.waitFor("refused").code);
}

TEST_F(TessaroHttpsClientTest, NoReplyGivesCode8AndAStoppedClientHandsOnTheAbort)
{
    const boost::shared_ptr<OpenClient> refused = boost::make_shared<OpenClient>();
    refused->connect("http://127.0.0.1", kova_test::closedPort());
    refused->sendRequest("GET", "x", Json::Value(), completions.none("refused"));
    EXPECT_EQ(tessaro::make_error_code(tessaro::connection_fail), completions.waitFor("refused").code);

    client->disconnect();
    // A request made after disconnect still runs its completion, with the abort code and a default
    // value; without that, a caller waiting for the result would hang.
    client->sendRequest("GET", "x", Json::Value(), completions.of<int>("stopped"));
    const Completions::Entry stopped = completions.waitFor("stopped");
    EXPECT_EQ(error_code(boost::asio::error::operation_aborted), stopped.code);
    EXPECT_EQ("0", stopped.result);
}

} // namespace
