#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace Platform {

// Every live instance of T, in creation order. A class that derives from LiveList<T> is listed from its
// construction to its destruction, so systems can walk their components without searching the scene.
// Callers skip instances that are not active and enabled.
template <class T>
class LiveList {
public:
    // A view of the list that yields T*. The list holds base pointers: while a T is being built or torn
    // down it is not yet (or no longer) a T, so the cast happens only when the list is read.
    class View {
    public:
        using Base = typename std::vector<LiveList*>::const_iterator;
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            using pointer = T**;
            using reference = T*;
            explicit Iterator(Base it) : it_(it) {}
            T* operator*() const { return static_cast<T*>(*it_); }
            Iterator& operator++() {
                ++it_;
                return *this;
            }
            bool operator==(const Iterator& o) const { return it_ == o.it_; }
            bool operator!=(const Iterator& o) const { return it_ != o.it_; }

        private:
            Base it_;
        };
        explicit View(const std::vector<LiveList*>& list) : list_(&list) {}
        Iterator begin() const { return Iterator(list_->begin()); }
        Iterator end() const { return Iterator(list_->end()); }
        size_t size() const { return list_->size(); }
        bool empty() const { return list_->empty(); }

    private:
        const std::vector<LiveList*>* list_;
    };

    static View All() { return View(Instances()); }

protected:
    LiveList() { Instances().push_back(this); }
    ~LiveList() {
        auto& all = Instances();
        all.erase(std::find(all.begin(), all.end(), this));
    }
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

private:
    static std::vector<LiveList*>& Instances() {
        static std::vector<LiveList*> instances;
        return instances;
    }
};

}  // namespace Platform
