#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/io/Json.h"

// Saved lists that grow with new elements to any index read or written through the indexer.
// SerializableValueArray carries the element that growth appends ("def"); the record lists
// append default records.
template <class T>
class SerializableArrayBase {
public:
    using reference = typename std::vector<T>::reference;

    std::vector<T> list;

    int Count() const { return static_cast<int>(list.size()); }
    int Length() const { return Count(); }
    auto begin() { return list.begin(); }
    auto end() { return list.end(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

protected:
    void Grow(int newIndex, const T& element) {
        const long long n = static_cast<long long>(newIndex) - Count() + 1;
        if (n <= 0) {
            eng::Log::Error("ResizeList trying to add strange amount " + std::to_string(n));
            return;
        }
        list.insert(list.end(), static_cast<size_t>(n), element);
    }

    reference At(int index, const T& element) {
        if (index < 0) {
            // Nothing in the game asks for one; answer a throwaway element rather than fail.
            eng::Log::Error("Serializable list: negative index " + std::to_string(index) + " ignored");
            static std::vector<T> scratch(1);
            scratch[0] = element;
            return scratch[0];
        }
        if (index >= Count()) Grow(index, element);
        return list[static_cast<size_t>(index)];
    }
};

template <class T>
class SerializableValueArray : public SerializableArrayBase<T> {
public:
    T def{};

    SerializableValueArray() = default;
    explicit SerializableValueArray(T defaultElement) : def(std::move(defaultElement)) {}

    typename SerializableArrayBase<T>::reference operator[](int index) { return this->At(index, def); }
    void ResizeList(int newIndex) { this->Grow(newIndex, def); }
};

template <class T>
class SerializableRecordArray : public SerializableArrayBase<T> {
public:
    typename SerializableArrayBase<T>::reference operator[](int index) { return this->At(index, T{}); }
    void ResizeList(int newIndex) { this->Grow(newIndex, T{}); }
};
