/*
 * Turns each line operation into one blocking request: requestFrom gets the client, the matching
 * TessaroAsyncClient operation and its arguments, and hands back the result. The object keeps
 * nothing but the client, so getLines asks anew on each call, and lines may change between two
 * calls.
 */
#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::Line;
using kova::features::artifact_provider::ArtifactUsage;

TessaroArtifactProviderImpl::TessaroArtifactProviderImpl(boost::shared_ptr<TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroArtifactProviderImpl::~TessaroArtifactProviderImpl() = default;

// Answers from a constant without a request, so it does not depend on a connection. getSecondFlag
// does the same.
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
    return requestFrom<std::vector<Line>>(client_, &TessaroAsyncClient::getLines, usage);
}

bool TessaroArtifactProviderImpl::addLine(ArtifactUsage usage, const Line& line)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::addLine, usage, line);
}

bool TessaroArtifactProviderImpl::addLines(ArtifactUsage usage, const std::vector<Line>& lines)
{
    // One flag covers the whole batch, so false does not tell which line was the cause.
    return requestFrom<bool>(client_, &TessaroAsyncClient::addLines, usage, lines);
}

bool TessaroArtifactProviderImpl::removeLineById(ArtifactUsage usage, unsigned int segmentId)
{
    // The usage goes along with the id because it also selects the command in the TCP encoding:
    // "clearwallbyid" for virtual walls, "removelinebyid" otherwise.
    return requestFrom<bool>(client_, &TessaroAsyncClient::removeLineById, usage, segmentId);
}

bool TessaroArtifactProviderImpl::clearLines(ArtifactUsage usage)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::clearLines, usage);
}

bool TessaroArtifactProviderImpl::moveLine(ArtifactUsage usage, const Line& line)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::moveLine, usage, line);
}

bool TessaroArtifactProviderImpl::moveLines(ArtifactUsage usage, const std::vector<Line>& lines)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::moveLines, usage, lines);
}

}}} // namespace kova::robot_platforms::detail
