#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::Line;
using kova::features::artifact_provider::ArtifactUsage;
using kova::system::util::CompletionOf;

TessaroArtifactProviderImpl::TessaroArtifactProviderImpl(boost::shared_ptr<TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroArtifactProviderImpl::~TessaroArtifactProviderImpl() = default;

bool TessaroArtifactProviderImpl::getFirstFlag()
{
    return true;
}

bool TessaroArtifactProviderImpl::getSecondFlag()
{
    return true;
}

std::vector<Line> TessaroArtifactProviderImpl::getLines(ArtifactUsage usage)
{
    return requestAndWait<std::vector<Line>>([client = client_, usage](CompletionOf<std::vector<Line>> done) {
        client->getLines(usage, done);
    });
}

bool TessaroArtifactProviderImpl::addLine(ArtifactUsage usage, const Line& line)
{
    return requestAndWait<bool>([client = client_, usage, line](CompletionOf<bool> done) {
        client->addLine(usage, line, done);
    });
}

bool TessaroArtifactProviderImpl::addLines(ArtifactUsage usage, const std::vector<Line>& lines)
{
    return requestAndWait<bool>([client = client_, usage, lines](CompletionOf<bool> done) {
        client->addLines(usage, lines, done);
    });
}

bool TessaroArtifactProviderImpl::removeLineById(ArtifactUsage usage, unsigned int segmentId)
{
    return requestAndWait<bool>([client = client_, usage, segmentId](CompletionOf<bool> done) {
        client->removeLineById(usage, segmentId, done);
    });
}

bool TessaroArtifactProviderImpl::clearLines(ArtifactUsage usage)
{
    return requestAndWait<bool>([client = client_, usage](CompletionOf<bool> done) {
        client->clearLines(usage, done);
    });
}

bool TessaroArtifactProviderImpl::moveLine(ArtifactUsage usage, const Line& line)
{
    return requestAndWait<bool>([client = client_, usage, line](CompletionOf<bool> done) {
        client->moveLine(usage, line, done);
    });
}

bool TessaroArtifactProviderImpl::moveLines(ArtifactUsage usage, const std::vector<Line>& lines)
{
    return requestAndWait<bool>([client = client_, usage, lines](CompletionOf<bool> done) {
        client->moveLines(usage, lines, done);
    });
}

}}} // namespace kova::robot_platforms::detail
