#pragma once

#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>

#include <string>
#include <vector>

namespace kova { namespace core { namespace detail {

// Base of every feature implementation. Owned by shared pointers only; a feature never
// changes kind.
class FeatureImpl : public boost::enable_shared_from_this<FeatureImpl>, private boost::noncopyable
{
public:
    FeatureImpl();
    virtual ~FeatureImpl();

    // The feature's name, for example "kova.features.motion_planner".
    virtual std::string getName() = 0;
    // A sentence that describes the feature.
    virtual std::string getDescription() = 0;
    virtual std::vector<std::string> getStringList() = 0;
    virtual bool getFirstFlag() = 0;
    virtual bool getSecondFlag() = 0;
};

}}} // namespace kova::core::detail
