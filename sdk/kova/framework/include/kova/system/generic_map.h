#pragma once

// A map from keys to values of arbitrary types. Each entry remembers the exact type it was
// stored with; asking for another type treats the key as absent.

#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace kova { namespace system {

template <class Key>
class GenericMap
{
public:
    GenericMap() = default;
    GenericMap(const GenericMap& other);
    GenericMap& operator=(const GenericMap& other);
    GenericMap(GenericMap&&) = default;
    GenericMap& operator=(GenericMap&&) = default;

    // True when `key` holds a value of exactly type T.
    template <class T>
    bool contains(const Key& key) const;

    // The value of type T under `key`. Throws std::out_of_range when `contains<T>` is false.
    template <class T>
    T& get(const Key& key);
    template <class T>
    const T& get(const Key& key) const;

    // Stores a copy of `value` under `key`, replacing a value of any type.
    template <class T>
    void set(const Key& key, const T& value);

private:
    struct abs_holder
    {
        virtual ~abs_holder() = default;
        virtual void* value() = 0;
        virtual const std::type_info& type() const = 0;
        virtual abs_holder* clone() const = 0;
    };

    template <class T>
    struct holder : abs_holder
    {
        explicit holder(const T& v) : held(v) {}
        void* value() override { return &held; }
        const std::type_info& type() const override { return typeid(T); }
        abs_holder* clone() const override { return new holder(held); }
        T held;
    };

    typedef std::map<Key, std::unique_ptr<abs_holder>> Dict;

    template <class T>
    abs_holder& holderOf(const Key& key) const;

    Dict innerDict_;
};

template <class Key>
GenericMap<Key>::GenericMap(const GenericMap& other)
{
    for (const auto& entry : other.innerDict_)
        innerDict_[entry.first].reset(entry.second->clone());
}

template <class Key>
GenericMap<Key>& GenericMap<Key>::operator=(const GenericMap& other)
{
    GenericMap copy(other);
    innerDict_.swap(copy.innerDict_);
    return *this;
}

template <class Key>
template <class T>
bool GenericMap<Key>::contains(const Key& key) const
{
    const auto iter = innerDict_.find(key);
    return iter != innerDict_.end() && iter->second->type() == typeid(T);
}

template <class Key>
template <class T>
typename GenericMap<Key>::abs_holder& GenericMap<Key>::holderOf(const Key& key) const
{
    auto iter = innerDict_.find(key);
    if (iter != innerDict_.end() && iter->second->type() != typeid(T))
        iter = innerDict_.end();
    if (iter == innerDict_.end())
        throw std::out_of_range("GenericMap: no value of the requested type under the key");
    return *iter->second;
}

template <class Key>
template <class T>
T& GenericMap<Key>::get(const Key& key)
{
    return *static_cast<T*>(holderOf<T>(key).value());
}

template <class Key>
template <class T>
const T& GenericMap<Key>::get(const Key& key) const
{
    return *static_cast<const T*>(holderOf<T>(key).value());
}

template <class Key>
template <class T>
void GenericMap<Key>::set(const Key& key, const T& value)
{
    std::unique_ptr<abs_holder> replacement(new holder<T>(value));
    innerDict_[key] = std::move(replacement);
}

}} // namespace kova::system
