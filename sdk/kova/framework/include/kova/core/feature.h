#pragma once

#include <kova/core/detail/feature_impl.h>
#include <kova/system/object_handle.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace kova { namespace core {

// Handle of one feature of a robot platform; copies share the implementation. Test it
// with operator bool before calling an operation.
class Feature : public system::ObjectHandle<Feature, detail::FeatureImpl>
{
public:
    Feature();
    explicit Feature(const boost::shared_ptr<detail::FeatureImpl>& impl);
    Feature(const Feature& other);
    Feature& operator=(const Feature& other);
    ~Feature();

    std::string getName() const;
    std::string getDescription() const;
    std::vector<std::string> getStringList() const;
    bool getFirstFlag() const;
    bool getSecondFlag() const;

    // This feature as the feature handle `FeatureT` (FeatureT::fromFeature): empty when
    // the implementation is of another kind or the handle is empty. Never throws.
    template <class FeatureT>
    FeatureT cast() const
    {
        return FeatureT::fromFeature(*this);
    }
};

}} // namespace kova::core
