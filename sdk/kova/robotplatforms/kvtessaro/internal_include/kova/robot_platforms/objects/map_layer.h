#pragma once

#include <boost/noncopyable.hpp>

#include <map>
#include <string>

namespace kova { namespace robot_platforms { namespace objects {

// One layer of a layered map: descriptive metadata plus a name, a usage and a media type,
// each also recorded in the metadata under "name", "usage" and "type".
class MapLayer : private boost::noncopyable
{
public:
    typedef std::map<std::string, std::string> Metadata;

    MapLayer();
    virtual ~MapLayer();

    // Empties the metadata, name, usage and type; kinds clear their payload first.
    virtual void clear();

    const Metadata& metadata() const { return metadata_; }
    Metadata& metadata() { return metadata_; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name);

    const std::string& getUsage() const { return usage_; }
    void setUsage(const std::string& usage);

    const std::string& getType() const { return type_; }
    void setType(const std::string& type);

private:
    Metadata metadata_;
    std::string name_;
    std::string usage_;
    std::string type_;
};

}}} // namespace kova::robot_platforms::objects
