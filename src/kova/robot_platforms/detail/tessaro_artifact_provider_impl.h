#pragma once

#include <kova/features/artifact_provider/detail/artifact_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The artifact provider over the controller client: one request per operation, waited for
// on the caller's thread. The usage travels unchanged (the client picks the wall commands
// for usage 0).
class TessaroArtifactProviderImpl : public kova::features::detail::ArtifactProviderImpl
{
public:
    explicit TessaroArtifactProviderImpl(boost::shared_ptr<TessaroAsyncClient> client);
    ~TessaroArtifactProviderImpl() override;

    bool getFirstFlag() override;
    bool getSecondFlag() override;

    std::vector<kova::core::Line> getLines(kova::features::artifact_provider::ArtifactUsage usage) override;
    bool addLine(kova::features::artifact_provider::ArtifactUsage usage, const kova::core::Line& line) override;
    bool addLines(kova::features::artifact_provider::ArtifactUsage usage,
                  const std::vector<kova::core::Line>& lines) override;
    bool removeLineById(kova::features::artifact_provider::ArtifactUsage usage, unsigned int segmentId) override;
    bool clearLines(kova::features::artifact_provider::ArtifactUsage usage) override;
    bool moveLine(kova::features::artifact_provider::ArtifactUsage usage, const kova::core::Line& line) override;
    bool moveLines(kova::features::artifact_provider::ArtifactUsage usage,
                   const std::vector<kova::core::Line>& lines) override;

private:
    boost::shared_ptr<TessaroAsyncClient> client_;
};

}}} // namespace kova::robot_platforms::detail
