#pragma once

#include <kova/features/diagnosis_provider.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms {

// Diagnosis commands over the controller client: one request per call, waited for up to
// 30000 ms on the caller's thread. Create with boost::make_shared.
class TessaroDiagnosisProvider : public kova::features::DiagnosisProvider
{
public:
    explicit TessaroDiagnosisProvider(boost::shared_ptr<detail::TessaroAsyncClient> client);

    // The member "response" of a reply {"result": "success"} (null without one). A reply
    // {"result": "error", "error": {"code": text, "message": text}} throws
    // std::runtime_error with the message; any other reply throws ParseInvalidException.
    Json::Value invoke(const std::string& command, const Json::Value& args) override;

    virtual ~TessaroDiagnosisProvider();

private:
    boost::shared_ptr<detail::TessaroAsyncClient> client_;
};

}} // namespace kova::robot_platforms
