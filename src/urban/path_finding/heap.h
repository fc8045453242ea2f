#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// An item that knows its place in a heap. `CompareTo` is positive when it ranks above the other.
template <class T>
concept IHeapItem = requires(T item) {
    { item.HeapIndex } -> std::same_as<int&>;
    { item.CompareTo(item) } -> std::same_as<int>;
};

/// A priority queue of fixed capacity over items that it does not own, and whose rank may rise while they wait.
template <IHeapItem T>
class Heap {
public:
    explicit Heap(int capacity) : _items(capacity) {}

    int Count() const { return _currentItemCount; }
    bool Contains(const T& item) const { return item.HeapIndex < Count() && _items[item.HeapIndex] == &item; }

    void Add(T& item) {
        _items.at(_currentItemCount) = &item;
        item.HeapIndex = _currentItemCount++;
        SortUp(item);
    }

    T& RemoveFirst() {
        T& first = *_items.front();
        T& last = *_items.at(--_currentItemCount);
        _items.front() = &last;
        last.HeapIndex = 0;
        SortDown(last);
        return first;
    }

    void UpdateItem(T& item) { SortUp(item); }

private:
    void SortUp(T& item) {
        while (item.HeapIndex > 0) {
            T& parent = *_items[(item.HeapIndex - 1) / 2];
            if (item.CompareTo(parent) <= 0) return;
            Swap(item, parent);
        }
    }

    void SortDown(T& item) {
        for (int child = 2 * item.HeapIndex + 1; child < Count(); child = 2 * item.HeapIndex + 1) {
            if (child + 1 < Count() && _items[child + 1]->CompareTo(*_items[child]) > 0) ++child;
            if (_items[child]->CompareTo(item) <= 0) return;
            Swap(item, *_items[child]);
        }
    }

    void Swap(T& a, T& b) {
        std::swap(_items[a.HeapIndex], _items[b.HeapIndex]);
        std::swap(a.HeapIndex, b.HeapIndex);
    }

    std::vector<T*> _items;
    int _currentItemCount = 0;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
