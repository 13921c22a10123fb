#include <kova/system/detail/library_globals.h>

#include <kova/message/topic_manager.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/system/util/diagnosis_manager.h>
#include <kova/system/util/log_manager.h>

// Definition order is construction order; destruction runs in reverse, so the default
// diagnosis manager releases its subscriptions while their topics still exist, and the
// default log manager outlives everything that could log.

namespace kova { namespace system { namespace detail {

util::Logger tessaroCorePlatformLogger(std::string("kova.robot_platforms.TessaroCorePlatform"));
util::Logger tessaroErrorHandlerLogger(std::string("kova.robot_platforms.detail.TessaroErrorHandler"));
util::Logger tessaroTcpConnectionLogger(std::string("kova.robot_platforms.detail.TessaroTcpConnection"));
const robot_platforms::tessaro::tessaro_error_category tessaroErrorCategory;

}}} // namespace kova::system::detail

namespace kova { namespace robot_platforms {

const std::string ActionComplete("ActionComplete");
const std::string SWEEP_BACKHOME("SWEEP_BACKHOME");
const std::string SWEEP_BEGIN("SWEEP_BEGIN");
const std::string SWEEP_BACKTOCHARGE("SWEEP_BACKTOCHARGE");
const std::string SWEEP_SWEEPING("SWEEP_SWEEPING");
const std::string SWEEP_RELOCALIZATION("SWEEP_RELOCALIZATION");

}} // namespace kova::robot_platforms

namespace kova { namespace system { namespace detail {

util::Logger tessaroAgentPlatformLogger(std::string("kova.robot_platforms.TessaroAgentPlatform"));
util::Logger tessaroTcpConnectionHandlerLogger(std::string("kova.robot_platforms.detail.TessaroTcpConnection"));
util::Logger tessaroHttpsConnectionLogger(std::string("kova.robot_platforms.detail.TessaroHttpsConnection"));
util::Logger tessaroHttpsConnectionHandlerLogger(std::string("kova.robot_platforms.detail.TessaroHttpsConnection"));
DefaultLogManagerHolder defaultLogManager;
util::Logger thisThreadLogger(std::string("kova.system.this_thread"));
boost::mutex curlGlobalInitMutex;
boost::shared_ptr<util::DiagnosisManager> defaultDiagnosisManager;
boost::mutex topicManagerRegistryMutex;
std::map<std::string, boost::shared_ptr<message::TopicManager>> topicManagerRegistry;
util::Logger configLogger(std::string("kova.system.config"));
util::Logger jsonConverterLogger(std::string("kova.json.JsonConverter"));

}}} // namespace kova::system::detail
