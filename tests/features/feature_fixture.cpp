#include "feature_fixture.h"

#include "support/json_text.h"

namespace kova_test {

Json::Value doneStatus()
{
    return parseJson(R"({"code":0,"codestr":"done"})");
}

Json::Value boolResult(bool value)
{
    Json::Value result = doneStatus();
    result["code"] = value ? 1 : 0;
    return result;
}

Json::Value refusal(const std::string& status)
{
    Json::Value result = doneStatus();
    result["codestr"] = status;
    return result;
}

void FeatureFixture::expectRows(const std::vector<FeatureRow>& rows)
{
    for (const FeatureRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = fake.requests().size();
        fake.answer(row.command, FakeReply::result(row.reply));
        row.call();
        const std::vector<FakeRequest> sent = requestsAfter(before);
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(row.command, sent[0].command);
        EXPECT_EQ(compactJson(row.args), compactJson(sent[0].args));
    }
}

} // namespace kova_test
