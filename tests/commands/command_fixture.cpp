#include "command_fixture.h"

#include "support/json_text.h"

namespace kova_test {

void CommandFixture::expectRequests(const std::vector<GoldenRow>& rows)
{
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = fake.requests().size();
        row.call(*client);
        const FakeRequest request = requestAfter(before);
        EXPECT_EQ(row.command, request.command);
        EXPECT_EQ(compactJson(row.args), compactJson(request.args));
    }
}

} // namespace kova_test
