#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace eng {

// Each object shown as itself.
template <class T>
struct ShownAsItself {
    static T* Of(T* t) { return t; }
};

// An ordered list that owns its objects and reads as a list of plain pointers: iterating it, [],
// front() and back() give Shown* (the object itself, or what Show::Of makes of it, as a child's
// transform), so code that walks it reads as it would over a vector of pointers. Objects leave it
// only through Take, which hands their ownership on; the rest are destroyed with the list, first
// to last.
template <class Owned, class Shown = Owned, class Show = ShownAsItself<Owned>>
class OwnedList {
    using Store = std::vector<std::unique_ptr<Owned>>;

public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Shown*;
        using difference_type = std::ptrdiff_t;
        using pointer = Shown* const*;
        using reference = Shown*;

        iterator() = default;
        explicit iterator(typename Store::const_iterator it) : it_(it) {}
        Shown* operator*() const { return Show::Of(it_->get()); }
        Shown* operator[](difference_type n) const { return Show::Of(it_[n].get()); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        iterator operator++(int) { return iterator(it_++); }
        iterator& operator--() {
            --it_;
            return *this;
        }
        iterator operator--(int) { return iterator(it_--); }
        iterator& operator+=(difference_type n) {
            it_ += n;
            return *this;
        }
        iterator& operator-=(difference_type n) {
            it_ -= n;
            return *this;
        }
        friend iterator operator+(iterator a, difference_type n) { return a += n; }
        friend iterator operator+(difference_type n, iterator a) { return a += n; }
        friend iterator operator-(iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b) { return a.it_ - b.it_; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.it_ <=> b.it_; }

    private:
        typename Store::const_iterator it_{};
    };
    using const_iterator = iterator;
    using value_type = Shown*;
    using size_type = std::size_t;

    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&& other) noexcept {
        DestroyAll();
        items_ = std::move(other.items_);
        return *this;
    }
    ~OwnedList() { DestroyAll(); }

    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }
    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Shown* operator[](size_type i) const { return Show::Of(items_[i].get()); }
    Shown* front() const { return Show::Of(items_.front().get()); }
    Shown* back() const { return Show::Of(items_.back().get()); }
    // The owned objects themselves, for the engine's own walks.
    const std::vector<std::unique_ptr<Owned>>& objects() const { return items_; }
    // The list as it is now, for a walk during which it may change.
    std::vector<Shown*> Snapshot() const { return {begin(), end()}; }
    operator std::vector<Shown*>() const { return Snapshot(); }

    void push_back(std::unique_ptr<Owned> item) { items_.push_back(std::move(item)); }
    // At index, clamped to the list.
    void Insert(size_type index, std::unique_ptr<Owned> item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), std::move(item));
    }
    // The place of item, or size() when it is not in the list.
    size_type IndexOf(const Owned* item) const {
        size_type i = 0;
        while (i < items_.size() && items_[i].get() != item) ++i;
        return i;
    }
    // Removes item and hands its ownership to the caller; empty when it is not in the list.
    std::unique_ptr<Owned> Take(const Owned* item) {
        const size_type i = IndexOf(item);
        if (i == items_.size()) return nullptr;
        std::unique_ptr<Owned> out = std::move(items_[i]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        return out;
    }
    // Destroys every object, first to last; each is still listed (as empty) while later ones go.
    void DestroyAll() {
        for (auto& item : items_) item.reset();
        items_.clear();
    }

private:
    Store items_;
};

}  // namespace eng
