#pragma once

// The library's namespace-scope objects with dynamic construction. All are defined in
// library_globals.cpp, in the order in which they are constructed before main (and,
// reversed, destroyed at exit). None of them logs, or touches another, while it is
// constructed or destroyed. Process-wide state that needs no constructor (the once flags
// of the singletons, the libcurl instance pointer) is constant-initialised where it is used.

#include <kova/system/util/logger.h>

#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include <map>
#include <string>

namespace kova { namespace message { class TopicManager; } }
namespace kova { namespace robot_platforms { namespace tessaro { class tessaro_error_category; } } }
namespace kova { namespace system { namespace util { class DiagnosisManager; class LogManager; } } }

namespace kova { namespace robot_platforms {

// Event texts of actions and sweeps.
extern const std::string ActionComplete;
extern const std::string SWEEP_BACKHOME;
extern const std::string SWEEP_BEGIN;
extern const std::string SWEEP_BACKTOCHARGE;
extern const std::string SWEEP_SWEEPING;
extern const std::string SWEEP_RELOCALIZATION;

}} // namespace kova::robot_platforms

namespace kova { namespace system { namespace detail {

// "kova.robot_platforms.TessaroCorePlatform": the core platform's own; nothing logs on it.
extern util::Logger tessaroCorePlatformLogger;

// "kova.robot_platforms.detail.TessaroErrorHandler": the error handler.
extern util::Logger tessaroErrorHandlerLogger;

// "kova.robot_platforms.detail.TessaroTcpConnection": the controller connection.
extern util::Logger tessaroTcpConnectionLogger;

// The one object of the category "tessaro" (tessaro_category()).
extern const robot_platforms::tessaro::tessaro_error_category tessaroErrorCategory;

// "kova.robot_platforms.TessaroAgentPlatform": the agent platform's own; nothing logs on it.
extern util::Logger tessaroAgentPlatformLogger;

// "kova.robot_platforms.detail.TessaroTcpConnection" again: the connection's packet handler.
// A logger of its own, so the handler's lines do not wait on the connection's logger.
extern util::Logger tessaroTcpConnectionHandlerLogger;

// "kova.robot_platforms.detail.TessaroHttpsConnection": the agent platform's HTTPS connection.
extern util::Logger tessaroHttpsConnectionLogger;

// "kova.robot_platforms.detail.TessaroHttpsConnection" again, a logger of its own for the
// transport's handler; nothing logs on it.
extern util::Logger tessaroHttpsConnectionHandlerLogger;

// Holds the default log manager (LogManager::getDefault, setDefault). Its destruction at
// exit releases the manager and its appenders and marks the default as gone, so later
// lines are dropped.
struct DefaultLogManagerHolder
{
    boost::shared_ptr<util::LogManager> manager;
    ~DefaultLogManagerHolder();
};
extern DefaultLogManagerHolder defaultLogManager;

// "kova.system.this_thread": this_thread::setName.
extern util::Logger thisThreadLogger;

// Guards the libcurl instance of ensureCurlGlobalInit and releaseCurlGlobalInit.
extern boost::mutex curlGlobalInitMutex;

// The holder of the default diagnosis manager (DiagnosisManager::getDefault).
extern boost::shared_ptr<util::DiagnosisManager> defaultDiagnosisManager;

// The registry of process-wide topic managers by name (TopicManager::get).
extern boost::mutex topicManagerRegistryMutex;
extern std::map<std::string, boost::shared_ptr<message::TopicManager>> topicManagerRegistry;

// "kova.system.config": the configuration reader's warnings.
extern util::Logger configLogger;

// "kova.json.JsonConverter": the converters' warnings.
extern util::Logger jsonConverterLogger;

}}} // namespace kova::system::detail
