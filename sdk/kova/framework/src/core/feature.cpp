#include <kova/core/feature.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace core {

using system::detail::requireImpl;

namespace detail {

FeatureImpl::FeatureImpl() = default;
FeatureImpl::~FeatureImpl() = default;

} // namespace detail

Feature::Feature() = default;
Feature::Feature(const boost::shared_ptr<detail::FeatureImpl>& impl) : ObjectHandle(impl) {}
Feature::Feature(const Feature& other) = default;
Feature& Feature::operator=(const Feature& other) = default;
Feature::~Feature() = default;

std::string Feature::getName() const
{
    return requireImpl<detail::FeatureImpl>(impl_, "Feature", "getName")->getName();
}

std::string Feature::getDescription() const
{
    return requireImpl<detail::FeatureImpl>(impl_, "Feature", "getDescription")->getDescription();
}

std::vector<std::string> Feature::getStringList() const
{
    return requireImpl<detail::FeatureImpl>(impl_, "Feature", "getStringList")->getStringList();
}

bool Feature::getFirstFlag() const
{
    return requireImpl<detail::FeatureImpl>(impl_, "Feature", "getFirstFlag")->getFirstFlag();
}

bool Feature::getSecondFlag() const
{
    return requireImpl<detail::FeatureImpl>(impl_, "Feature", "getSecondFlag")->getSecondFlag();
}

}} // namespace kova::core
