#pragma once

namespace kova { namespace system { namespace io {

class IStream;

// Objects with a binary stream form. Readers and writers report failure as false.
// Used as a virtual base; never deleted through this interface.
class ISerializable
{
public:
    virtual bool readFromStream(IStream& stream) = 0;
    virtual bool writeToStream(IStream& stream) = 0;

protected:
    ~ISerializable() = default;
};

}}} // namespace kova::system::io
